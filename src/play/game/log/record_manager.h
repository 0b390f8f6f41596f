#pragma once

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "runtime/ui/list.h"
#include "util/ui/dismiss_button.h"

/// The person's games against one level.
struct RecordData {
    int level = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
};

/// One level in the table.
class RecordNode : public Panel {
public:
    explicit RecordNode(Bindable& owner) : Panel(owner, "levelRecord") {}

    void SetInfo(const RecordData& data);

private:
    Label level{*this, "level"};
    Label win{*this, "win"};
    Label lose{*this, "lose"};
    Label draw{*this, "draw"};
    Label rate{*this, "rate"};
    /// The stripe of every other row.
    Panel back{*this, "back"};
    Property<bool> played{*this, "played"};
};

/// The win record: the game log summed up by the computer's level.
class RecordManager : public Component {
public:
    void BoardWrite();
    /// Deletes the log and shows the screen afresh.
    static void DeleteLogData();

protected:
    void onStart() override { BoardWrite(); }

private:
    List<RecordNode> levels{*this, "levels"};
    Dialog deleteDialog{*this, "deleteDialog"};
    Button askToDelete{*this, "askToDelete", [this] { deleteDialog.show(); }};
    Button confirm{deleteDialog, "DeleteLogData", DeleteLogData};
    DismissButton keep{deleteDialog};
};
