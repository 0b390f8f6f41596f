/*
 * Keeps the two tabs of presents, fetches the rows of the selected one and settles claims against
 * the history. Choosing a tab clears its list and starts a request, whose reply `CreateIndex`
 * turns into rows. `historyFlag` decides which list, address and tab colour apply, so it has to
 * change before any of them is used.
 */
#include "ads/rewards/presents/gift_winodw.h"

#include <algorithm>

#include "ads/rewards/currency/currency.h"
#include "ads/rewards/presents/claim_ledger.h"
#include "server/wire/url.h"

void GiftWinodw::GetItem(int /*presentType*/, int elementId, int elementVolume) {
    if (elementId == Present::diamondElement && elementVolume > 0) diamonds.credit(elementVolume);
}

void GiftWinodw::onStart() {
    GetList();
    settleClaims();
}

void GiftWinodw::settleClaims() {
    requestPresents(Url::RequestPresentHistory, {.success = [](Quill::JsonOperation* request) {
                        if (const Data* claimed = request->GetJson<Data>()) ClaimLedger::settle(*claimed);
                    }});
}

void GiftWinodw::ClickOpenButton() {
    uncredited.hide();
    window.show();
    GetList();
}

void GiftWinodw::selectTab(bool history) {
    if (history == historyFlag && selectedList().status != ListBase::Status::Failed) return;
    historyFlag = history;
    ChangeTabColor();
    selectedList().clear();
    selectedList().status = ListBase::Status::Loading;

    const auto finished = guarded([this](Quill::JsonOperation* request) {
        // `CreateIndex` fills whichever tab is selected when the reply comes, so a late reply for
        // the other tab would put its rows in the wrong list.
        if (request == jsonOperation.get()) CreateIndex(request->GetJson<Data>());
    });
    jsonOperation =
        requestPresents(history ? Url::RequestPresentHistory : Url::RequestPresentList, {.finally = finished});
    // Marks the list Failed when no request was made. Left at Loading, it would make the first
    // check turn away every further tap on this tab.
    if (!jsonOperation) CreateIndex(nullptr);
}

void GiftWinodw::ChangeTabColor() {
    giftTab.selected = !historyFlag;
    recordTab.selected = historyFlag;
    indexList.setVisible(!historyFlag);
    indexHistoryList.setVisible(historyFlag);
}

void GiftWinodw::CreateIndex(const Data* data) {
    List<GiftIndex>& rows = selectedList();
    rows.status = data ? ListBase::Status::Ready : ListBase::Status::Failed;
    if (!data) return;
    for (const Present& present : data->list) rows.add(*this, present, historyFlag);
    if (historyFlag) ClaimLedger::settle(*data);
    if (!historyFlag) refreshMarkers();
}

void GiftWinodw::removeRow(const GiftIndex& row) {
    for (int index = 0; index < indexList.size(); ++index) {
        // Rows are told apart by address. The loop ends with the removal, after which neither the
        // indexes nor `row` can be relied on.
        if (&indexList[index] == &row) return indexList.remove(index);
    }
}

void GiftWinodw::refreshMarkers() {
    const bool waiting = std::ranges::any_of(indexList, [](const auto& row) { return !row->getFlag; });
    for (Panel* marker : {&newLabel, &newLabel2, &newLabel3}) marker->setVisible(waiting);
}
