/*
 * Lists the used record slots and acts on the selected one, `nowKifuNum`. A tap selects a slot and
 * gives its game to the set-up screen; replay and edit start with the same tap. Rename and delete
 * go through `changeThenConfirm` and end in `showChangedSlots`, which builds the list anew and
 * loads the selection again.
 */
#include "play/records/kifu_local_user_data_manager.h"

#include "ads/rewards/currency/diamond_exchange_manager.h"
#include "play/replay/record_set_up.h"
#include "runtime/entity.h"
#include "runtime/log.h"
#include "server/services/server_send.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "shell/save_then_confirm.h"
#include "shell/scene_changer.h"

namespace {

constexpr LocalizedText detaString{"データ数", "The number of data\n", "數據的數目"};

bool extensible() {
    return SaveData::KifuExtention < SaveData::KifuExtentionMax;
}

}  // namespace

KifuLocalUserDataManager::KifuLocalUserDataManager(RecordSetUp& setUpScreen) : kifuPlaySetUpManager(&setUpScreen) {}

void KifuLocalUserDataManager::onWake() {
    kifuExtentionDialog = &entity().add<DiamondExchangeManager>(
        DiamondExchangeManager::KifuExtension,
        DiamondExchangeManager::Delivery{.handOver = [this] { KifuTextRefresh(); }});
    GenerateKifuSlot();
    if (kifuItemList.empty()) Debug::Log("棋譜データがありません");
}

void KifuLocalUserDataManager::GenerateKifuSlot() {
    kifuItemList.clear();
    for (int slot = 1; slot <= SaveData::UserKifuMax(); ++slot) {
        // A slot whose record cannot be replayed still gets a row, without a game, so that it can
        // be deleted.
        if (!isFree(slot)) kifuItemList.add(*this, slot, KifuLoad(slot));
    }
    markSelection();
    KifuTextRefresh();
}

void KifuLocalUserDataManager::markSelection() {
    for (const auto& row : kifuItemList) row->checkBox.setVisible(row->kifuNumber == nowKifuNum);
}

void KifuLocalUserDataManager::KifuTextRefresh() {
    kifuDataNumText.text = detaString.str() + " (" + std::to_string(kifuItemList.size()) + " / " +
                           std::to_string(SaveData::UserKifuMax()) + ")";
    extend.enabled = extensible();
}

void KifuLocalUserDataManager::KifuSlotTap(int number) {
    if (SceneChanger::changing()) return;
    nowKifuNum = number;
    markSelection();
    KifuLoadButton(number);
}

void KifuLocalUserDataManager::KifuLoadButton(int num) {
    if (const std::optional<KifuData> game = KifuLoad(num)) return kifuPlaySetUpManager->LoadSuccess(*game);
    // The game handed over earlier is withdrawn first, as it no longer belongs to the selection. A
    // free slot, as after deleting the last record, raises no error.
    kifuPlaySetUpManager->withdraw();
    if (!isFree(num)) kifuPlaySetUpManager->LoadFailure(BoardGame::ServerSend::UnplayableRecord);
}

void KifuLocalUserDataManager::ReplayButton(int num) {
    KifuSlotTap(num);
    kifuPlaySetUpManager->KifuPlayGo();
}

void KifuLocalUserDataManager::EditButton(int num) {
    KifuSlotTap(num);
    // Uses `nowKifuNum`, not `num`: if the tap was ignored during a scene change, the dialog still
    // shows the record that rename and delete would act on.
    const std::optional<KifuData> game = KifuLoad(nowKifuNum);
    editedTitleText.text = game ? game->title : "";
    renaming.setVisible(game.has_value());
    inputField.text = "";
    editDialog.show();
}

void KifuLocalUserDataManager::kifuCommentSetButton() {
    std::optional<KifuLocalUserData> record = KifuLoadDirect(nowKifuNum);
    if (inputField.text->empty() || !record) return;
    record->string01 = inputField.text;
    // A rename that cannot be saved is not made, and the name stays typed for another try.
    changeThenConfirm([&] { KifuSaveDirect(*record, nowKifuNum); },
                      [this] {
                          inputField.text = "";
                          showChangedSlots();
                      });
}

void KifuLocalUserDataManager::KifuDeleteButton() {
    changeThenConfirm([this] { remove(nowKifuNum); }, [this] { showChangedSlots(); });
}

void KifuLocalUserDataManager::showChangedSlots() {
    deleteDialog.hide();
    editDialog.hide();
    GenerateKifuSlot();
    // Row indices start at 0. With slot 6 selected and 5 rows left, this scrolls to row 4; with no
    // rows, `max` turns -1 into 0.
    kifuItemList.scrollTo(std::max(0, std::min(nowKifuNum, kifuItemList.size()) - 1));
    KifuLoadButton(nowKifuNum);
}

void KifuLocalUserDataManager::KifuExtentionButton() {
    if (extensible()) kifuExtentionDialog->Open();
}
