/*
 * Drives the rating prompt, the second dialog that leads to feedback, and the path of that
 * feedback to a live server's history table. A test either counts wins through RateCheck until a
 * dialog opens, or opens the second dialog directly with DialogDebugButton. Clicks then lead from
 * dialog1 to the text box in dialog2, and to dialog3 once the server has taken the text. A send is
 * answered only during settle(), so a check made before it sees the request still under way.
 */
#include "prompts/rating/rate_prompts.h"

#include <gmock/gmock.h>

#include "server/settings/server_settings.h"
#include "shell/handover.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"

namespace {

constexpr int won = 0, lost = 1;

// All tests work on one RatePrompts per test, whose counts run on from one call of
// winsUntilAPrompt to the next.
class Rating : public LiveServerTest {
protected:
    /// Counts wins until a prompt opens, and gives their number; 0 when none opens.
    int winsUntilAPrompt() {
        // Thirty wins stand for "never", far beyond the 1 or 3 expected elsewhere. The loop stops
        // at any open dialog, so one left open by an earlier step would count as a prompt at win
        // 1.
        for (int wins = 1; wins <= 30; ++wins) {
            prompts.RateCheck(won);
            if (Dialog::anyOpen()) return wins;
        }
        return 0;
    }

    Widget& second(const std::string& path) { return widgetAt(prompts.secondRateDialog, path); }

    RatePrompts prompts{World::add<Component>()};
};

TEST_F(Rating, LaterAsksAgainAndRatingEndsBothPrompts) {
    EXPECT_EQ(winsUntilAPrompt(), 3);
    prompts.rateDialog.RateNeutral();
    // The count starts afresh after a "later": again three wins, not one.
    EXPECT_EQ(winsUntilAPrompt(), 3);
    prompts.rateDialog.RatePositive();
    EXPECT_EQ(winsUntilAPrompt(), 0);
}

TEST_F(Rating, AfterARefusalTheQuestionComesOnceAndOnlyAtAWin) {
    winsUntilAPrompt();
    prompts.rateDialog.RateNegative();
    // With the three wins above, results 4 to 9 make nine wins, and the tenth result is a loss.
    // The loss opens nothing, and the question comes at the very next win, hence the 1 below.
    for (int result = 4; result <= 10; ++result) prompts.RateCheck(result < 10 ? won : lost);
    EXPECT_FALSE(Dialog::anyOpen());
    EXPECT_EQ(winsUntilAPrompt(), 1);

    click(second("dialog1.DialogPositive1"));
    EXPECT_TRUE(prompts.rateDialog.visible());
    // This second refusal is final: thirty more wins open nothing.
    prompts.rateDialog.RateNegative();
    EXPECT_EQ(winsUntilAPrompt(), 0);
}

TEST_F(Rating, AnExemptScreenCountsNothing) {
    prompts.rateFlg = true;
    EXPECT_EQ(winsUntilAPrompt(), 0);
    // The counter itself must stay at 0, so that the thirty wins played here do not bring a prompt
    // forward later.
    EXPECT_EQ(SecondRateDialog::SecondAppRateCount, 0);
}

TEST_F(Rating, FeedbackNeedsATextAndGoesOutEvenWhenResultsDoNot) {
    GameHandover::DataNotSend = true;
    prompts.secondRateDialog.DialogDebugButton();
    click(second("dialog1.Dialognegative1"));
    // Pressed while the field is still empty, this must send nothing. The query below expects a
    // single row, and an empty send would add another.
    click(second("dialog2.DialogPositive2"));
    second("dialog2.inputField").receive("edit", "難しい");
    click(second("dialog2.DialogPositive2"));
    settle();
    EXPECT_TRUE(second("dialog3").visible());
    EXPECT_EQ(server->query("SELECT type, string03 FROM history").dump(), R"([{"string03":"難しい","type":2}])");
}

TEST_F(Rating, FeedbackOfAnyLengthThatFitsTheFieldIsKept) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int time = 0; time < times; ++time) text += piece;
        return text;
    };
    const int limit = SecondRateDialog::feedbackLengthMax;
    // The limit counts UTF-16 units, not bytes or characters. "あ" is three bytes but one unit, so
    // limit of them fit; "😀" is two units, so of ten typed under a limit of ten, five would be
    // kept.
    const std::pair<std::string, std::string> typedAndKept[] = {
        {repeated("a", limit + 100), repeated("a", limit)},
        {repeated("あ", limit + 1), repeated("あ", limit)},
        {repeated("😀", limit), repeated("😀", limit / 2)},
    };
    for (const auto& [typed, kept] : typedAndKept) {
        prompts.secondRateDialog.DialogDebugButton();
        click(second("dialog1.Dialognegative1"));
        second("dialog2.inputField").receive("edit", typed);
        click(second("dialog2.DialogPositive2"));
        settle();
        EXPECT_TRUE(second("dialog3").visible());
        // Rows of the earlier rounds stay in the table, so only the newest is read.
        EXPECT_EQ(server->query("SELECT string03 FROM history ORDER BY rowid DESC LIMIT 1").at(0)["string03"], kept);
        click(second("dialog3.DialogPositive3"));
    }
}

TEST_F(Rating, FeedbackThatCannotBeSentIsNotThankedForAndCanBeSentAgain) {
    prompts.secondRateDialog.DialogDebugButton();
    click(second("dialog1.Dialognegative1"));
    second("dialog2.inputField").receive("edit", "遅い");
    const std::string address = Http::serverAddress;
    // Nothing is expected to listen on this port, so the send fails without any answer from a
    // server.
    Http::serverAddress = "http://127.0.0.1:9";
    click(second("dialog2.DialogPositive2"));
    // Looked at before settle(), while the send is under way: the button is off, so a second press
    // cannot send the text twice.
    EXPECT_FALSE(widgetAt<Button>(prompts.secondRateDialog, "dialog2.DialogPositive2").enabled);
    settle();
    EXPECT_FALSE(second("dialog3").visible());
    EXPECT_TRUE(second("dialog2").visible());
    EXPECT_TRUE(second("dialog2.sendFailed").visible());
    EXPECT_EQ(widgetAt<TextField>(prompts.secondRateDialog, "dialog2.inputField").text.get(), "遅い");

    Http::serverAddress = address;
    // Nothing is typed again; the text kept in the box is what goes out. The single row below also
    // shows that the failed attempt stored nothing.
    click(second("dialog2.DialogPositive2"));
    settle();
    EXPECT_TRUE(second("dialog3").visible());
    EXPECT_FALSE(second("dialog2").visible());
    EXPECT_EQ(server->query("SELECT string03 FROM history").dump(), R"([{"string03":"遅い"}])");
}

TEST_F(Rating, FeedbackTheServerTurnsDownSaysWhatTheServerSaid) {
    Utility::setGenerateId("someone-the-server-never-met");
    prompts.secondRateDialog.DialogDebugButton();
    click(second("dialog1.Dialognegative1"));
    second("dialog2.inputField").receive("edit", "遅い");
    // The second round shows that a refusal leaves the box ready to send again, and that the same
    // answer is shown again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(second("dialog2.DialogPositive2"));
        settle();
        EXPECT_TRUE(second("dialog2.sendRefused").visible());
        EXPECT_FALSE(second("dialog2.sendFailed").visible());
        EXPECT_THAT(textAt(prompts.secondRateDialog, "dialog2.sendRefused.refusal"),
                    testing::HasSubstr("not a registered user"));
        EXPECT_FALSE(second("dialog3").visible());
    }
    EXPECT_TRUE(server->query("SELECT * FROM history").empty());
}

/// The game's own server keeps its data on the device: feedback that its storage refuses says so, and does not show
/// the storage's fault as the server's refusal of what the player wrote.
TEST_F(Rating, FeedbackThatTheOwnServersStorageRefusesSaysSo) {
    Http::serverIsOwn = true;
    prompts.secondRateDialog.DialogDebugButton();
    click(second("dialog1.Dialognegative1"));
    second("dialog2.inputField").receive("edit", "遅い");
    // From here the database takes no write, as on a folder that cannot be written.
    server->execute("PRAGMA query_only = 1");
    click(second("dialog2.DialogPositive2"));
    settle();
    EXPECT_TRUE(second("dialog2.sendFailed").visible());
    EXPECT_FALSE(second("dialog2.sendRefused").visible());
    // A send without a connection shows sendFailed too, so the cause is told apart by this
    // property.
    EXPECT_EQ(propertyAt(prompts.secondRateDialog, "dialog2.sendFailed", "failure"), "ownStorageNotWritableText");
    EXPECT_FALSE(second("dialog3").visible());
}

TEST_F(Rating, ACancelledSendIsNotThankedForWhenItsAnswerComes) {
    prompts.secondRateDialog.DialogDebugButton();
    click(second("dialog1.Dialognegative1"));
    second("dialog2.inputField").receive("edit", "遅い");
    click(second("dialog2.DialogPositive2"));
    // Cancelled before settle(), so the answer arrives when the box is already closed and must not
    // open dialog3.
    click(second("dialog2.Dialognegative2"));
    settle();
    EXPECT_FALSE(second("dialog3").visible());
    EXPECT_FALSE(second("dialog2").visible());

    // The text went out all the same, and the box still sends the next one.
    EXPECT_EQ(server->query("SELECT string03 FROM history").dump(), R"([{"string03":"遅い"}])");
    prompts.secondRateDialog.DialogDebugButton();
    click(second("dialog1.Dialognegative1"));
    EXPECT_TRUE(widgetAt<Button>(prompts.secondRateDialog, "dialog2.DialogPositive2").enabled);
    // The field is not filled again, so the thanks depend on the text from before the cancel still
    // being there.
    click(second("dialog2.DialogPositive2"));
    settle();
    EXPECT_TRUE(second("dialog3").visible());
}

TEST_F(Rating, TheServersTextsReplaceAllButTheChinese) {
    ServerSettings::RateDialogTitleUS = "Stars, please";
    for (const auto& [language, title] : {std::pair{Language::Japanese, "レビューのお願い"},
                                          {Language::English, "Stars, please"},
                                          {Language::Chinese, "评论"}}) {
        // One dialog serves all three languages, so its title must be chosen anew at each show().
        // The title set above may appear under English only.
        Language::NowLanguage = language;
        prompts.rateDialog.show();
        EXPECT_EQ(textAt(prompts.rateDialog, "titleText"), title);
        prompts.rateDialog.hide();
    }
}

}  // namespace
