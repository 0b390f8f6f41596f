/*
 * Follows posted problems from the editor through the server to other players: posting, solving,
 * liking, commenting, hiding, banning, paging and ranking. The tests press through the scenes with
 * the helpers below, and reach past the game into the server's tables to prepare rows or to see
 * what was stored. The helpers take a Player, so the same steps serve the fixture's own player and
 * a second one on the same server. Some tests also damage the data, the disk or the network, and
 * expect an error dialog or a share without its picture.
 */
#include <sys/mount.h>

#include <memory>

#include "engine/core/board_data.h"
#include "tests/engine/positions.h"
#include "tests/journeys/journey.h"
#include "tests/support/system_faults.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The half second after the scene's arrival comes before the callers read or press anything there.
void go(Player& player, const std::string& button, const std::string& scene, Player::Index index = {}) {
    player.tap(button, index);
    player.await(scene);
    player.wait(0.5);
}

void openHub(Player& player) {
    player.reachTitle();
    go(player, "EditHubScane", "EditHub");
}

// Always from Black's hand, the side that solves.
void drop(Player& player, const std::string& kind, int target) {
    player.hand(0, kind);
    player.square(target);
    player.wait(0.5);
}

int rows(Player& player, const std::string& list) {
    return player.state(list)["count"];
}

/// The server starts with six problems, of which the newest is solved by a gold on 12.
class PostedJourney : public Journey {
protected:
    static constexpr int seeded = 6;

    /// Copies of that one, titled "1" and up.
    void addProblems(int count, const std::string& poster) {
        // The first parameter is the count, the second the poster. Inserting in the order of `i`
        // gives higher titles higher ids, so of 250 copies the one titled "250" is the newest and
        // leads the list.
        server.query(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO problems (generate_id, user_name, te, title, board_data) "
            "SELECT ?, 'Someone', 1, i, board_data FROM n, problems WHERE id = 6 ORDER BY i",
            {count, poster});
    }
    // Rows written to the server under this id count as the player's own. The tests ask for it
    // after the title has been reached.
    std::string ownId() { return saved("GenerateIdKeySave"); }
    void openNewest() { go(*this, "newProblemItemList.PostItem.Push", "UserProblemGame", 0); }
};

TEST_F(PostedJourney, OnePlayerPostsAndAnotherSolvesLikesAndComments) {
    save("EditHelpTutorialSave", 1);
    openHub(*this);
    go(*this, "EditScane", "Edit");
    type("inputField", "たろう");
    tap("InputName");
    // Two golds pass from White's hand to Black: one is placed on 53, the other stays in hand for
    // the mating drop on 52.
    for (int gold = 0; gold < 2; ++gold) {
        hand(1, "KI");
        tap("EditChangeButton");
    }
    drop(*this, "KI", 53);
    tap("BreakDataSendButton");
    awaitShown("saveCompreteDialog");
    go(*this, "saveCompreteDialog.EditHub", "EditHub");
    EXPECT_EQ(rows(*this, "postItemList"), 1);

    go(*this, "postItemList.PostItem.Push", "Edit", 0);
    tap("answerButton");
    wait(0.5);
    tap("chackCompreteDialog.Close");
    tap("EditPostOpenButton");
    type("postTitle", "頭金");
    type("postComment", "初めて作りました");
    tap("chooseTags");
    type("inputedText", "初投稿");
    tap("TextAddButton");
    tap("DecisionButton");
    tap("EditDataSendButton");
    awaitShown("editCompreteDialog");
    go(*this, "editCompreteDialog.EditHub", "EditHub");
    // Still one row: the saved draft has become the post and does not stand beside it.
    EXPECT_EQ(rows(*this, "postItemList"), 1);
    // Uses `attempt` because a refusal is what is wanted: one's own post has no button to report
    // its poster.
    EXPECT_FALSE(attempt("read newProblemItemList.PostItem.NGUserDialogOpen 0")["ok"]);

    // A second game process with its own folder and identity, on the same server.
    Player solver{server.url()};
    solver.reachTitle();
    EXPECT_TRUE(solver.shows("newMark"));
    openHub(solver);
    EXPECT_EQ(solver.text("title", 0), "頭金");
    go(solver, "NewUserProblemScane", "NewUserProblem");
    EXPECT_EQ(rows(solver, "userProblemItemList"), seeded + 1);
    solver.tap("ChooseTags");
    solver.type("inputedText", "初投稿");
    solver.tap("TextAddButton");
    solver.tap("DecisionButton");
    // The tag narrows the seven problems to the one that carries it.
    EXPECT_EQ(rows(solver, "userProblemItemList"), 1);

    go(solver, "Push", "UserProblemGame", 0);
    EXPECT_EQ(solver.text("timeText"), "初めて作りました");
    drop(solver, "KI", 52);
    solver.tap("GoodButton");
    // The second tap may be refused, which `tap` would turn into an exception. The count must stay
    // at 1, and below just one request may have been sent.
    solver.attempt("tap GoodButton");
    EXPECT_EQ(solver.text("resultGoodText"), "1");
    solver.tap("OpenComments");
    solver.type("inputComment", "いい問題ですね");
    solver.tap("Send");
    solver.wait(0.5);
    EXPECT_EQ(solver.text("resultCommentText"), "1");
    EXPECT_TRUE(solver.shows("inputComment"));
    solver.back();
    go(solver, "OtherPageScene", "OtherPage");
    EXPECT_EQ(solver.text("userNameText"), "たろう");
    // 2 is the state of a solved problem; one merely opened has 1.
    EXPECT_EQ(solver.state("PostItem", 0)["playState"], 2);
    go(solver, "Push", "UserProblemGame", 0);
    EXPECT_TRUE(solver.shows("goodButtonCover"));
    EXPECT_EQ(solver.requests("UpDateUserProblemAddGood").size(), 1);

    go(*this, "TitleButton", "Title");
    EXPECT_FALSE(shows("newMark"));
    EXPECT_EQ(text("goodIconText"), "1");
    openHub(*this);
    EXPECT_EQ(text("goodIconText"), "1");
    go(*this, "UserProblemRanking", "UserProblemRanking");
    EXPECT_EQ(text("rankText", 0), "1st");
    EXPECT_EQ(text("title", 0), "頭金");
    back();
    await("EditHub");
    go(*this, "MyPageScane", "MyPage");
    // Shows the likes gained since the last look, so it is gone when the page is reached again
    // after the edit.
    EXPECT_EQ(text("goodAddText"), "+1");
    EXPECT_EQ(text("play", 0), "1");
    EXPECT_TRUE(shows("underLine"));
    tap("commentButton", 0);
    EXPECT_EQ(text("commentText", 0), "いい問題ですね");
    EXPECT_EQ(text("timeText", 0), "2026/01/05 09:00");
    back();
    // The mark for a new comment goes once the comments have been opened.
    EXPECT_FALSE(shows("underLine"));

    tap("Push", 0);
    go(*this, "EditScane", "Edit");
    tap("answerButton");
    wait(0.5);
    tap("chackCompreteDialog.Close");
    tap("EditPostOpenButton");
    type("postTitle", "頭金・改");
    tap("EditDataSendButton");
    awaitShown("editCompreteDialog");
    // The editor was entered from the player's own page, so it leads back there and not to the
    // hub.
    go(*this, "editCompreteDialog.EditHub", "MyPage");
    EXPECT_EQ(text("title", 0), "頭金・改");
    EXPECT_FALSE(shows("goodAddObj"));
    type("userNameInput", "じろう");
    tap("ChangeUserName");
    wait(0.5);
    tap("Push", 0);
    tap("AskDelete");
    tap("ProblemDelete");
    wait(0.5);
    EXPECT_EQ(rows(*this, "postItemList"), 0);
    // Deleting keeps the row and clears `active`. A single row above id 6 also shows that the edit
    // changed the post in place, and its name that renaming reaches posts already made.
    EXPECT_EQ(server.query("SELECT active, user_name FROM problems WHERE id > 6"),
              Json::parse(R"([{"active": 0, "user_name": "じろう"}])"));
}

TEST_F(PostedJourney, EveryAttemptIsReportedAndCanBeShared) {
    openHub(*this);
    openNewest();
    // Opening alone stores state 1, before any move is made.
    EXPECT_EQ(saved("UserProblemStateSave6"), 1);
    tap("answerButton");
    tap("DiamondExchange");
    wait(0.5);
    EXPECT_THAT(text("checkmateText"), HasSubstr("金"));
    drop(*this, "KI", 12);
    EXPECT_EQ(text("tsumeTurnText"), "1");
    tap("sharebutton");
    EXPECT_THAT(text("sharedText"), HasSubstr("1手"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "SavedScreen.png"));
    tap("closeShareSheet");

    // Begins a new attempt, for which the answer has not been looked at.
    tap("Reset");
    wait(1);
    drop(*this, "KI", 22);
    EXPECT_EQ(text("resultPlayText"), "2");
    // The failed second attempt must not take the solved state back.
    EXPECT_EQ(saved("UserProblemStateSave6"), 2);
    EXPECT_EQ(saved("UserProblemAnswerCountSave"), 1);
    // The first attempt was won (0) after looking at the answer, the second lost (1) without. Both
    // are kept as rows, and `win_count` rises by the one win.
    EXPECT_EQ(server.query("SELECT result, answer_chack FROM problem_plays"),
              Json::parse(R"([{"result": 0, "answer_chack": 1}, {"result": 1, "answer_chack": 0}])"));
    EXPECT_EQ(server.query("SELECT win_count FROM problems WHERE id = 6")[0]["win_count"], 1);
    go(*this, "BackToList", "EditHub");
}

/// A capture that a full disk refuses leaves no picture: the share goes without one, and not with the screen of the
/// problem before.
TEST_F(PostedJourney, ACaptureThatAFullDiskRefusedSharesNoEarlierScreen) {
    openHub(*this);
    openNewest();
    quit();
    // Opening a problem already writes the picture, so there is an earlier screen that could be
    // shared by mistake.
    ASSERT_TRUE(std::filesystem::exists(dataFolder() / "SavedScreen.png"));
    if (!SystemFaults::fillADiskOver(dataFolder())) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    // Lifted however the test ends, so that the folder can be removed.
    const auto unmount = [](const std::filesystem::path* folder) { umount2(folder->c_str(), MNT_DETACH); };
    // The pointer owns nothing: its deleter unmounts the disk and leaves the path alone.
    // MNT_DETACH lets that succeed even while files there are still open.
    const std::unique_ptr<const std::filesystem::path, decltype(unmount)> disk(&dataFolder(), unmount);
    // Room for the store, and none for a picture.
    std::filesystem::remove(dataFolder() / "filler");
    // If 1048576 bytes are free, the filler takes 1048576 - 16384 = 1032192 of them.
    const std::uintmax_t room = 16 * 1024;
    ASSERT_TRUE(
        Files::write(dataFolder() / "filler", std::string(std::filesystem::space(dataFolder()).available - room, 'x')));
    openHub(*this);
    openNewest();
    drop(*this, "KI", 12);
    tap("sharebutton");
    EXPECT_THAT(text("sharedText"), HasSubstr("1手"));
    EXPECT_FALSE(shows("sharedPicture"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "SavedScreen.png"));
    tap("closeShareSheet");
    // Must come before `disk` leaves its scope, since the Player's destructor, which would also
    // quit, runs after the unmount.
    quit();
}

/// A picture that cannot be drawn whole, as one cut by a kill or damaged on the disk, is left out of the share sheet,
/// which still shows the text; the view never meets it.
TEST_F(PostedJourney, ADamagedPictureIsLeftOutOfTheShare) {
    openHub(*this);
    openNewest();
    drop(*this, "KI", 12);
    // A failed read becomes an empty string, which the next line catches, so the half written back
    // is never half of nothing.
    const std::string picture = Files::read(dataFolder() / "SavedScreen.png").value_or("");
    ASSERT_FALSE(picture.empty());
    // Done after the solving drop and before the share, so the damaged file is the one the share
    // sheet would pick up.
    ASSERT_TRUE(Files::write(dataFolder() / "SavedScreen.png", picture.substr(0, picture.size() / 2)));
    tap("sharebutton");
    EXPECT_THAT(text("sharedText"), HasSubstr("1手"));
    EXPECT_FALSE(shows("sharedPicture"));
    tap("closeShareSheet");
    quit();
}

TEST_F(PostedJourney, ABuiltInStageOpenedFromAPostedProblemHasItsOwnPosition) {
    debug = true;
    save("StageSelectTutorialF", 1);
    reachTitle();
    go(*this, "StageSelectTutorial", "StageSelect");  // chooses the table of stages
    go(*this, "Home", "Title");
    openHub(*this);
    openNewest();
    go(*this, "DebugNextStageButton", "TumeshogiGame");
    // The stage as reached from the posted problem. Going one further and back reaches it from a
    // built-in neighbour, and both ways must give the same position.
    const std::string reached = sfen();
    go(*this, "DebugNextStageButton", "TumeshogiGame");
    go(*this, "DebugBackStageButton", "TumeshogiGame");
    EXPECT_EQ(reached, sfen());
}

TEST_F(PostedJourney, ADamagedProblemIsRefused) {
    server.execute("UPDATE problems SET board_data = '1,2,_' WHERE id = 6");
    openHub(*this);
    openNewest();
    go(*this, "errorDialog.Close", "EditHub");
    // A refused problem must not be reported as played.
    EXPECT_TRUE(requests("PlayStatus").empty());
}

TEST_F(PostedJourney, AHandMadePositionIsRefusedAsADamagedOneIs) {
    reachTitle();
    // The player's own newest problem, with a second attacking pawn on a file, which the editor never lets stand.
    const Kyokumen twoPawns = positionOf("4k4/9/4G4/9/P8/P8/9/9/9 b G");
    // With the player's own id the problem is listed among their posts too, so it can be tried
    // both ways: by playing it and by editing it.
    server.query("UPDATE problems SET board_data = ?, generate_id = ? WHERE id = 6",
                 {BoardData::write(twoPawns), ownId()});
    openHub(*this);
    openNewest();
    go(*this, "errorDialog.Close", "EditHub");
    tap("postItemList.PostItem.EditButton", 0);
    await("Edit");
    EXPECT_TRUE(shows("errorDialog"));
    // The position cannot be put to the solution check from the editor either.
    EXPECT_FALSE(reachable("answerButton"));
    go(*this, "errorDialog.Close", "EditHub");
    EXPECT_TRUE(requests("PlayStatus").empty());
}

TEST_F(PostedJourney, WhatIsReportedStaysHiddenUntilTheListsAreCleared) {
    addProblems(1, "rude");
    server.execute("INSERT INTO comments (generate_id, problem_id, comment) VALUES ('a', 6, 'fine'), ('b', 6, 'rude')");
    // The comments are opened after the solving drop. The problem from the start is in row 0 while
    // the reported poster is hidden, and in row 1 once that poster is back.
    const auto readComments = [&](int row) {
        go(*this, "newProblemItemList.PostItem.Push", "UserProblemGame", row);
        drop(*this, "KI", 12);
        tap("OpenComments");
    };
    openHub(*this);
    tap("NGUserDialogOpen", 0);
    tap("NGUserLocalRegister");
    EXPECT_EQ(text("user", 0), "Marrowgate");
    readComments(0);
    // One is nothing but blanks, a full-width and a plain one; the other holds a slash. The cover
    // over the button shows that neither can be sent.
    for (const char* refused : {"　 ", "a/b"}) {
        type("inputComment", refused);
        EXPECT_TRUE(shows("buttonCover")) << refused;
    }
    tap("NGCommentDialogOpen", 0);
    tap("NGCommentLocalRegister");
    EXPECT_EQ(rows(*this, "commentItemList"), 1);
    EXPECT_EQ(text("commentText", 0), "fine");
    // Without a join condition the rows multiply, so a size of 1 means exactly one report in each
    // table.
    EXPECT_EQ(server.query("SELECT * FROM poster_reports, comment_reports").size(), 1);

    // After a new start the hidden poster must still be hidden: seven problems on the server, six
    // in the list.
    quit();
    openHub(*this);
    go(*this, "NewUserProblemScane", "NewUserProblem");
    EXPECT_EQ(rows(*this, "userProblemItemList"), seeded);
    go(*this, "MyPageScane", "MyPage");
    tap("AskUnlock");
    tap("UnlockNGList");
    go(*this, "BackButton", "EditHub");
    EXPECT_EQ(text("user", 0), "Someone");
    readComments(1);
    EXPECT_EQ(rows(*this, "commentItemList"), 2);
}

TEST_F(PostedJourney, ABannedPlayerIsToldAndCanOnlySolve) {
    openHub(*this);
    EXPECT_FALSE(shows("banNotice"));
    // Written straight to the server while the player is in the hub; the notice is then looked for
    // on the title screen.
    server.query("INSERT INTO bans (generate_id) VALUES (?)", {ownId()});
    server.query("INSERT INTO notices (generate_id, message) VALUES (?, 'Banned')", {ownId()});
    go(*this, "TitleButton", "Title");
    EXPECT_EQ(text("ngUserReserveText"), "Banned");
    tap("ngUserReserveDialog.Close");

    openHub(*this);
    EXPECT_TRUE(shows("banNotice"));
    EXPECT_FALSE(shows("EditScane"));
    openNewest();
    drop(*this, "KI", 12);
    tap("OpenComments");
    // Solving still works and the comments can be read, but there is no field to write one.
    EXPECT_FALSE(shows("inputComment"));
}

TEST_F(PostedJourney, ManyPostsComeAHundredToAPage) {
    reachTitle();
    addProblems(250, ownId());
    // Collects one entry for each page, its first title and its number of rows. The first row must
    // be within reach, so a new page has to open at its top.
    const auto leafThrough = [&](const std::string& list) {
        std::vector<std::string> pages;
        for (;;) {
            const int count = rows(*this, list);
            EXPECT_TRUE(reachable("Push", 0));
            pages.push_back(text("title", 0) + " x" + std::to_string(count));
            // Scrolls to the last row and throws if it cannot be read, so the count is backed by a
            // real row before the next page is looked for.
            control("title", count - 1);
            if (!shows("NextProblem")) return pages;
            tap("NextProblem");
            wait(0.2);
        }
    };
    openHub(*this);
    EXPECT_EQ(rows(*this, "postItemList"), 5);
    go(*this, "NewUserProblemScane", "NewUserProblem");
    // 250 copies and the 6 seeded problems make 256, so the last page has 56; the player's own
    // list below ends with 50.
    EXPECT_THAT(leafThrough("userProblemItemList"), ElementsAre("250 x100", "150 x100", "50 x56"));
    tap("ProvProblem");
    EXPECT_EQ(text("title", 0), "150");
    go(*this, "MyPageScane", "MyPage");
    EXPECT_THAT(leafThrough("postItemList"), ElementsAre("250 x100", "150 x100", "50 x50"));
}

TEST_F(PostedJourney, EqualGoodsShareARankAndOnlyTheLatestPeriodIsShown) {
    addProblems(23, "many");
    // Ids 1 to 4 get 99, 98, 98 and 96, so ids 2 and 3 share the second rank and id 4 comes
    // fourth. Further down, row 10 is 11th and row 20 is 21st, which tries both endings.
    server.execute("UPDATE problems SET good_count = 100 - id + (id = 3)");
    openHub(*this);
    go(*this, "UserProblemRanking", "UserProblemRanking");
    // Requests for two periods are sent on a slow network, then one more on a healthy one. The
    // long wait gives the slow replies time to come in, and they must not replace the list of the
    // latest choice.
    run("network slow");
    tap("TypeChange", 0);
    tap("TypeChange", 1);
    run("network healthy");
    tap("TypeChange", 0);
    wait(40);
    EXPECT_FALSE(shows("errorDialog"));
    EXPECT_EQ(rows(*this, "userProblemRankingItemList"), seeded + 23);
    for (const auto& [row, rank] : {std::pair{1, "2nd"}, {2, "2nd"}, {3, "4th"}, {10, "11th"}, {20, "21st"}}) {
        EXPECT_EQ(text("rankText", row), rank);
    }
}

TEST_F(PostedJourney, FailuresAreShownAndReloadMendsThem) {
    reachTitle();
    // Goes directly to the server, and after the title because it needs the player's id.
    addProblems(1, ownId());
    run("network down");
    openHub(*this);
    run("network healthy");
    tap("Reload");
    EXPECT_EQ(rows(*this, "newProblemItemList"), 5);

    go(*this, "MyPageScane", "MyPage");
    run("network down");
    tap("Push", 0);
    tap("AskDelete");
    EXPECT_FALSE(shows("selectDialog"));
    tap("ProblemDelete");
    awaitShown("errorDialog");
    run("network healthy");
    tap("Reload");
    // The deletion did not reach the server, so the post is still there after the reload.
    EXPECT_EQ(rows(*this, "postItemList"), 1);
}

TEST_F(PostedJourney, EachCommentInSightFloatsUpOnce) {
    addProblems(20, "many");
    // Problem 26 is the newest and in sight; problem 1 is at the far end of the list, and its
    // comment must not float up.
    server.execute(
        "INSERT INTO comments (generate_id, problem_id, comment) VALUES ('a', 26, 'とても良い問題'), ('a', 1, 'far')");
    openHub(*this);
    // A plain tap, because `awaitShown` looks at short intervals and catches a comment that soon
    // goes again.
    tap("NewUserProblemScane");
    awaitShown("animComment");
    // Five characters of the comment are kept, followed by dots.
    EXPECT_EQ(text("animComment.comment"), "とても良い……");
    wait(10);
    EXPECT_FALSE(shows("animComment"));
    tap("TagSearchList");
    control("title", 0);
    wait(10);
    // Coming back to the same rows must not ask for their comments a second time.
    EXPECT_EQ(requests("CommentListMatchProblemID").size(), 1);
}

}  // namespace
