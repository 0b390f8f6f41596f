/*
 * Checks the prompts that come from the server's tables, from counts of results and from the back
 * key. Most tests write rows or saved values first and then start the game, because the prompts
 * appear on the way to the title or after a solved stage. What a button did is read from the
 * addresses opened, from whether the game has quit, or from the values stored.
 */
#include <set>

#include "tests/journeys/journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string store = "https://store.example.com/marrowgate";

class PromptsJourney : public Journey {
protected:
    // The values are pasted in as the SET part of the statement, so texts need their own SQL
    // quotes. The UPDATE has no WHERE and changes every row, so publish one dialog per test.
    void publishDialog(const std::string& values) {
        server.execute("INSERT INTO dialogs DEFAULT VALUES; UPDATE dialogs SET " + values);
    }

    void solveFirstStage() {
        openFirstStage();
        hand(0, "KA");
        square(71);
        awaitShown("endDialog");
    }
};

TEST_F(PromptsJourney, AServerAlertThatShowsOnceOpensItsLink) {
    publishDialog(
        "countType = 1, titleEn = 'News', messageEn = '<b>New problems', leftTextEn = 'OK', "
        "rightActive = 1, rightTextEn = 'Read', rightType = 1, rightString = 'https://news.example.com/1'");
    awaitShown("phoneAlert");
    EXPECT_THAT(text("phoneAlert"), HasSubstr("<b>New problems"));
    tap("alertButton", 1);
    EXPECT_THAT(openedAddresses(), ElementsAre("https://news.example.com/1"));
    quit();

    reachTitle();
    // Gives the alert time to appear, or its absence would prove nothing.
    wait(1);
    EXPECT_FALSE(shows("phoneAlert"));
}

TEST_F(PromptsJourney, AServerDialogInTheGamesLookCanQuit) {
    // With id 2 the message comes up as serverDialog, while the test above, which sets no id, gets
    // phoneAlert.
    publishDialog("id = 2, messageEn = 'Maintenance', leftTextEn = 'OK', centerTextEn = 'Quit', centerType = 2");
    reachTitle();
    awaitShown("serverDialog");
    tap("OnCenterButton");
    EXPECT_TRUE(hasQuit());
}

TEST_F(PromptsJourney, AnUpdateCanBePutOffUnlessItIsCompulsory) {
    server.execute("UPDATE settings SET int01 = 1, int02 = 2, string02 = 'Version 2 is out' WHERE id = 19");
    reachTitle();
    awaitShown("updateDialog");
    EXPECT_EQ(text("titleSubText"), "Version 2 is out");
    tap("updateDialog.closeButton");
    wait(0.5);
    EXPECT_FALSE(shows("updateDialog"));
    quit();

    // Setting int04 makes the update compulsory: the close button goes, the title behind cannot be
    // reached, and the back key leaves the dialog up.
    server.execute("UPDATE settings SET int04 = 1 WHERE id = 19");
    reachTitle();
    awaitShown("updateDialog");
    EXPECT_FALSE(shows("updateDialog.closeButton"));
    tap("YesButton");
    EXPECT_THAT(openedAddresses(), ElementsAre(store));
    EXPECT_FALSE(reachable("Setting"));
    back();
    EXPECT_TRUE(shows("updateDialog"));
    tap("GameEscalpe");
    EXPECT_TRUE(hasQuit());
}

TEST_F(PromptsJourney, TheBackKeyClosesTheServersPromptsBeforeItAsksToQuit) {
    publishDialog("id = 2, messageEn = 'Maintenance', leftTextEn = 'Quit', leftType = 2");
    server.execute("UPDATE settings SET int01 = 1, int02 = 2 WHERE id = 19");
    await("Title");
    wait(1);

    std::set<std::string> closed;
    // Notes which prompt each press closed, until the quit dialog appears. Six presses are the
    // limit, so a prompt that ignores the key fails the test instead of hanging it.
    for (int press = 0; press < 6 && !shows("GameEscapeDialog"); ++press) {
        const std::string open = shows("serverDialog") ? "serverDialog" : shows("updateDialog") ? "updateDialog" : "";
        back();
        wait(1);
        if (!open.empty() && !shows(open)) closed.insert(open);
    }
    // The set is sorted by name, so this holds whichever prompt closed first.
    EXPECT_THAT(closed, ElementsAre("serverDialog", "updateDialog"));
    EXPECT_FALSE(hasQuit());
}

TEST_F(PromptsJourney, TheTitleAndTheQuitDialogCarryTheServersLinks) {
    server.execute(
        "UPDATE settings SET string01 = 'https://a.example.com' WHERE id = 14;"
        "UPDATE settings SET int01 = 1, string01 = '囲碁', string03 = 'Go', string02 = 'https://b.example.com' "
        "WHERE id = 23");
    reachTitle();
    tap("OpenUrlServerKey");
    back();
    // The button takes its label from string03 here, not from string01.
    EXPECT_EQ(text("urlButton"), "Go");
    tap("urlButton");
    EXPECT_THAT(openedAddresses(), ElementsAre("https://a.example.com", "https://b.example.com"));
    tap("GameEscalpe");
    EXPECT_TRUE(hasQuit());
}

TEST_F(PromptsJourney, TheThirdResultAsksForAReview) {
    // Two results are already counted, so the stage solved next is the third.
    save("AppRateCountSave", 2);
    solveFirstStage();
    tap("RatePositive");
    EXPECT_THAT(openedAddresses(), ElementsAre(store));
    EXPECT_FALSE(shows("rateDialog"));
    EXPECT_EQ(saved("AppRateFlgSave"), 1);
}

TEST_F(PromptsJourney, AtTheTenthResultAnUnhappyPlayerCanSayWhy) {
    // The flag that the first review prompt leaves behind is set, so only the second count
    // matters, and solving takes it from 9 to 10.
    save("AppRateFlgSave", 1);
    save("SecondAppRateCountSave", 9);
    solveFirstStage();
    tap("Dialognegative1");
    type("dialog2.inputField", "もっと問題を & more");
    tap("DialogPositive2");
    tap("DialogPositive3");
    // An ampersand sent without escaping would end the form field early, so the whole text must
    // come back.
    EXPECT_EQ(server.query("SELECT string03 FROM history WHERE type = 2").at(0)["string03"], "もっと問題を & more");
}

TEST_F(PromptsJourney, TheSettingsSlideOverABoardAndChangeItsLettering) {
    openFirstStage();
    const std::string japanese = text("board");
    back();
    wait(0.5);
    tap("komaToggleLocalizeArray", 1);
    tap("closeSettings");
    wait(0.5);
    EXPECT_FALSE(shows("settingDialog"));
    EXPECT_NE(text("board"), japanese);
}

}  // namespace
