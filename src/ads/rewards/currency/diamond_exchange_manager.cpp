/*
 * Sells an answer, record slots or a hint for diamonds. Open fills the dialog and disables the
 * confirm button if something stands in the way; DiamondExchange checks again, then stores the
 * goods and takes the price in one change, and shows the result only once that is saved. A refusal
 * by the delivery leaves the dialog open with a reason.
 */
#include "ads/rewards/currency/diamond_exchange_manager.h"

#include <algorithm>

#include "ads/rewards/currency/currency.h"
#include "runtime/log.h"
#include "server/services/history.h"
#include "shell/save_then_confirm.h"

namespace {

constexpr LocalizedText tooFewDiamonds{"小判が足りません。\nおみくじや両替で手に入ります。",
                                       "Not enough gold. Draw a fortune or exchange coins on the title screen.",
                                       "小金幣不足。\n可在标题画面通过抽签或兑换获得。"};
constexpr LocalizedText allSlotsBought{"保存枠はこれ以上増やせません。", "You already have all the slots there are.",
                                       "保存位已达上限。"};

// The texts and names for one thing on sale. The prefix names both dialogs: "hintExchange" gives
// hintExchangeDialog and hintExchangeResultDialog.
struct Article {
    std::string historyName;
    std::string dialogPrefix;
    LocalizedText title, message;
    /// Why it could not be handed over.
    LocalizedText refusal;
};

// Indexed by ExchangeType, so the rows must keep the order of that enum.
const std::array<Article, 3> articles{{
    {"StageAnswer",
     "answerExchange",
     {"答えを見る", "Show the answer", "查看答案"},
     {"小判を使って、この問題の答えを見ますか？", "Spend gold to see the answer to this problem?",
      "要使用小金幣查看本题的答案吗？"},
     {"この局面からは詰みません。\n小判は使っていません。",
      "There is no mate from this position, so no gold was spent.", "当前局面无法将死，\n未扣除小金幣。"}},
    {"KifuExtension",
     "kifuExtension",
     {"保存枠を増やす", "More record slots", "增加保存位"},
     {"小判を使って、\n棋譜の保存枠を10増やしますか？", "Spend gold on ten more slots for your game records?",
      "要使用小金幣增加10个棋谱保存位吗？"},
     allSlotsBought},
    {"Hint",
     "hintExchange",
     {"ヒントを見る", "Show a hint", "查看提示"},
     {"小判を使って、ヒントを見ますか？", "Spend gold to see a hint?", "要使用小金幣查看提示吗？"},
     {"自分の手番でだけ使えます。", "A hint can be had only on your turn.", "只能在己方回合使用。"}},
}};

}  // namespace

DiamondExchangeManager::DiamondExchangeManager(ExchangeType type, Delivery delivery)
    : exchangeType(type),
      delivery_(std::move(delivery)),
      dialog(*this, articles.at(type).dialogPrefix + "Dialog", "dialogs/DiamondExchange.qml"),
      resultDialog(*this, articles.at(type).dialogPrefix + "ResultDialog", "dialogs/SlotsAdded.qml") {}

void DiamondExchangeManager::onStart() {
    // The server sets it; a price below nothing would pay the player for a hint.
    Price[Hint] = std::max(0, SaveData::PriceHint.get());
    priceText.text = quantityText(Price[exchangeType]);
}

void DiamondExchangeManager::Open() {
    titleText.text = articles[exchangeType].title.str();
    messageText.text = articles[exchangeType].message.str();
    priceText.text = quantityText(Price[exchangeType]);
    balanceText.text = quantityText(SaveData::Diamond);
    confirm.enabled = true;
    obstacleText.hide();
    if (SaveData::Diamond < Price[exchangeType]) refuse(tooFewDiamonds);
    // Checked after the balance, so that its text wins when both apply: more gold would not help a
    // player who has all the slots.
    if (soldOut()) refuse(allSlotsBought);
    dialog.show();
}

void DiamondExchangeManager::DiamondExchange() {
    const int price = Price[exchangeType];
    // The balance and the slots are read afresh, since either may have changed while the dialog
    // was open.
    if (SaveData::Diamond < price || soldOut()) return;
    // Cleared before store runs, because the delivery may set it from there through
    // explainRefusal; a reason left from an earlier attempt would otherwise be shown again.
    givenRefusal = nullptr;
    bool refused = false;
    // Paid and delivered in one write, and neither when it fails.
    changeThenConfirm(
        [&] {
            refused = !store();
            // The price is taken only after the goods are stored, so a refusal leaves the balance
            // untouched.
            if (!refused) SaveData::Diamond -= price;
        },
        [&] {
            if (refused) return;
            if (delivery_.show) delivery_.show();
            dialog.hide();
            // Sent after the payment, so the history receives the new balance and slot count
            // beside the price.
            History::send(History::Type::DiamondsSpent, {price, SaveData::Diamond.get(), SaveData::KifuExtention.get()},
                          articles[exchangeType].historyName);
            if (exchangeType != KifuExtension) return;
            slotCountText.text = std::to_string(SaveData::UserKifuMax());
            resultDialog.show();
        });
    // A write that fails without a refusal leaves this false, so no reason is put up and the
    // confirm button stays enabled for another try.
    if (!refused) return;
    if (exchangeType == Hint) Debug::Log("思考中");
    refuse(givenRefusal ? *givenRefusal : articles[exchangeType].refusal);
}

void DiamondExchangeManager::refuse(const LocalizedText& reason) {
    confirm.enabled = false;
    obstacleText.text = reason.str();
    obstacleText.show();
}

bool DiamondExchangeManager::soldOut() const {
    return exchangeType == KifuExtension && SaveData::KifuExtention >= SaveData::KifuExtentionMax;
}

// An empty delivery_.store counts as consent for record slots, which are added here, but as a
// refusal for an answer or a hint. The callback is asked first, so a refusal adds no slots.
bool DiamondExchangeManager::store() const {
    if (delivery_.store && !delivery_.store()) return false;
    if (exchangeType == KifuExtension) SaveData::KifuExtention += SaveData::KifuExtentionPlus;
    return exchangeType == KifuExtension || delivery_.store;
}
