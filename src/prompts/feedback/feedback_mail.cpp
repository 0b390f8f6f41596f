/*
 * Composes a `mailto:` link from a category's questions, a caution line and a block of facts about
 * the player and the device. PopupList() and Description() choose their language at each call, and
 * their lists are paired by position. questionsOf() relies on that pairing, and link() joins the
 * parts and escapes them.
 */
#include "prompts/feedback/feedback_mail.h"

#include <algorithm>

#include "runtime/application.h"
#include "runtime/http.h"
#include "runtime/settings.h"
#include "server/ranking/ranking_counters.h"
#include "server/services/service.h"
#include "shell/language.h"
#include "shell/save_data.h"

namespace FeedbackMail {

namespace {

const std::string NEW_LINE_STRING = "\n";
const std::string CAUTION_STATEMENT_BAR = "---------";
constexpr LocalizedText caution{"以下の内容はそのままで", "The followings are as it below",
                                "The followings are as it below"};

// The two category lists and the two description lists share one order: index 1 is the missing
// item in all four. The feedback form also keeps its choice as an index across a change of
// language. An entry added or moved in one list needs the same in the others, and at() throws
// where the descriptions are too few.
const std::vector<std::string> popupListString{"バグ報告", "未反映商品", "その他"};
const std::vector<std::string> popupListStringEn{"Bug report", "Item not received", "Other"};
const std::vector<std::string> descriptionList{
    "どのようなバグですか？\n・\n\nどのタイミングで発生しましたか？\n・\n\nその他ご自由に入力してください。\n・",
    "未反映の商品名・個数を入力してください。\n・", "ご自由に入力してください。\n・"};
const std::vector<std::string> descriptionListEn{
    "How is this bug?\n･\n\nWhen it happened?\n･\n\nPlease input anything you want to tell us.\n･",
    "Please input the item and its qty which didn't receive.\n･", "Please type anything you want to .\n・"};

std::string questionsOf(const std::string& category) {
    // Separate calls give a reference to the same vector while the language stays the same, so
    // their iterators can be compared; returning the list by value would break this. "Other" is at
    // index 2 in English, but is not found under the Japanese interface and then gives an empty
    // string.
    const auto found = std::ranges::find(PopupList(), category);
    return found == PopupList().end() ? "" : Description().at(found - PopupList().begin());
}

std::string facts(const std::string& playerAddress) {
    const auto& user = Quill::WebService::Service::User;
    const std::vector<std::string> lines{
        "Gmail    : " + playerAddress,
        "ID       : " + (user ? user->publicId : "null "),
        "UserID   : " + Utility::GenerateId(),
        "Ver      : " + Application::version(),
        "OS       : " + Application::operatingSystem(),
        "Device   : " + Application::deviceModel(),
        "Language : " + Application::systemLanguage(),
        "Name     : " + RankingCounters::RankingUserName.get(),
        "PreID    : " + SaveData::OldGenerateId.get(),
    };
    std::string block;
    for (const std::string& line : lines) block += line + NEW_LINE_STRING;
    return block;
}

}  // namespace

const std::vector<std::string>& PopupList() {
    return Language::NowLanguage == Language::Japanese ? popupListString : popupListStringEn;
}

const std::vector<std::string>& Description() {
    return Language::NowLanguage == Language::Japanese ? descriptionList : descriptionListEn;
}

std::string MailAddress() {
    // The address in the settings is the default, used when the store holds none under this key.
    return Preferences::getString("ContactManager.MailAddressKey", Settings::text("feedback.supportAddress"));
}

std::optional<std::string> completeAddress(const std::string& typed) {
    // "ann@x" is cut at index 3 and "ann" has no at sign, so substr takes it whole; both give
    // "ann" at the configured domain. A typed domain is dropped, and "@x" leaves an empty part and
    // gives nothing.
    const std::string localPart = typed.substr(0, typed.find('@'));
    if (localPart.empty()) return std::nullopt;
    return localPart + "@" + Settings::text("feedback.mailDomain");
}

std::string link(const std::string& category, const std::string& playerAddress) {
    const std::string blankLine = NEW_LINE_STRING + NEW_LINE_STRING;
    const std::string subject = Application::productName() + (category.empty() ? "" : " 【" + category + "】");
    const std::string body = questionsOf(category) + blankLine + CAUTION_STATEMENT_BAR + caution.str() +
                             CAUTION_STATEMENT_BAR + blankLine + facts(playerAddress);
    // The subject and body hold spaces, line breaks and free text, in which an unescaped & or #
    // would end the field early.
    return "mailto:" + MailAddress() + "?subject=" + Http::escape(subject) + "&body=" + Http::escape(body);
}

}  // namespace FeedbackMail
