/*
 * Builds the rows for a first run and those for a failed fetch. Both sets have ten rows in the
 * same order, which has to stay, as a row is known by its position. Four rows of plain numbers
 * come first, then two of review counts, the Japanese and the English review texts, and two rows
 * of links.
 */
#include "server/settings/built_in_settings.h"

#include "runtime/settings.h"

namespace BuiltInSettings {
namespace {

using Row = SettingsTable::Row;

Row reviewCounts() {
    return {.int01 = 0, .int02 = 3, .int03 = 5};
}

Row reviewLinks() {
    return {.string03 = Settings::text("links.promotedApp")};
}

// The nine strings are three questions, each followed by its two answers: string01 with 02 and 03,
// string04 with 05 and 06, string07 with 08 and 09. The parameters are the parts in which the two
// sets differ.
Row japaneseReview(const char* questionSetting, const char* request, const char* accept, const char* feedback) {
    return {.string01 = Settings::text(questionSetting),
            .string02 = "はい",
            .string03 = "あんまり",
            .string04 = request,
            .string05 = accept,
            .string06 = "いやだ",
            .string07 = feedback,
            .string08 = "いいよ",
            .string09 = "いやだ"};
}

Row englishReview(const char* questionSetting) {
    return {.string01 = Settings::text(questionSetting),
            .string02 = "Yes!",
            .string03 = "Not really",
            .string04 = "How about a rating on the GooglePlay, then?",
            .string05 = "Ok, sure",
            .string06 = "No, thanks",
            .string07 = "Would you mind giving us some feedback?",
            .string08 = "Ok, sure",
            .string09 = "No, thanks"};
}

}  // namespace

SettingsTable::Rows firstRunRows() {
    return {
        Row{.int01 = 0, .int04 = 40},
        Row{.int01 = 0, .int03 = 50, .int04 = 50},
        Row{.int01 = 0, .int02 = 1, .int03 = 40, .int04 = 40},
        Row{.int01 = 0, .int03 = 50, .int04 = 50},
        reviewCounts(),
        reviewCounts(),
        japaneseReview("server.reviewQuestions.enjoyJP", "GooglePlayでレビューかいてよ。", "いいよ",
                       "フィードバックくれない？"),
        englishReview("server.reviewQuestions.enjoyNotJP"),
        reviewLinks(),
        reviewLinks(),
    };
}

// The first two rows state int04 as 0, while the third and fourth leave it to the default of Row.
SettingsTable::Rows fallbackRows() {
    return {
        Row{.int01 = 0, .int02 = 1, .int03 = 40, .int04 = 0},
        Row{.int01 = 0, .int03 = 100, .int04 = 0},
        Row{.int01 = 0, .int02 = 1, .int03 = 40},
        Row{.int01 = 0, .int03 = 100},
        reviewCounts(),
        reviewCounts(),
        japaneseReview("server.reviewQuestions.likeJP",
                       "少しでもよいアプリになるように日々改善を行っております。"
                       "★5レビューで応援していただけると開発者一同、大変励みになります。",
                       "応援する", "少しでもよいアプリになるようにフィードバックをくれませんか？"),
        englishReview("server.reviewQuestions.likeNotJP"),
        reviewLinks(),
        reviewLinks(),
    };
}

}  // namespace BuiltInSettings
