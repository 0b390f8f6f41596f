#include "tests/journeys/journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsJourney : public Journey {
protected:
    void openSettings() {
        reachTitle();
        tap("Setting");
        await("Setting");
    }
};

TEST_F(SettingsJourney, EverySettingSurvivesARestart) {
    const std::pair<const char*, const char*> switches[]{
        {"soundKomaTg", "soundKoma"},         {"soundBGMTg", "soundBGM"},           {"movesMarkTg", "movesMark"},
        {"outeLinePrintTg", "outeLinePrint"}, {"situationGageTg", "situationGage"}, {"notSleepTg", "notSleep"},
        {"noticeDivine", "NoticeDivineSave"}, {"noticeReturn", "NoticeReturnSave"}};
    const std::pair<std::string, int> levels[]{{"hintAILevel", 0}, {"kentouAILevel", 5}, {"kaisetsuAILevel", 13}};

    openSettings();
    tap("goAbleMark", 1);
    tap("moveSpeedToggles", 1);
    tap("komaToggleLocalizeArray", 2);
    for (const auto& [control, key] : switches) tap(control);
    for (const auto& [key, level] : levels) choose(key + "Dd", level);
    quit();

    openSettings();
    for (const auto& [control, key] : switches) {
        EXPECT_EQ(saved(key), 0) << key;
        EXPECT_EQ(state(control)["on"], false) << control;
    }
    for (const auto& [key, level] : levels) {
        EXPECT_EQ(saved(key), level) << key;
        EXPECT_EQ(state(key + "Dd")["value"], level) << key;
    }
    EXPECT_EQ(state("goAbleMark", 1)["on"], true);
    EXPECT_FALSE(reachable("goAbleMark", 0)) << "the styles are covered while marks are off";
    EXPECT_EQ(state("moveSpeedToggles", 1)["on"], true);
    EXPECT_EQ(state("komaToggleLocalizeArray", 2)["on"], true);
}

TEST_F(SettingsJourney, AnotherLanguageShowsAtOnce) {
    openSettings();
    EXPECT_EQ(text("hintAILevelDd"), "Level 1");
    tap("toggleLocalizeArray", 0);
    EXPECT_EQ(text("soundKomaTg"), "効果音");
    EXPECT_EQ(text("hintAILevelDd"), "レベル1");

    tap("toggleLocalizeArray", 0);
    EXPECT_EQ(state("toggleLocalizeArray", 0)["on"], true) << "one language is always chosen";
    EXPECT_EQ(saved("LanguageKeySave"), 0);
}

TEST_F(SettingsJourney, FeedbackOpensAMailOnceAnAddressIsGiven) {
    openSettings();
    tap("openFeedback");
    tap("OpenMailer");
    EXPECT_EQ(text("errorLabel"), "Please enter the Gmail.");
    wait(2.1);
    EXPECT_FALSE(shows("errorLabel"));

    choose("dropdown", 1);
    type("gmailInputField", "aki@elsewhere.example");
    tap("OpenMailer");
    EXPECT_FALSE(shows("feedbackForm"));
    const std::string userId = saved("GenerateIdKeySave");
    EXPECT_THAT(openedAddresses(), ElementsAre(testing::AllOf(HasSubstr("mailto:support@example.com?subject="),
                                                              HasSubstr("Item%20not%20received"),
                                                              HasSubstr("aki%40mail.example.com"), HasSubstr(userId))));

    tap("openFeedback");
    back();
    EXPECT_FALSE(shows("feedbackForm"));
    back();
    await("Title");
}

}  // namespace
