#include "ads/rewards/presents/gift_winodw.h"
#include "tests/ads/rewards/rewards_fixture.h"

namespace {

class Presents : public RewardsTest {
protected:
    Presents() {
        step();
        tap(box, "ClickOpenButton");
    }

    int rows(const std::string& list) const { return widgetAt<List<GiftIndex>>(box, "giftWindow." + list).size(); }

    GiftWinodw& box = World::add<GiftWinodw>();
};

TEST_F(Presents, OddRowsAreHarmlessAndOnlyDiamondsAreCredited) {
    answer(R"({"list": [
        {"id": 7, "elementId": 1, "elementVolume": 10, "insertDatetime": "2024-03-02T15:04:05"},
        {"id": 8, "elementId": -4, "elementVolume": 3, "insertDatetime": "some day"},
        {"id": 9, "elementId": 1, "elementVolume": -3}]})"_json);
    EXPECT_EQ(textAt(box, "giftWindow.indexList.0.insertTimeLabel"), "2024-03-02 15:04:05");
    EXPECT_EQ(textAt(box, "giftWindow.indexList.1.insertTimeLabel"), "");

    SaveData::OldGenerateId = "earlier";
    for (const std::string row : {"0", "0", "1", "2"}) {
        EXPECT_TRUE(shown(box, "newLabel"));
        widgetAt<GiftIndex>(box, "giftWindow.indexList." + row).OnClick();
    }
    EXPECT_FALSE(shown(box, "newLabel"));
    const auto claims = posted("requestPresentItem");
    ASSERT_EQ(claims.size(), 3U);
    EXPECT_EQ(claims[1], (Fields{{"device_id", "earlier"}, {"present_id", "8"}}));
    EXPECT_EQ(SaveData::Diamond, 15) << "the server refused all three, and the credit stays";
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
