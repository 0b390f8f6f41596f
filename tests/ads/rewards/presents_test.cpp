#include "ads/rewards/presents/gift_winodw.h"

#include <limits>

#include "tests/ads/rewards/rewards_fixture.h"

namespace {

class Presents : public RewardsTest {
protected:
    Presents() {
        step();
        tap(box, "ClickOpenButton");
    }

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
        const auto transfer = network.waiting.at(0);
        network.waiting.erase(network.waiting.begin());
        transfer->text = text;
        transfer->done = true;
        step(2);
    }

    GiftWinodw& box = World::add<GiftWinodw>();
};

TEST_F(Presents, OddRowsAreHarmlessAndARefusedClaimCreditsNothing) {
    answer(R"({"list": [
        {"id": 7, "elementId": 1, "elementVolume": 10, "insertDatetime": "2024-03-02T15:04:05"},
        {"id": 8, "elementId": -4, "elementVolume": 3, "insertDatetime": "some day"},
        {"id": 9, "elementId": 1, "elementVolume": -3}]})"_json);
    EXPECT_EQ(textAt(box, "giftWindow.indexList.0.insertTimeLabel"), "2024-03-02 15:04:05");
    EXPECT_EQ(textAt(box, "giftWindow.indexList.1.insertTimeLabel"), "");

    SaveData::OldGenerateId = "earlier";
    for (const std::string row : {"0", "0", "1", "2"})
        widgetAt<GiftIndex>(box, "giftWindow.indexList." + row).OnClick();
    const auto claims = posted("requestPresentItem");
    ASSERT_EQ(claims.size(), 3U) << "a claim that waits for its answer is not sent again";
    EXPECT_EQ(claims[1], (Fields{{"device_id", "earlier"}, {"present_id", "8"}}));

    // The server knows none of them.
    EXPECT_EQ(SaveData::Diamond, 5);
    EXPECT_EQ(rows("indexList"), 3);
    for (const std::string row : {"0", "1", "2"}) {
        const std::string path = "giftWindow.indexList." + row;
        EXPECT_FALSE(widgetAt<GiftIndex>(box, path).getFlag) << row;
        EXPECT_TRUE(widgetAt<Button>(box, path + ".getButton").enabled) << row;
        EXPECT_TRUE(shown(box, path + ".claimFailed")) << row;
    }
    EXPECT_TRUE(shown(box, "newLabel"));
}

TEST_F(Presents, AcceptedClaimsCreditOnlyDiamondsOnce) {
    server->execute("INSERT INTO presents (generate_id, elementId, elementVolume) VALUES ('" + Utility::GenerateId() +
                    "', 2, 3), ('" + Utility::GenerateId() + "', 1, -3)");
    settle();
    ASSERT_EQ(rows("indexList"), 3);
    while (rows("indexList") > 0) {
        EXPECT_TRUE(shown(box, "newLabel"));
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

TEST_F(Presents, AClaimWhileTheServerIsDownCanBeMadeAgainAndPaysOnce) {
    settle();
    const std::string address = Http::serverAddress;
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
    box.GetHistory();
    box.GetList();
    settle();
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(SaveData::Diamond, 15);
}

class DamagedRow : public Presents, public testing::WithParamInterface<int> {};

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

INSTANTIATE_TEST_SUITE_P(, DamagedRow, testing::Values(std::numeric_limits<int>::max(), 0, -1, 11, 10));

class DamagedAnswer : public Presents, public testing::WithParamInterface<std::string> {};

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

INSTANTIATE_TEST_SUITE_P(, DamagedAnswer,
                         testing::Values(R"({"id": 1, "elementId": 1, "elementVolume": 99999})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": 2147483647})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": 1})",
                                         R"({"id": 2, "elementId": 1, "elementVolume": 10})",
                                         R"({"id": 1, "elementId": 2, "elementVolume": 10})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": 1e300})",
                                         R"({"id": 1, "elementId": 1, "elementVolume": "10"})",
                                         R"({"status": true, "eof": true})", R"({"id": 1, "eleme)"));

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
    SaveData::Diamond = 15;
    settle();
    box.GetHistory();
    settle();
    EXPECT_EQ(rows("indexHistoryList"), 1);
    EXPECT_EQ(posted("requestPresentItem").size(), 0U);
    EXPECT_EQ(SaveData::Diamond, 15);
}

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
    step();
    settle();
    EXPECT_EQ(rows("indexList"), 0);
    EXPECT_EQ(SaveData::Diamond, 15);
}

TEST_F(Presents, AFailedTabIsFetchedAgain) {
    answer("no object");
    EXPECT_EQ(widgetAt<ListBase>(box, "giftWindow.indexList").status, ListBase::Status::Failed);
    box.GetList();
    settle();
    EXPECT_EQ(rows("indexList"), 1);
}

}  // namespace
