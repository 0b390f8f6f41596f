/*
 * Drives the player's own page, its comment panel and another poster's page against a live server.
 * The fixtures fill the tables first and then add the page, which loads its rows while the test
 * settles. Tests act through widgets and compare three places: the texts shown, the stored name
 * and the server's tables. Since requests finish only as the test settles, each action is followed
 * by that before its result is read.
 */
#include "engine/core/board_data.h"
#include "server/ranking/ranking_counters.h"
#include "tests/support/live_server_test.h"
#include "tests/support/store_on_disk.h"
#include "tests/support/widget_path.h"
#include "tests/userproblems/positions.h"
#include "userproblems/lists/my_page_manager.h"
#include "userproblems/lists/other_page_manager.h"
#include "userproblems/lists/rows/user_problem_item.h"

namespace {

/// The player's page, on a server that holds one problem of theirs with one comment.
class MyPage : public LiveServerTest {
protected:
    // The name and the rows must be there before the page is added, because settling right after
    // it completes the first load.
    MyPage() {
        RankingCounters::RankingUserName = "me";
        server->query(
            "INSERT INTO problems (id, active, generate_id, user_name, title, te, board_data) "
            "VALUES (900, 1, ?, 'me', '頭金', 1, ?)",
            {Utility::GenerateId(), BoardData::write(composed("4k4/9/4G4/9/9/9/9/9/9 b G"))});
        server->query("INSERT INTO comments (generate_id, problem_id, comment) VALUES ('a', 900, 'first')");
        page = &World::add<MyPageManager>();
        settle();
    }

    /// The stored name after the page's rename, and the number of requests that it made.
    std::pair<std::string, std::size_t> renameOnPage(const std::string& name) {
        // Both the name and the list of finished requests are reset, so that a case counts only
        // its own requests.
        RankingCounters::RankingUserName = "me";
        network.finished.clear();
        widgetAt(*page, "userNameInput").receive("edit", name);
        auto& rename = widgetAt<Button>(*page, "ChangeUserName");
        click(rename);
        // Also where a call comes round the resting button.
        if (!rename.enabled.get()) page->ChangeUserName();
        settle();
        return {RankingCounters::RankingUserName, network.finished.size()};
    }

    /// The same through the name dialog that the editor shows.
    std::pair<std::string, std::size_t> renameInDialog(const std::string& name) {
        RankingCounters::RankingUserName = "me";
        network.finished.clear();
        InputNameDialog dialog(*page, "dialog", InputNameDialog::Purpose::Rename);
        dialog.show();
        widgetAt(dialog, "inputField").receive("edit", name);
        auto& confirm = widgetAt<Button>(dialog, "InputName");
        click(confirm);
        // Calls the handler directly when the button is disabled, so the refusal must sit in the
        // handler too and not only in the button.
        if (!confirm.enabled.get()) dialog.ChangeUserName();
        settle();
        return {RankingCounters::RankingUserName, network.finished.size()};
    }

    MyPageManager* page = nullptr;
};

// A name of blanks alone is refused, the full-width space U+3000 included, and so is one with a
// slash or backslash. Blanks around a good name are kept as typed. An accepted name takes three
// requests and a refused one takes none, and page and dialog must agree on both figures.
TEST_F(MyPage, ARenameTakesTheNamesThatTheNameDialogTakesAndNoOthers) {
    const struct {
        std::string name;
        bool allowed;
    } cases[]{
        {"", false},     {" ", false},     {"\u3000 \u3000", false}, {"/", false},     {"a/b", false},
        {"a\\b", false}, {"じろう", true}, {" じろう\u3000", true},  {"Jiro 2", true},
    };
    for (const auto& [name, allowed] : cases) {
        const auto onPage = renameOnPage(name);
        EXPECT_EQ(onPage.first, allowed ? name : "me") << name;
        EXPECT_EQ(onPage.second, allowed ? 3u : 0u) << name;
        EXPECT_EQ(textAt(*page, "userNameText"), onPage.first) << name;
        EXPECT_EQ(renameInDialog(name), onPage) << name;
    }
}

/// A name that the disk refuses reaches no server, on either way to rename: other players would see it until the next
/// upload, which carries the stored name, put the old one back.
TEST_F(MyPage, ARenameThatTheDiskRefusesIsNotSent) {
    const StoreOnDisk disk({Utility::GenerateIdKey.key(), Utility::SecretKey.key()});
    // From here on the store can't save, so the new name must be given up before a request goes
    // out.
    disk.refuseWrites();
    EXPECT_EQ(renameOnPage("じろう"), std::pair(std::string("me"), std::size_t{0}));
    EXPECT_EQ(textAt(*page, "userNameText"), "me");
    EXPECT_EQ(renameInDialog("じろう"), std::pair(std::string("me"), std::size_t{0}));
    disk.allowWrites();
    // The problem's row carries the poster's name, so a rename that had slipped through would be
    // seen here.
    EXPECT_EQ(server->query("SELECT user_name FROM problems WHERE id = 900"), R"([{"user_name": "me"}])"_json);
}

TEST_F(MyPage, TheRenameButtonRestsWhileTheNameIsRefused) {
    auto& rename = widgetAt<Button>(*page, "ChangeUserName");
    EXPECT_TRUE(rename.enabled.get());
    // The button follows each edit in both directions: refused, allowed, then refused again.
    for (const auto& [name, allowed] : {std::pair{"a/b", false}, {"b", true}, {"  ", false}}) {
        widgetAt(*page, "userNameInput").receive("edit", name);
        EXPECT_EQ(rename.enabled.get(), allowed) << name;
    }
}

// After sending, the panel stays open with the text still in its field and the button ready. Only
// the count on the problem's row changes, from 1 to 2.
TEST_F(MyPage, SendingACommentLeavesThePanelAsItWas) {
    click(widgetAt(*page, "postItemList.0.commentButton"));
    settle();
    auto& panel = widgetAt<CommentManager>(*page, "commentDialog");
    ASSERT_TRUE(panel.visible());
    widgetAt(panel, "form.inputComment").receive("edit", std::string("good"));
    click(widgetAt(panel, "form.Send"));
    settle();

    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(widgetAt<TextField>(panel, "form.inputComment").text.get(), "good");
    EXPECT_TRUE(widgetAt<Button>(panel, "form.Send").enabled.get());
    // The panel lists the newest comment first, so a reload would have put "good" in this row.
    EXPECT_EQ(textAt(panel, "commentItemList.0.commentText"), "first") << "The list is not reloaded";
    EXPECT_EQ(server->query("SELECT comment FROM comments ORDER BY id"),
              R"([{"comment": "first"}, {"comment": "good"}])"_json);
    EXPECT_EQ(textAt(*page, "postItemList.0.comment_count"), "2");
}

TEST_F(MyPage, ACommentBubblePicksOnlyAmongTheCommentsThatAListShows) {
    // 101 is the most that the panel lists. With 3000 comments the row must still choose among
    // 101, or its bubble could point at a comment that the panel never shows.
    for (const int count : {0, 3, 101, 3000}) {
        QB::UserProblemDto problem;
        problem.comment_count = count;
        const UserProblemItem row(*page, problem, {}, std::make_shared<std::set<int>>());
        EXPECT_EQ(row.GetCommentLooked().size(), std::min(count, 101)) << count;
    }
}

// At 101 comments the list reaches back to the first and says nothing of older ones. At 102 it
// ends with comment 2 and the notice appears. At 500 the last row is comment 400, from 500 - 101 +
// 1.
TEST_F(MyPage, TheCommentPanelListsTheNewestAndSaysWhenThereAreOlderOnes) {
    click(widgetAt(*page, "postItemList.0.commentButton"));
    settle();
    auto& panel = widgetAt<CommentManager>(*page, "commentDialog");
    for (const int count : {1, 101, 102, 500}) {
        // Numbers the comments from 1 to count in the order they are inserted, so the highest
        // number is the newest.
        server->execute(
            "DELETE FROM comments; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count) +
            ") INSERT INTO comments (generate_id, problem_id, comment) SELECT 'a', 900, 'comment ' || i FROM n");
        panel.GetCommentList();
        settle();
        const std::size_t listed = std::min(count, 101);
        EXPECT_EQ(widgetAt(panel, "commentItemList").widgets().size(), listed) << count;
        EXPECT_EQ(textAt(panel, "commentItemList.0.commentText"), "comment " + std::to_string(count));
        EXPECT_EQ(textAt(panel, "commentItemList." + std::to_string(listed - 1) + ".commentText"),
                  "comment " + std::to_string(count - listed + 1));
        EXPECT_EQ(widgetAt(panel, "moreComments").visible(), count > 101) << count;
    }
}

/// A poster of more problems than their list holds: it brings the newest, and the figures of all of them.
class BusyPoster : public LiveServerTest {
protected:
    // Each of the 350 problems has 2 likes, which makes 700. Only the last one gets the active
    // value 2, so that a count of published problems differs from a count of all.
    BusyPoster() {
        server->execute(
            "DELETE FROM problems; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 350) "
            "INSERT INTO problems (active, generate_id, user_name, title, te, board_data, good_count) "
            "SELECT iif(i = 350, 2, 1), '" +
            Utility::GenerateId() + "', 'me', 'problem ' || i, 1, '', 2 FROM n");
    }
};

TEST_F(BusyPoster, ThePagesShowTheNewestThatTheServerSendsAndTheFiguresOfAll) {
    auto& page = World::add<MyPageManager>();
    settle();
    EXPECT_EQ(textAt(page, "postCountText"), "350");
    EXPECT_EQ(textAt(page, "goodCountText"), "700");
    EXPECT_EQ(textAt(page, "postItemList.0.title"), "problem 350");
    // A page holds 100 rows, so row 99 of the first is problem 350 - 99 = 251. The second ends at
    // 151 and the third at 51, where the list of 300 stops although the poster has 350.
    for (const char* last : {"problem 251", "problem 151"}) {
        EXPECT_EQ(textAt(page, "postItemList.99.title"), last);
        EXPECT_TRUE(widgetAt(page, "NextProblem").visible());
        page.NextProblem();
        settle();
    }
    EXPECT_EQ(widgetAt(page, "postItemList").widgets().size(), 100u);
    EXPECT_EQ(textAt(page, "postItemList.99.title"), "problem 51");
    EXPECT_FALSE(widgetAt(page, "NextProblem").visible()) << "the list holds no more";

    // Another poster's page counts the published ones alone.
    server->execute("UPDATE problems SET generate_id = 'someone'");
    // The poster must be chosen before the page is added. Without the one problem that is not
    // published, the figures are 349 and 349 * 2 = 698.
    OtherPageManager::selectUserProblem.generate_id = "someone";
    auto& other = World::add<OtherPageManager>();
    settle();
    EXPECT_EQ(textAt(other, "postCountText"), "349");
    EXPECT_EQ(textAt(other, "goodCountText"), "698");
}

}  // namespace
