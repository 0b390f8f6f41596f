/*
 * Shows the review request and records the answer. Its texts are written at each showing, with the
 * server's taking the place of the built-in ones. Rating and declining both set `AppRateFlg`,
 * after which RatePrompts::RateCheck() no longer opens this dialog, while "later" only restarts
 * the count.
 */
#include "prompts/rating/rate_dialog.h"

#include "prompts/rating/second_rate_dialog.h"
#include "runtime/host.h"
#include "server/settings/server_settings.h"
#include "shell/language.h"
#include "shell/save_data.h"

namespace {

constexpr LocalizedText title{"レビューのお願い", "Review", "评论"};
constexpr LocalizedText message{
    "少しでもよいアプリになるように\n日々改善をおこなっております。\n"
    "★５レビューで応援して頂けると\n開発者一同、大変励みになります",
    "Are you playing to enjoy? Please give an evaluation if it is good.", "你在玩吗？ 请给予评估，如果它是好的。"};
constexpr LocalizedText rate{"評価", "Rate", "评估"};

/// The server has no Chinese texts.
std::string serversOr(LocalizedText builtIn, const std::string& japanese, const std::string& english) {
    const std::string servers = LocalizedText{japanese, english, ""}.str();
    // The fallback goes by text and language: where the server gives only a Japanese title, an
    // English interface keeps the built-in one.
    return servers.empty() ? builtIn.str() : servers;
}

}  // namespace

RateDialog::RateDialog(Bindable& owner) : Dialog(owner, "rateDialog", "dialogs/rating/ReviewRequest.qml") {
    onShown += [this] { writeTexts(); };
}

void RateDialog::RatePositive() {
    AppRateFlg = 1;
    // Rating also ends the second prompt, which RateCheck() considers only while this is 0.
    // Declining leaves it alone, so that prompt may still come.
    SecondRateDialog::FirstAppRateFlg = 1;
    // The answer is saved before the store opens, because the app may be ended while it is in the
    // background.
    saveAndClose();
    RateSelectFlg = true;
    Host::current().openAddress(SaveData::MarketURL());
}

void RateDialog::RateNegative() {
    AppRateFlg = 1;
    saveAndClose();
}

void RateDialog::RateNeutral() {
    // `AppRateFlg` stays 0, so with a show count of 10 the request returns at the tenth result
    // from here.
    AppRateCount = 0;
    saveAndClose();
}

void RateDialog::writeTexts() {
    using Server = ServerSettings;
    titleText.text = serversOr(title, Server::RateDialogTitleJP, Server::RateDialogTitleUS);
    messageText.text = serversOr(message, Server::RateDialogMessageJP, Server::RateDialogMessageUS);
    rateButton.text = serversOr(rate, Server::RateDialogRateButtonJP, Server::RateDialogRateButtonUS);
}

void RateDialog::saveAndClose() {
    Preferences::save();
    hide();
}
