#pragma once

#include "ads/rewards/presents/gift_index.h"
#include "runtime/component.h"
#include "runtime/ui/list.h"
#include "util/ui/dismiss_button.h"

/// The present box, with one tab for what waits and one for what has been claimed. It fetches the first when its
/// screen starts, so that the button that opens it can carry a marker.
class GiftWinodw : public Component {
public:
    using Data = PresentList;

    static void GetItem(int presentType, int elementId, int elementVolume);

    void ClickOpenButton();
    /// Each selects its tab and fetches the rows. The selected tab is fetched again only after a failure.
    void GetList() { selectTab(false); }
    void GetHistory() { selectTab(true); }

    void removeRow(const GiftIndex& row);
    /// Says that a claimed present has left the list and comes later, since its credit could not be saved.
    void tellUncredited() { uncredited.show(); }
    void refreshMarkers();
    /// Fetches the player's claimed presents, so that those whose grant has not been credited are credited.
    void settleClaims();

protected:
    /// Settles the claims too: the grant of a claim may have been lost with its answer, or with a copy of the store.
    void onStart() override;

private:
    List<GiftIndex>& selectedList() { return historyFlag ? indexHistoryList : indexList; }
    void selectTab(bool history);
    void ChangeTabColor();
    void CreateIndex(const Data* data);

    /// Starts set, so that the first `GetList` is a change of tab.
    bool historyFlag = true;
    /// The latest list request; the reply to any earlier one is dropped.
    Quill::Request jsonOperation;

    Button openButton{*this, "ClickOpenButton", [this] { ClickOpenButton(); }};
    Panel newLabel{*this, "newLabel", hidden};

    Dialog window{*this, "giftWindow", "rewards/PresentBox.qml", Layer::Sheet};
    DismissButton closeButton{window, "CloseGifts"};
    Button giftTab{window, "GetList", [this] { GetList(); }};
    Button recordTab{window, "GetHistory", [this] { GetHistory(); }};
    Panel newLabel2{window, "newLabel2", hidden};
    Panel newLabel3{window, "newLabel3", hidden};
    List<GiftIndex> indexList{window, "indexList"};
    List<GiftIndex> indexHistoryList{window, "indexHistoryList"};
    Panel uncredited{window, "uncredited", hidden};
};
