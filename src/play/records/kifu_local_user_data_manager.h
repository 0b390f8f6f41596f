#pragma once

#include "play/records/kifu_item.h"
#include "play/records/record_slots.h"
#include "runtime/component.h"
#include "runtime/ui/list.h"
#include "util/ui/dismiss_button.h"

class DiamondExchangeManager;
class RecordSetUp;

/// The list of the record slots, in which a game is picked for replay, renamed or deleted, and more slots are bought.
class KifuLocalUserDataManager : public Component, public RecordSlots {
public:
    explicit KifuLocalUserDataManager(RecordSetUp& setUpScreen);

    /// Selects the slot, and hands its game to the set-up screen.
    void KifuSlotTap(int number);
    void ReplayButton(int num);
    /// Selects the slot, and offers to rename or delete its record.
    void EditButton(int num);

    /// Gives the selected record the title typed, unless that is empty.
    void kifuCommentSetButton();
    /// The record that moves into the freed slot becomes the selected one.
    void KifuDeleteButton();

    void KifuExtentionButton();
    void KifuTextRefresh();

protected:
    void onWake() override;

private:
    void GenerateKifuSlot();
    void markSelection();
    /// After a rename or a delete: neither the list nor the replay may keep the record as it was.
    void showChangedSlots();
    void KifuLoadButton(int num);

    Weak<RecordSetUp> kifuPlaySetUpManager;
    Weak<DiamondExchangeManager> kifuExtentionDialog;
    int nowKifuNum = 1;

    List<KifuItem> kifuItemList{*this, "kifuItemList"};
    Label kifuDataNumText{*this, "kifuDataNumText"};
    Button extend{*this, "KifuExtentionButton", [this] { KifuExtentionButton(); }};

    Dialog editDialog{*this, "editDialog"};
    Label editedTitleText{editDialog, "editedTitleText"};
    Panel renaming{editDialog, "renaming"};
    TextField inputField{renaming, "inputField"};
    Button rename{renaming, "kifuCommentSetButton", [this] { kifuCommentSetButton(); }};
    Button askToDelete{editDialog, "AskToDelete", [this] { deleteDialog.show(); }};
    DismissButton closeEditDialog{editDialog};

    Dialog deleteDialog{*this, "deleteDialog"};
    Button confirmDelete{deleteDialog, "KifuDeleteButton", [this] { KifuDeleteButton(); }};
    DismissButton keep{deleteDialog};
};
