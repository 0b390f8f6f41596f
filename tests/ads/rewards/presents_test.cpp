/*
 * Checks that each present granted by the server reaches the player's diamonds once, whatever
 * becomes of the claim, its answer or the saved store. The window fetches lists of waiting and
 * claimed presents, a tap on a row sends a claim, and a ledger kept by account notes what has been
 * credited. Requests stay in the network's queue until a test lets them through, so tests can
 * reorder, replace or withhold answers. The later tests build a store by hand, start the window on
 * it and watch the balance. The player begins with 5 diamonds and the welcome present, number 1,
 * holds 10, hence the many checks for 15.
 */
#include "ads/rewards/presents/gift_winodw.h"

#include <limits>
#include <optional>

#include "ads/rewards/presents/claim_ledger.h"
#include "shell/save_failure_notice.h"
#include "tests/ads/rewards/rewards_fixture.h"
#include "tests/support/store_on_disk.h"

namespace {

class Presents : public RewardsTest {
protected:
    // The window is a member with its own initializer, so it exists before this body runs. The tap
    // leaves its first requests waiting, and a test can still change the server or the answer
    // before it lets them through.
    Presents() {
        step();
        tap(box, "ClickOpenButton");
    }

    // The list is either indexList, the presents still to be claimed, or indexHistoryList, those
    // already claimed.
    int rows(const std::string& list) const { return widgetAt<List<GiftIndex>>(box, "giftWindow." + list).size(); }

    /// The server takes the welcome present's claim, as it does when the answer is then lost.
    void claimedOnTheServer() const {
        server->query(
            "INSERT INTO present_claims (generate_id, present_id, insert_datetime, elementId, elementVolume) "
            "VALUES (?, 1, '2026-01-05T09:00:00', 1, 10)",
            {Utility::GenerateId()});
    }

    /// Ends the oldest waiting request with `text` in place of the server's answer.
    void answerWith(const std::string& text) {
        // The transfer is held here before it leaves the queue, so that it can still be filled in.
        // With nothing waiting, at() throws and the test fails here.
        const auto transfer = network.waiting.at(0);
        network.waiting.erase(network.waiting.begin());
        transfer->text = text;
        transfer->done = true;
        step(2);
    }

    GiftWinodw& box = World::add<GiftWinodw>();
};

// The three rows exist only in this answer. Row 0 is clicked twice, yet three claims go out, one
// for each present. The second row has a date that cannot be read, which leaves its label empty,
// and an element below zero, and it is still claimed like the others.
TEST_F(Presents, OddRowsAreHarmlessAndARefusedClaimCreditsNothing) {
    answer(R"({"list": [
        {"id": 7, "elementId": 1, "elementVolume": 10, "insertDatetime": "2024-03-02T15:04:05"},
        {"id": 8, "elementId": -4, "elementVolume": 3, "insertDatetime": "some day"},
        {"id": 9, "elementId": 1, "elementVolume": -3}]})"_json);
    EXPECT_EQ(textAt(box, "giftWindow.indexList.0.insertTimeLabel"), "2024-03-02 15:04:05");
    EXPECT_EQ(textAt(box, "giftWindow.indexList.1.insertTimeLabel"), "");

    const std::string earlier = "0123456789abcdef0123456789abcdef";
    SaveData::OldGenerateId = earlier;
    for (const std::string row : {"0", "0", "1", "2"})
        widgetAt<GiftIndex>(box, "giftWindow.indexList." + row).OnClick();
    const auto claims = posted("requestPresentItem");
    ASSERT_EQ(claims.size(), 3U) << "a claim that waits for its answer is not sent again";
    // An earlier id that is still in the store is the one the claim is made for.
    EXPECT_EQ(claims[1], (Fields{{"device_id", earlier}, {"present_id", "8"}}));

    // The server knows none of them.
    EXPECT_EQ(SaveData::Diamond, 5);
    EXPECT_EQ(rows("indexList"), 3);
    // A refusal has to put each row back into a state in which it can be claimed again, and say
    // that it failed.
    for (const std::string row : {"0", "1", "2"}) {
        const std::string path = "giftWindow.indexList." + row;
        EXPECT_FALSE(widgetAt<GiftIndex>(box, path).getFlag) << row;
        EXPECT_TRUE(widgetAt<Button>(box, path + ".getButton").enabled) << row;
        EXPECT_TRUE(shown(box, path + ".claimFailed")) << row;
    }
    EXPECT_TRUE(shown(box, "newLabel"));
}

// Two presents join the welcome present: 3 of another element, and -3 diamonds. All three are
// claimed and move to the history, but only the 10 diamonds count, so 5 becomes 15 and the
// negative amount takes nothing away.
TEST_F(Presents, AcceptedClaimsCreditOnlyDiamondsOnce) {
    server->execute("INSERT INTO presents (generate_id, elementId, elementVolume) VALUES ('" + Utility::GenerateId() +
                    "', 2, 3), ('" + Utility::GenerateId() + "', 1, -3)");
    settle();
    ASSERT_EQ(rows("indexList"), 3);
    while (rows("indexList") > 0) {
        EXPECT_TRUE(shown(box, "newLabel"));
        // The second tap comes while the claim is still unanswered and must not send another,
        // which the count of three claims proves.
        tap(box, "giftWindow.indexList.0.getButton");
        tap(box, "giftWindow.indexList.0.getButton");
        settle();
    }
    EXPECT_EQ(posted("requestPresentItem").size(), 3U);
    EXPECT_EQ(SaveData::Diamond, 15) << "the welcome present alone holds diamonds";
    EXPECT_FALSE(shown(box, "newLabel"));
    box.GetHistory();
    settle();
    EXPECT_EQ(rows("indexHistoryList"), 3);
}

/// The game's own server keeps its data on the device: a claim that its storage refuses says so, and not that the
/// connection is at fault, while the claim of another server's stays a matter of the connection.
TEST_F(Presents, AClaimThatTheServersStorageRefusesIsToldByWhereTheServerRuns) {
    settle();
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "the game's own server" : "a shared server");
        Http::serverIsOwn = own;
        // From here the database takes no write, as on a folder that cannot be written.
        server->execute("PRAGMA query_only = 1");
        tap(box, "giftWindow.indexList.0.getButton");
        settle();
        EXPECT_EQ(SaveData::Diamond, 5);
        ASSERT_EQ(rows("indexList"), 1);
        EXPECT_TRUE(shown(box, "giftWindow.indexList.0.claimFailed"));
        EXPECT_EQ(propertyAt(box, "giftWindow.indexList.0.claimFailed", "failure"),
                  own ? "ownStorageNotWritableText" : "rewardsClaimFailed");
        // The old database goes on refusing writes, so each round ends with a new server. The
        // player has to be registered there again, as the new one knows no accounts.
        server = std::make_unique<LocalServer>(LocalServer::Options{.assetsFolder = Files::asset("")});
        Http::serverAddress = server->url();
        registerPlayer();
    }
}

TEST_F(Presents, AClaimWhileTheServerIsDownCanBeMadeAgainAndPaysOnce) {
    settle();
    const std::string address = Http::serverAddress;
    // Nothing is expected to answer on this port, so the claim ends as a failed connection and
    // never reaches the server.
    Http::serverAddress = "http://127.0.0.1:9";
    tap(box, "giftWindow.indexList.0.getButton");
    settle();
    EXPECT_EQ(SaveData::Diamond, 5);
    ASSERT_EQ(rows("indexList"), 1);
    EXPECT_TRUE(shown(box, "giftWindow.indexList.0.claimFailed"));
    EXPECT_TRUE(shown(box, "giftWindow.indexList.0.getButton"));
    EXPECT_TRUE(shown(box, "newLabel"));

    Http::serverAddress = address;
    tap(box, "giftWindow.indexList.0.getButton");
    settle();
    EXPECT_EQ(SaveData::Diamond, 15);
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(server->query("SELECT count(*) AS claims FROM present_claims").dump(), R"([{"claims":1}])");
    // Both lists are fetched again after the payment, because the claimed list also leads to
    // credits and must not pay this present a second time.
    box.GetHistory();
    box.GetList();
    settle();
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(SaveData::Diamond, 15);
}

// The parameter is the amount that the row states for present 1, for which the server holds 10.
class DamagedRow : public Presents, public testing::WithParamInterface<int> {};

// The row only says which present to claim. The amount comes from the server, so 5 always becomes
// 15. Adding the largest int to 5 would overflow, while 0 and -1 would lose the present if the row
// were believed.
TEST_P(DamagedRow, TheCreditIsWhatTheServerGrantedWhateverTheRowSays) {
    nlohmann::json list = R"({"list": [{"id": 1, "elementId": 1, "insertDatetime": "2026-01-05T09:00:00"}]})"_json;
    list["list"][0]["elementVolume"] = GetParam();
    answer(list);
    tap(box, "giftWindow.indexList.0.getButton");
    settle();
    EXPECT_EQ(SaveData::Diamond, 15);
    EXPECT_EQ(rows("indexList"), 0);

    box.GetHistory();
    settle();
    EXPECT_EQ(rows("indexHistoryList"), 1);
    EXPECT_EQ(SaveData::Diamond, 15);
}

// 11 is wrong by one, the hardest to notice, and 10 is the undamaged row for comparison.
INSTANTIATE_TEST_SUITE_P(, DamagedRow, testing::Values(std::numeric_limits<int>::max(), 0, -1, 11, 10));

class DamagedAnswer : public Presents, public testing::WithParamInterface<std::string> {};

// The server has the claim, but its answer reaches the game damaged. Nothing is credited on such
// an answer. The claimed list then shows that present 1 was granted, and the 10 diamonds are paid.
// Fetching both lists again must change nothing.
TEST_P(DamagedAnswer, CreditsNothingUntilTheClaimedListAndASecondAnswerAgree) {
    settle();
    tap(box, "giftWindow.indexList.0.getButton");
    claimedOnTheServer();
    answerWith(GetParam());
    EXPECT_EQ(SaveData::Diamond, 5);

    box.GetHistory();
    settle();
    EXPECT_EQ(SaveData::Diamond, 15);
    box.GetList();
    box.GetHistory();
    settle();
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(SaveData::Diamond, 15);
}

// The answers are wrong in amount, in present or in element, then hold a number too large for an
// int and a number written as text. The last two lack the claim altogether or break off in the
// middle.
INSTANTIATE_TEST_SUITE_P(, DamagedAnswer,
                         testing::Values(R"({"id": 1, "elementId": 1, "elementVolume": 99999})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": 2147483647})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": 1})",
                                         R"({"id": 2, "elementId": 1, "elementVolume": 10})",
                                         R"({"id": 1, "elementId": 2, "elementVolume": 10})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": 1e300})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": "10"})",
                                         R"({"status": true, "eof": true})", R"({"id": 1, "eleme)"));

// The first claim is entered at the server and its answer is lost, so the row shows a failure. The
// second tap must get the same grant from the server and not a second claim: one row in the table,
// and 5 + 10 = 15.
TEST_F(Presents, ARetryOfAClaimThatTheServerTookIsPaidOnce) {
    settle();
    tap(box, "giftWindow.indexList.0.getButton");
    claimedOnTheServer();
    answerWith("");
    ASSERT_TRUE(shown(box, "giftWindow.indexList.0.claimFailed"));

    tap(box, "giftWindow.indexList.0.getButton");
    settle();
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(SaveData::Diamond, 15);
    EXPECT_EQ(server->query("SELECT count(*) AS claims FROM present_claims"), R"([{"claims": 1}])"_json);
}

TEST_F(Presents, WhatWasClaimedBeforeTheGameKeptItsClaimsIsNotCreditedAgain) {
    // The welcome present was claimed and credited by a version that noted neither.
    claimedOnTheServer();
    // This is 5 + 10, the balance of a player who already has the present.
    SaveData::Diamond = 15;
    settle();
    // The claimed list shows a present that the game has no note of claiming. It has to count as
    // paid: no claim is sent and the balance stays.
    box.GetHistory();
    settle();
    EXPECT_EQ(rows("indexHistoryList"), 1);
    EXPECT_EQ(posted("requestPresentItem").size(), 0U);
    EXPECT_EQ(SaveData::Diamond, 15);
}

// The list is asked for before the history has been answered. Only the last request may fill the
// window, or a slow answer would put the rows of one tab under the other.
TEST_F(Presents, ASupersededReplyIsDropped) {
    box.GetHistory();
    box.GetList();
    settle();
    EXPECT_EQ(rows("indexList"), 1);
    EXPECT_EQ(rows("indexHistoryList"), 0);
}

TEST_F(Presents, AClaimMayOutliveItsRow) {
    settle();
    tap(box, "giftWindow.indexList.0.getButton");
    box.GetHistory();
    box.GetList();
    // Lets the window change its rows while the claim is still waiting. The answer then arrives
    // after its row may have gone, and the credit must not depend on that row.
    step();
    settle();
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(SaveData::Diamond, 15);
}

TEST_F(Presents, AFailedTabIsFetchedAgain) {
    // This is a JSON string where an object is expected, so the list is marked as failed and not
    // as empty.
    answer("no object");
    EXPECT_EQ(widgetAt<ListBase>(box, "giftWindow.indexList").status, ListBase::Status::Failed);
    box.GetList();
    settle();
    EXPECT_EQ(rows("indexList"), 1);
}

/// The store that a start finds, against what the server granted to the account: every grant that the kept store has
/// not credited is credited at that start, once.
using KeptStore = RewardsTest;

TEST_F(KeptStore, WhatTheServerGrantedSinceTheKeptStoreIsCreditedOnce) {
    struct Case {
        const char* name;
        /// The ledger that the store holds, with "me" for the player's account; nothing for a store from before it.
        std::optional<std::string> ledger;
        /// What a store from before the ledger noted of present 1: 1 claimed, 2 credited.
        int earlierState;
        /// The presents that the server has granted to the player by then: 1, the welcome present of 10 diamonds,
        /// and 2, one of 3 that the operator has since withdrawn.
        std::vector<int> granted;
        int credited;
    };
    // A grant missing from the account's ledger is paid: 10 + 3 = 13 for two, 3 if the 10 is
    // already noted. Entries of another account do not count. Without a ledger, or with one that
    // cannot be read, grants are taken as paid, unless the store notes an open claim. With
    // "before", only the claims named there are open, so of presents 1 and 2 only the first is
    // paid.
    const Case cases[] = {
        {"a new account, before any claim", R"({})", 0, {}, 0},
        {"an account whose answer was lost with the store", R"({})", 0, {1}, 10},
        {"an account whose answer was lost, twice", R"({"me": {"credited": []}})", 0, {1, 2}, 13},
        {"an account credited before", R"({"me": {"credited": [1]}})", 0, {1}, 0},
        {"an account credited one of two", R"({"me": {"credited": [1]}})", 0, {1, 2}, 3},
        {"a new account after the server was replaced", R"({"earlier": {"credited": [1, 2]}})", 0, {1}, 10},
        {"a store from before the ledger", std::nullopt, 0, {1, 2}, 0},
        {"one from before the ledger that had claimed and not credited", std::nullopt, 1, {1}, 10},
        {"one from before the ledger that had credited", std::nullopt, 2, {1, 2}, 0},
        {"one carried over that has claimed since", R"({"me": {"credited": [], "before": [1]}})", 0, {1, 2}, 10},
        {"a ledger edited by hand", R"({"me": {"credited": "all"}})", 0, {1}, 0},
    };
    server->execute("INSERT INTO presents (id, elementVolume) VALUES (2, 3)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::clear();
        Preferences::removeAll();
        World::add<Quill::JsonManager>();
        // Each case gets a new account, so the claims that earlier cases left at the server do not
        // count for it.
        const std::string me = registerPlayer();
        for (const int present : c.granted) {
            server->query(
                "INSERT INTO present_claims (generate_id, present_id, insert_datetime, elementId, elementVolume) "
                "VALUES (?, ?, '2026-01-05T09:00:00', 1, ?)",
                {me, present, present == 1 ? 10 : 3});
        }
        if (c.ledger) {
            std::string ledger = *c.ledger;
            // The search includes the quotation marks, so only the whole key is found. The
            // replacement begins after the first mark and covers the two letters.
            if (const auto at = ledger.find("\"me\""); at != std::string::npos) ledger.replace(at + 1, 2, me);
            SaveData::PresentLedger = ledger;
        }
        if (c.earlierState != 0) {
            SaveData::PresentStateRecord(1, c.earlierState);
            SaveData::PresentOwed = c.earlierState == 1 ? 1 : 0;
        }
        // This turns the notes of the older store into a ledger, so it has to run before the
        // window starts. The balance is read after it, and the difference below is what the starts
        // alone have credited.
        ClaimLedger::carryOver();
        const int before = SaveData::Diamond;
        // With the present gone, its 3 diamonds can be known only from the claim that the server
        // recorded.
        server->execute("DELETE FROM presents WHERE id = 2");

        // The second start finds the ledger that the first one saved, and the same difference
        // shows that nothing was paid twice.
        for (int start = 0; start < 2; ++start) {
            World::add<GiftWinodw>();
            settle();
            EXPECT_EQ(SaveData::Diamond - before, c.credited) << "start " << start;
            World::clear();
            World::add<Quill::JsonManager>();
        }
        // The older notes must be gone after the carry-over, or a later start could act on them
        // again.
        EXPECT_FALSE(Preferences::has("PresentStateSave1"));
        EXPECT_FALSE(Preferences::has(SaveData::PresentOwed.key()));
        server->execute("INSERT INTO presents (id, elementVolume) VALUES (2, 3)");
    }
}

/// When no copy of the store vouches for the balances beside the ledger, whatever the damage made of the ledger,
/// nothing that the server lists as claimed is credited again, and what is granted later is credited once.
TEST_F(KeptStore, ALedgerThatNoDigestVouchesForCreditsNothingTwice) {
    // In turn these note the claimed present, a different one, the present under another key, and
    // nothing at all. The last cannot be read. If they were believed, some of them would lead to a
    // second payment of present 1.
    const char* const ledgers[] = {R"({"me": {"credited": [1]}})", R"({"me": {"credited": [3]}})",
                                   R"({"mf": {"credited": [1]}})", R"({"me": {"credited": []}})", R"(not one)"};
    for (const char* kept : ledgers) {
        SCOPED_TRACE(kept);
        World::clear();
        Preferences::removeAll();
        World::add<Quill::JsonManager>();
        const std::string me = registerPlayer();
        server->query(
            "INSERT INTO present_claims (generate_id, present_id, insert_datetime, elementId, elementVolume) "
            "VALUES (?, 1, '2026-01-05T09:00:00', 1, 10)",
            {me});
        std::string ledger = kept;
        // Only the letter m is replaced, by the first 31 characters of the account's id. The e or
        // f after it stays as the last one, so the key has the length of a real id. The text that
        // is no ledger has no such key and stays as it is.
        if (const auto at = ledger.find("\"m"); at != std::string::npos) ledger.replace(at + 1, 1, me.substr(0, 31));
        SaveData::PresentLedger = ledger;
        SaveData::PresentOwed = 1;
        // The ledger is distrusted before the carry-over, and the balance is read after both. The
        // open claim noted just above must not survive this and be paid.
        ClaimLedger::distrust();
        ClaimLedger::carryOver();
        const int before = SaveData::Diamond;

        World::add<GiftWinodw>();
        settle();
        EXPECT_EQ(SaveData::Diamond, before);
        EXPECT_FALSE(Preferences::has(SaveData::PresentOwed.key()));
        // This present is granted after the ledger lost its trust, so it has to be paid: the
        // balance rises by 7. It is also the only one left to claim, hence row 0 below.
        server->execute("INSERT INTO presents (id, generate_id, elementVolume) VALUES (5, '" + me + "', 7)");
        World::clear();
        World::add<Quill::JsonManager>();
        auto& box = World::add<GiftWinodw>();
        step();
        tap(box, "ClickOpenButton");
        settle();
        tap(box, "giftWindow.indexList.0.getButton");
        settle();
        EXPECT_EQ(SaveData::Diamond, before + 7);
        // Frees the number 5 for the next round.
        server->execute("DELETE FROM presents WHERE id = 5");
    }
}

/// An id that is not of the server's form, as one that damage has made, has no ledger: nothing is claimed for it.
TEST_F(KeptStore, AnAccountNotOfTheServersFormHasNoLedger) {
    registerPlayer();
    // The last two are near misses: capital letters, and 31 digits instead of 32.
    for (const std::string id : {"", "abc", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde"}) {
        SCOPED_TRACE(id);
        World::clear();
        World::add<Quill::JsonManager>();
        Utility::GenerateIdKey = id;
        Preferences::remove(SaveData::PresentLedger.key());
        ClaimLedger::carryOver();
        ClaimLedger::distrust();
        // Present 1 is offered both as a grant to settle and as a claim to send. Neither may write
        // to the ledger or reach the server.
        ClaimLedger::settle(PresentList{.list = {Present{.id = 1, .elementId = 1, .elementVolume = 10}}});
        // Stays without a value if the callback never runs, so the check below also proves that
        // the refusal was reported.
        std::optional<ClaimLedger::Answer> answered;
        ClaimLedger::claim(Present{.id = 1, .elementId = 1, .elementVolume = 10},
                           [&](ClaimLedger::Answer answer, const Wire::Failure&) { answered = answer; });
        settle();
        EXPECT_EQ(answered, ClaimLedger::Answer::Refused);
        EXPECT_EQ(SaveData::PresentLedger.get(), "{}");
        EXPECT_TRUE(posted("requestPresentItem").empty());
    }
}

// In the first case the claim goes out and its credit cannot be saved: the row leaves, the balance
// stays at 5, and the next start pays from the claimed list. In the second the note that must come
// before the claim cannot be saved: nothing is sent, the row stays, and the player claims again
// after the restart. Both end at 15.
TEST_F(KeptStore, AClaimThatCannotBeSavedIsMadeOrCreditedAtALaterStart) {
    struct Case {
        const char* name;
        /// A ledger carried over from before it notes each claim on the disk before it is sent.
        bool carriedOver;
        bool sent;
    };
    const Case cases[] = {{"the credit of a claim", false, true}, {"the note of a claim", true, false}};
    for (const auto& [name, carriedOver, sent] : cases) {
        SCOPED_TRACE(name);
        World::clear();
        Preferences::removeAll();
        World::add<Quill::JsonManager>();
        registerPlayer();
        // The disk is made anew in each round, after the player is registered and before the
        // ledger is saved.
        const StoreOnDisk disk{{Utility::GenerateIdKey.key(), Utility::SecretKey.key()}};
        const nlohmann::json entry =
            carriedOver ? R"({"credited": [], "before": []})"_json : R"({"credited": []})"_json;
        SaveData::PresentLedger = nlohmann::json{{Utility::GenerateId(), entry}}.dump();
        Preferences::save();
        auto& box = World::add<GiftWinodw>();
        step();
        tap(box, "ClickOpenButton");
        // The list of claimed presents comes only after the claim.
        const auto claimedList = std::ranges::find_if(
            network.waiting, [](const auto& transfer) { return transfer->url.ends_with("requestPresentHistory"); });
        ASSERT_NE(claimedList, network.waiting.end());
        // The transfer is copied before the erase, which makes the iterator invalid. It is put
        // back after the tap, so the claimed list arrives while the disk still refuses writes.
        const auto lateList = *claimedList;
        network.waiting.erase(claimedList);
        settle();
        ASSERT_EQ(widgetAt<List<GiftIndex>>(box, "giftWindow.indexList").size(), 1);
        // Forgets the requests made so far, so that the check for a sent claim sees only what
        // follows the tap.
        network.finished.clear();

        disk.refuseWrites();
        tap(box, "giftWindow.indexList.0.getButton");
        network.waiting.push_back(lateList);
        settle();

        EXPECT_EQ(!posted("requestPresentItem").empty(), sent);
        EXPECT_EQ(SaveData::Diamond, 5);
        EXPECT_EQ(widgetAt<List<GiftIndex>>(box, "giftWindow.indexList").size(), sent ? 0 : 1);
        // A claim that the server took has changed something: the present has left the list, and comes later.
        EXPECT_EQ(shown(box, "giftWindow.uncredited"), sent);
        const auto* notice = World::find<SaveFailureNotice>();
        ASSERT_TRUE(notice && widgetAt(*notice, "saveFailedDialog").visible());
        // The notice tells the two cases apart: the unsent claim was undone as a whole, while the
        // sent one cannot be, since the server has it.
        EXPECT_EQ(propertyAt(*notice, "saveFailedDialog", "takenBack"), !sent);
        if (!sent) {
            EXPECT_TRUE(widgetAt<Button>(box, "giftWindow.indexList.0.getButton").enabled);
            EXPECT_FALSE(shown(box, "giftWindow.indexList.0.claimFailed")) << "the connection is not at fault";
        }

        disk.allowWrites();
        World::clear();
        disk.restart();
        World::add<Quill::JsonManager>();
        World::add<GiftWinodw>();
        settle();
        // Only the unsent claim needs the player again. The other has to be paid by the start
        // itself, without a tap.
        if (!sent) {
            tap(*World::find<GiftWinodw>(), "ClickOpenButton");
            tap(*World::find<GiftWinodw>(), "giftWindow.indexList.0.getButton");
        }
        settle();
        EXPECT_EQ(SaveData::Diamond, 15);
        EXPECT_EQ(disk.onDisk("DiamondSave"), 15);
        // The world goes before the disk object at the end of the round, so that no component
        // outlives the store it uses.
        World::clear();
    }
}

}  // namespace
