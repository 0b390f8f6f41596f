/*
 * Checks the ranking from its date arithmetic up to the screen. The date tests set the clock and
 * need no server; the screen tests work the real widgets by path against a live server, with
 * settle carrying requests and replies through. Opening the screen uploads the player's figures
 * before a list is asked for, so the player appears among the rows as "me". Several tests take
 * requests out of network.waiting and put them back later to make replies arrive late.
 */
#include <gmock/gmock.h>

#include "server/ranking/ranking_manager.h"
#include "shell/localization.h"
#include "shell/save_data.h"
#include "shell/save_failure_notice.h"
#include "tests/support/live_server_test.h"
#include "tests/support/store_on_disk.h"
#include "tests/support/widget_path.h"

using Quill::WebService::RankingService;
using testing::ElementsAre;

namespace {

using RankingDays = WorldTest;

// The daily best goes when the date has moved on, the weekly one when a Monday lies between. From
// 5 to 11 January only the day changes; 12 January is the next Monday. From 4 to 11 January both
// ends are Sundays, so comparing weekdays would miss the Monday between. A clock set back, or a
// last day that cannot be read, clears nothing.
TEST_F(RankingDays, ANewDayOrMondayClearsItsBest) {
    struct Case {
        const char *last, *now;
        int daily, week;
    };
    // 5 January 2026 is a Monday.
    for (const Case& c : std::initializer_list<Case>{{"2026/01/05 00:00:01", "2026-01-05 23:59", 9, 9},
                                                     {"2026/01/05", "2026-01-11", 0, 9},
                                                     {"2026/01/06", "2026-01-12", 0, 0},
                                                     {"2026/01/04", "2026-01-11", 0, 0},
                                                     {"2025/06/04", "2026-01-07", 0, 0},
                                                     {"2026/01/09", "2026-01-07", 9, 9},
                                                     {"rubbish", "2026-01-05", 9, 9},
                                                     {"", "2026-01-05", 9, 9}}) {
        RankingManager::RankingLastLoginDay = c.last;
        RankingManager::RankingDaily2 = 9;
        RankingManager::RankingWeek2 = 9;
        Clock::set(*DateTime::parse(c.now));
        RankingManager::DayJudge();
        EXPECT_EQ(RankingManager::RankingDaily2, c.daily) << c.last << " to " << c.now;
        EXPECT_EQ(RankingManager::RankingWeek2, c.week) << c.last << " to " << c.now;
        // The stored day becomes the present one in every case, also after a clock set back, so
        // the next judgement counts from here.
        EXPECT_EQ(RankingManager::RankingLastLoginDay.get(), Clock::now().format());
    }
}

TEST_F(RankingDays, AWeekIsNamedByItsMondayAlsoOverTheYearsEnd) {
    // A Sunday, so its week began on Monday 29 December of the year before. Dates are packed as
    // year, month and day digits: 4 January 2026 is 20260104.
    Clock::set(*DateTime::parse("2026-01-04 23:00"));
    EXPECT_EQ(RankingService::TodayDate(), 20260104);
    EXPECT_EQ(RankingService::LastWeekDate(), 20251229);
}

TEST(Standings, PlacesReadAsInEnglish) {
    std::string places;
    // 11, 12, 13 and 111 take "th" although they end in 1, 2 or 3, so the last digit alone does
    // not decide.
    for (const int place : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 100, 111}) places += ordinal(place) + " ";
    EXPECT_EQ(places, "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 100th 111th ");
}

class RankingScreen : public LiveServerTest {
protected:
    RankingScreen() { RankingManager::RankingUserName = "me"; }

    /// The widget at a path below the screen's panel.
    template <class T = Widget>
    T& at(const std::string& path) {
        return widgetAt<T>(ranking, "ranking." + path);
    }

    std::string text(const std::string& label) { return at<Label>(label).text; }

    // Gives each row as place, name and score, such as "1st a 9", in the order shown.
    std::vector<std::string> rows(const std::string& page) {
        std::vector<std::string> lines;
        for (const auto& row : at<RankingPage>(page).rankingItemList) {
            lines.push_back(row->numberText.text.get() + " " + row->nameText.text.get() + " " +
                            row->scoreText.text.get());
        }
        return lines;
    }

    void open() {
        ranking.Open();
        settle();
    }

    // Leaves the rename in flight: callers settle themselves, and may change the field or stop the
    // server before the reply comes.
    void submitName(const char* name) {
        click(at("NameChangeWindowOpen"));
        at("renameDialog.inputField").receive("edit", name);
        step();
        click(at("renameDialog.NameSetButton"));
    }

    RankingManager& ranking = World::add<RankingManager>();
};

TEST_F(RankingScreen, EachTabRanksItsOwnColumnAndTiesShareAPlace) {
    // The figures differ from column to column, so a tab that read the wrong one would give
    // another order. Row b, for example, is last by one, first by three and last again by five.
    server->execute(R"(
        INSERT INTO stage_progress (generate_id, user_name, one, three, five) VALUES ('a', 'a', 9, 1, 7), ('b', '', 3, 6, 0);
        INSERT INTO time_attack (generate_id, user_name, day, week, daily, score, total)
        VALUES ('a', 'a', 20260105, 20260105, 1, 6, 30))");
    RankingManager::stageCounter(Difficulty::Easy) = 9;
    RankingManager::stageCounter(Difficulty::Normal) = 4;
    RankingManager::stageCounter(Difficulty::Hard) = 2;
    RankingManager::RankingDaily2 = 5;
    RankingManager::RankingWeek2 = 6;
    SaveData::RandomBestScore = 20;
    const auto tab = [this](const std::string& page, const char* button) {
        click(at(page + "." + button));
        settle();
        return rows(page);
    };
    open();
    // Two players share 9, so both are 1st and the next is 3rd. Their order among themselves is
    // left open.
    EXPECT_THAT(rows("stagePage"), testing::UnorderedElementsAre("1st a 9", "1st me 9", "3rd NO NAME 3"));
    EXPECT_THAT(tab("stagePage", "WeekButton"), ElementsAre("1st NO NAME 6", "2nd me 4", "3rd a 1"));
    EXPECT_THAT(tab("stagePage", "DailyButton"), ElementsAre("1st a 7", "2nd me 2", "3rd NO NAME 0"));

    ranking.NextPageButton();
    settle();
    EXPECT_THAT(rows("timeAttackPage"), ElementsAre("1st a 30", "2nd me 20"));
    EXPECT_THAT(tab("timeAttackPage", "DailyButton"), ElementsAre("1st me 5", "2nd a 1"));
    EXPECT_THAT(tab("timeAttackPage", "WeekButton"), ElementsAre("1st a 6", "1st me 6"));
    EXPECT_EQ(text("userYourNumberText"), "2nd");
    EXPECT_EQ(text("userScoreText"), "6勝");
}

TEST_F(RankingScreen, AHundredRowsAreShownAndThePlayersPositionBeyondThem) {
    // Makes 321 rows with totals 1 to 321. The player has no score and comes after them all, in
    // place 322, far beyond the hundred rows that are shown.
    server->execute(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 321)
        INSERT INTO time_attack (generate_id, total) SELECT i, i FROM n;
        INSERT INTO stage_progress (generate_id, one) SELECT generate_id, total FROM time_attack)");
    open();
    EXPECT_EQ(rows("stagePage").size(), 100u);
    // Going back from the first page wraps round to the time attack, the same page that going
    // forward reaches.
    ranking.BackPageButton();
    settle();
    EXPECT_EQ(text("titleText"), Localization::GetText("69"));
    EXPECT_EQ(rows("timeAttackPage").size(), 100u);
    EXPECT_EQ(text("userYourNumberText"), "322nd");
}

TEST(Standings, AMissingScoreShowsZeroAndSharesNoPlace) {
    Quill::WebService::Ranking reply;
    // The entry without a total shows 0 but is 2nd, not tied with the real 0 before it. The null
    // gives no line yet still uses up the third place, so the last entry is 4th.
    ASSERT_TRUE(Wire::Reader::decode(R"({"list": [{"total": 0}, {}, null, {"total": 4}]})", reply));
    std::vector<std::pair<int, int>> lines;
    for (const auto& line : Standings::ofTimeAttack(reply, &Quill::WebService::Ranking::Status::total).lines)
        lines.emplace_back(line.place, line.value);
    EXPECT_THAT(lines, ElementsAre(std::pair(1, 0), std::pair(2, 0), std::pair(4, 4)));
}

TEST_F(RankingScreen, AReplyThatALaterChoiceHasSupersededIsDropped) {
    RankingManager::RankingWeek = 4;
    RankingManager::RankingDaily = 2;
    open();
    click(at("stagePage.WeekButton"));
    // Holds back the week's request and empties the queue, so that the day's list is answered
    // first. When the held reply arrives at last, the row must stay at 2 and not turn to 4.
    auto slow = std::exchange(network.waiting, {});
    click(at("stagePage.DailyButton"));
    settle();
    network.waiting = slow;
    settle();
    EXPECT_THAT(rows("stagePage"), ElementsAre("1st me 2"));
}

TEST_F(RankingScreen, AnUploadThatFailsLateDoesNotCoverAListThatHasArrived) {
    open();
    ranking.Open();
    // Keeps the second opening's requests aside while a list arrives. With the server gone they
    // can only fail once put back, and neither the rows nor the loading text may change for it.
    auto slow = std::exchange(network.waiting, {});
    ranking.WeekButton();
    settle();
    server.reset();
    network.waiting = slow;
    settle();
    EXPECT_THAT(rows("stagePage"), ElementsAre("1st me 0"));
    EXPECT_FALSE(at("nowLoadingText").visible());
}

TEST_F(RankingScreen, ARenameStoresTheNameThatWasSentAndOnlyOnceItIsAccepted) {
    open();
    submitName("sent");
    // Changes the field between sending and acceptance: what gets stored must be the name that
    // went out, not what the field holds when the reply comes.
    at<TextField>("renameDialog.inputField").text = "typed later";
    settle();
    EXPECT_THAT(rows("stagePage"), ElementsAre("1st sent 0"));
    server.reset();
    submitName("lost");
    settle();
    EXPECT_EQ(RankingManager::RankingUserName.get(), "sent");
}

/// The game's own server keeps its data on the device: a rename that its storage refuses is told as the storage, and
/// one that another server refuses as the connection.
TEST_F(RankingScreen, ARenameThatTheServersStorageRefusesIsToldByWhereTheServerRuns) {
    struct Case {
        const char* name;
        bool own;
    };
    const Case cases[]{{"the game's own server", true}, {"a shared server", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Http::serverIsOwn = c.own;
        open();
        // From here the database takes no write, as on a folder that cannot be written.
        server->execute("PRAGMA query_only = 1");
        submitName("refused");
        settle();
        const std::string storage = Localization::GetText("ownStorageNotWritableText");
        // Compares in both directions: the storage text must appear for the game's own server and
        // must not for a shared one, where the next line still asks for some message.
        EXPECT_EQ(text("nowLoadingText") == storage, c.own);
        EXPECT_FALSE(text("nowLoadingText").empty());
        EXPECT_EQ(RankingManager::RankingUserName.get(), "me");
        // The old server's database takes no more writes, so the next round gets a new one, whose
        // address has to be set before the player registers with it.
        server = std::make_unique<LocalServer>(LocalServer::Options{.assetsFolder = Files::asset("")});
        Http::serverAddress = server->url();
        registerPlayer();
    }
}

/// A name that the disk refuses reaches no server, where other players would see it until the next upload, which
/// carries the stored name, put the old one back. The player is told that nothing changed, and so it is.
TEST_F(RankingScreen, ARenameThatTheDiskRefusesIsNotSent) {
    const StoreOnDisk disk(
        {Utility::GenerateIdKey.key(), Utility::SecretKey.key(), RankingManager::RankingUserName.key()});
    open();
    InputNameDialog dialog(ranking, "dialog", InputNameDialog::Purpose::Rename);
    struct Path {
        const char* name;
        std::function<void()> rename;
    };
    const Path paths[]{
        {"the ranking's first name",
         [&] {
             RankingManager::RankingUserName = "";
             Preferences::save();
             ranking.Open();
             at("registerNameDialog.registerInputField").receive("edit", "refused");
             step();
             click(at("registerNameDialog.NameRegistration"));
         }},
        {"the ranking's own", [&] { submitName("refused"); }},
        {"the name dialog's",
         [&] {
             dialog.show();
             widgetAt(dialog, "inputField").receive("edit", "refused");
             click(widgetAt(dialog, "InputName"));
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Drops the transfers of the opening or of the previous path, so that the check for none
        // counts this rename alone.
        network.finished.clear();
        disk.refuseWrites();
        path.rename();
        settle();
        // Writes are allowed again only after settle, so that the whole rename, with anything it
        // does in later frames, meets the refusing disk.
        disk.allowWrites();
        EXPECT_TRUE(network.finished.empty());
        EXPECT_NE(RankingManager::RankingUserName.get(), "refused");
        const auto* notice = World::find<SaveFailureNotice>();
        ASSERT_TRUE(notice && widgetAt(*notice, "saveFailedDialog").visible());
        EXPECT_EQ(propertyAt(*notice, "saveFailedDialog", "takenBack"), true);
        // Closes the notice so that the next path has to raise it afresh.
        click(widgetAt(*notice, "saveFailedDialog.Close"));
    }
    EXPECT_TRUE(server->query("SELECT 1 FROM users WHERE user_name = 'refused'").empty());
}

TEST_F(RankingScreen, OnlyAFailedStageListRaisesTheErrorDialog) {
    // Only the path is wrong, so the server answers but knows no such address. Both uploads fail,
    // and the screen stops there without asking for a list.
    const std::string address = std::exchange(Http::serverAddress, server->url() + "/nowhere");
    open();
    EXPECT_EQ(network.finished.size(), 2u) << "No list is asked for after a failed upload";
    // The time attack page keeps its loading text after a failure, while the stage page raises the
    // dialog.
    ranking.NextPageButton();
    settle();
    EXPECT_TRUE(at("nowLoadingText").visible());
    EXPECT_FALSE(at("errorDialog").visible());
    ranking.BackPageButton();
    settle();
    EXPECT_TRUE(at("errorDialog").visible());

    Http::serverAddress = address;
    click(at("errorDialog.RelodeListData"));
    // The list is still empty, and each round must find a new request waiting. The row inserted
    // afterwards ends the repetition and takes down the loading text.
    for (int round = 0; round < 2; ++round) {
        step(2);
        EXPECT_TRUE(network.deliver()) << "An empty list is asked for again";
    }
    server->execute("INSERT INTO stage_progress (generate_id, user_name) VALUES ('a', 'a')");
    settle();
    EXPECT_THAT(rows("stagePage"), ElementsAre("1st a 0"));
    EXPECT_FALSE(at("errorDialog").visible());
    EXPECT_FALSE(at("nowLoadingText").visible());
}

TEST_F(RankingScreen, TheNameDialogTakesOnlyAnAllowedNameAndSendsOnlyARename) {
    using enum InputNameDialog::Purpose;
    for (const auto purpose : {Register, Rename}) {
        RankingManager::RankingUserName = "";
        InputNameDialog dialog(ranking, "dialog", purpose);
        dialog.show();
        // The accepted name comes last, because once stored it would hide whether a later one was
        // refused. The warning for "a/b" appears while typing, before the click.
        for (const std::string name : {"", "a/b", "ab"}) {
            widgetAt(dialog, "inputField").receive("edit", name);
            EXPECT_EQ(widgetAt(dialog, "missText").visible(), name == "a/b");
            click(widgetAt(dialog, "InputName"));
            EXPECT_EQ(RankingManager::RankingUserName.get(), name == "ab" ? name : "");
        }
        // Nothing is delivered in this test, so requests pile up and can be counted. Register runs
        // first and must leave none; the three then all come from the rename.
        EXPECT_EQ(network.waiting.size(), purpose == Rename ? 3u : 0u);
    }
}

}  // namespace
