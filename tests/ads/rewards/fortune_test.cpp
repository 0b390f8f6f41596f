#include "ads/mobile/admob_video_mediation_manager.h"
#include "ads/rewards/fortune/divine_manager.h"
#include "server/settings/server_key_get.h"
#include "tests/ads/rewards/rewards_fixture.h"

namespace {

using testing::ElementsAre;

class Fortune : public RewardsTest {
protected:
    void draw(int prize) {
        std::uint64_t seed = 0;
        do {
            Random::seed(++seed);
        } while (Lottery() != prize);
        Random::seed(seed);
        fortune.DirectDivineButton();
        wait(3);
    }

    DivineManager& fortune = start<DivineManager>(World::add<AdmobVideoMediationManager>());
};

TEST_F(Fortune, PrizesComeUpByWeight) {
    std::array<int, 4> counts{};
    for (int round = 0; round < 100'000; ++round) ++counts.at(Lottery());
    const std::array expected{50'000, 30'000, 15'000, 5'000};
    for (int prize = 0; prize < 4; ++prize) EXPECT_NEAR(counts[prize], expected[prize], 500);
}

TEST_F(Fortune, ARewardRepeatsTheLastPrizeOnce) {
    DivineManager::VideoIncentive();
    step();
    EXPECT_FALSE(shown(fortune, "divineScreen.videoResultDialog")) << "nothing has been drawn";

    draw(1);
    EXPECT_EQ(SaveData::Sakin, 3);
    EXPECT_THAT(history(), ElementsAre("10 You got a Coin! 1 1 3 30"));

    const std::string drawnAt = SaveData::DivineTime;
    for (int reward = 0; reward < 2; ++reward) {
        DivineManager::VideoIncentive();
        wait(2);
    }
    EXPECT_EQ(SaveData::Sakin, 6);
    EXPECT_EQ(SaveData::DivineTime.get(), drawnAt);
    const auto videos = posted("GameHistory/InsertVideo");
    ASSERT_EQ(videos.size(), 1U);
    EXPECT_THAT(videos[0], testing::IsSupersetOf(Fields{
                               {"type_name", "おみくじ"}, {"type_id", "1"}, {"get_type", "1"}, {"get_num", "3"}}));
    EXPECT_EQ(network.finished.back().error, "");
}

TEST_F(Fortune, TheCoolTimeCountsDownAndStaysOver) {
    struct Case {
        int coolTime, elapsed;
        std::string countdown;
    };
    const Case cases[] = {{600, 0, "09:59"},     {600, 600, "00:00"},     {600, 601, ""}, {600, 4200, ""},
                          {3700, 1, "01:01:39"}, {600, 600 + 86'400, ""}, {0, 0, "00:00"}};
    const DateTime now = Clock::now();
    for (const auto& [coolTime, elapsed, countdown] : cases) {
        Clock::set(now);
        ServerKeyGet::ServerDivineCoolTime = coolTime;
        SaveData::DivineTime = now.addSeconds(-elapsed).format();
        step();
        const bool covered = shown(fortune, "divineScreen.videoButtonGuarud");
        EXPECT_EQ(covered ? textAt(fortune, "divineScreen.videoRestNumUILabel") : "", countdown) << elapsed;
    }
    SaveData::DivineTime = "soon";
    step();
    EXPECT_FALSE(shown(fortune, "divineScreen.videoButtonGuarud"));
}

}  // namespace
