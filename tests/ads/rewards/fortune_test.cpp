/*
 * Exercises the fortune draw from its odds to its payment, including failures between the two. A
 * draw first saves its time and the prize it owes, then plays its animation, and about three
 * seconds later pays the prize and clears the debt. The tests stop that path at chosen moments by
 * waiting, by refusing writes or by starting the game again, then compare the balances in memory
 * with those on the disk. Prizes are forced through the random seed, so nothing else may draw
 * between the seeding and the tap.
 */
#include "ads/mobile/admob_video_mediation_manager.h"
#include "ads/rewards/fortune/divine_manager.h"
#include "server/settings/server_key_get.h"
#include "tests/ads/rewards/rewards_fixture.h"
#include "tests/support/store_on_disk.h"

namespace {

using testing::ElementsAre;

/// Seeds the random source so that the next draw is `prize`.
void seedFor(int prize) {
    std::uint64_t seed = 0;
    // This ends only for a prize that the lottery can give, 0 to 3.
    do {
        Random::seed(++seed);
    } while (Lottery() != prize);
    // The trial draw has used up the number, so the seed is set again to make the next draw repeat
    // it.
    Random::seed(seed);
}

class Fortune : public RewardsTest {
protected:
    // Returns once the prize has been paid: the wait covers the shaking box and the unfolding
    // slip.
    void draw(int prize) {
        seedFor(prize);
        fortune.DirectDivineButton();
        wait(3);
    }

    DivineManager& fortune = start<DivineManager>(World::add<AdmobVideoMediationManager>());
};

TEST_F(Fortune, PrizesComeUpByWeight) {
    std::array<int, 4> counts{};
    for (int round = 0; round < 100'000; ++round) ++counts.at(Lottery());
    const std::array expected{50'000, 30'000, 15'000, 5'000};
    // The widest spread is at the even chance, where the standard deviation is about 158 in
    // 100,000 rounds, so a margin of 500 is more than three of them.
    for (int prize = 0; prize < 4; ++prize) EXPECT_NEAR(counts[prize], expected[prize], 500);
}

// A reward pays the last prize again without a new draw: prize 1 gives 3, the first reward makes
// it 6, and the second adds nothing. The time of the draw stays as it was, so a reward does not
// lengthen the wait.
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
    // The cover is still there at exactly 600 seconds and gone at 601. 3700 - 1 leaves 3699
    // seconds, shown with hours as 01:01:39. The case a full day later guards against comparing
    // the time of day alone, by which the wait would seem to begin again.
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
    // A time that cannot be read must leave the draw open, as a wait counted from it might never
    // end.
    SaveData::DivineTime = "soon";
    step();
    EXPECT_FALSE(shown(fortune, "divineScreen.videoButtonGuarud"));
}

// With the saved draw in the future, the elapsed time would be negative and the wait could last
// for months. It is counted from the moment the clock is put back instead: 09:59 at first, 05:00
// after 300 seconds, and over after 601.
TEST_F(Fortune, AClockPutBackCountsTheDrawAsMadeNowAndTheWaitRunsFromThere) {
    struct Case {
        const char* drawnAt;
        const char* clockPutBackTo;
    };
    // The first case goes back 364 days to a later day of the same month, the second ten hours
    // across midnight, so that neither the day nor the hour alone gives the right order.
    const Case cases[] = {{"2028-03-01T09:00:00", "2027-03-03T09:00:00"},
                          {"2026-01-05T09:00:00", "2026-01-04T23:00:00"}};
    ServerKeyGet::ServerDivineCoolTime = 600;
    for (const auto& [drawnAt, clockPutBackTo] : cases) {
        SCOPED_TRACE(drawnAt);
        // Clears the wait that the case before has left, or this case could not draw.
        SaveData::DivineTime = DateTime().format();
        step();
        Clock::set(DateTime::parse(drawnAt).value());
        tap(fortune, "OpenDivine");
        draw(0);
        tap(fortune, "divineScreen.itemDialog.Close");
        ASSERT_TRUE(shown(fortune, "divineScreen.videoButtonGuarud"));

        Clock::set(DateTime::parse(clockPutBackTo).value());
        step();
        EXPECT_EQ(textAt(fortune, "divineScreen.videoRestNumUILabel"), "09:59");
        Clock::set(Clock::now().addSeconds(300));
        step();
        EXPECT_EQ(textAt(fortune, "divineScreen.videoRestNumUILabel"), "05:00");
        Clock::set(Clock::now().addSeconds(301));
        step();
        EXPECT_FALSE(shown(fortune, "divineScreen.videoButtonGuarud"));
    }
}

/// The store on a disk, and the screen as each start of the game makes it.
class FortuneOnDisk : public RewardsTest {
protected:
    // Clearing the world destroys the old screen, so a caller must replace its pointer with the
    // one returned here.
    DivineManager& startAgain() {
        World::clear();
        disk.restart();
        World::add<Quill::JsonManager>();
        return start<DivineManager>(World::add<AdmobVideoMediationManager>());
    }

    // Declared ahead of the screen, because members are made in this order and the screen must
    // start on the store that is on the disk.
    StoreOnDisk disk{{Utility::GenerateIdKey.key(), Utility::SecretKey.key()}};
    DivineManager* fortune = &start<DivineManager>(World::add<AdmobVideoMediationManager>());
};

// The prize is worth 3, so every case has to end at 5 + 3 = 8, whether the first run paid it or
// the second. One history entry proves that it was paid once.
TEST_F(FortuneOnDisk, AKillAtAnyPointOfADrawNeitherDrawsAgainNorLosesThePrize) {
    constexpr int greatLuck = 3;
    struct Case {
        const char* when;
        double seconds;
    };
    const Case cases[] = {{"while the box shakes", 0.5}, {"while the slip unfolds", 2}, {"once the prize shows", 3.5}};
    for (const auto& [when, seconds] : cases) {
        SCOPED_TRACE(when);
        SaveData::DivineTime = DateTime().format();
        SaveData::Diamond = 5;
        Preferences::save();
        step();
        network.finished.clear();
        seedFor(greatLuck);
        tap(*fortune, "OpenDivine");
        tap(*fortune, "divineScreen.DirectDivineButton");
        const std::string drawnAt = Clock::now().format();
        wait(seconds);
        // The prize is paid between 2 and 3.5 seconds after the tap. Until then the disk holds
        // prize 3 as owed, and afterwards -1, which stands for no debt.
        const bool paid = seconds > 3;
        EXPECT_EQ(disk.onDisk("DivinePrizeOwedSave"), paid ? -1 : greatLuck);
        EXPECT_EQ(disk.onDisk("DiamondSave"), paid ? 8 : 5);
        EXPECT_EQ(disk.onDisk("DivineTimeSave"), drawnAt) << "the cool time has begun";

        // The next start pays what is owed, and shows the slip that was drawn.
        fortune = &startAgain();
        // Replaces the seed that gave Great Luck, so that the slip has to come from the store and
        // not from a repeated draw.
        Random::seed(1);
        tap(*fortune, "OpenDivine");
        EXPECT_EQ(SaveData::Diamond, 8);
        EXPECT_EQ(shown(*fortune, "divineScreen.itemDialog"), !paid);
        if (!paid) {
            EXPECT_EQ(propertyAt(*fortune, "divineScreen.paperImage", "luck"), "Great Luck");
        }
        EXPECT_TRUE(shown(*fortune, "divineScreen.videoButtonGuarud")) << "no second draw";
        EXPECT_THAT(history(), ElementsAre("10 You got a Gold! 3 0 3 5"));

        fortune = &startAgain();
        tap(*fortune, "OpenDivine");
        EXPECT_EQ(SaveData::Diamond, 8);
        EXPECT_FALSE(shown(*fortune, "divineScreen.itemDialog"));
    }
}

// The two writes of a draw fail here in turn. If the first fails, the draw is undone and can be
// made again at once. If the second fails, the debt stays for the next start.
TEST_F(FortuneOnDisk, ADrawThatCannotBeSavedShowsNothingAndAPrizeThatCannotBePaidStaysOwed) {
    const std::string never = SaveData::DivineTime;
    tap(*fortune, "OpenDivine");
    disk.refuseWrites();
    tap(*fortune, "divineScreen.DirectDivineButton");
    wait(3);
    EXPECT_FALSE(shown(*fortune, "divineScreen.backFilter"));
    EXPECT_FALSE(shown(*fortune, "divineScreen.divineAnimation3"));
    EXPECT_FALSE(shown(*fortune, "divineScreen.itemDialog"));
    EXPECT_EQ(SaveData::DivineTime.get(), never);
    EXPECT_EQ(SaveData::DivinePrizeOwed, -1);
    // The sum covers both balances, whichever prize the unseeded draw would have given.
    EXPECT_EQ(SaveData::Diamond + SaveData::Sakin, 5);

    disk.allowWrites();
    seedFor(0);
    tap(*fortune, "divineScreen.DirectDivineButton");
    wait(2);
    disk.refuseWrites();
    wait(1.5);
    EXPECT_FALSE(shown(*fortune, "divineScreen.itemDialog"));
    EXPECT_EQ(SaveData::Sakin, 0);
    // 0 is a prize here, the smallest one, and not an empty value.
    EXPECT_EQ(SaveData::DivinePrizeOwed, 0);
    EXPECT_THAT(history(), ElementsAre());

    disk.allowWrites();
    fortune = &startAgain();
    tap(*fortune, "OpenDivine");
    EXPECT_TRUE(shown(*fortune, "divineScreen.itemDialog"));
    EXPECT_EQ(SaveData::Sakin, 1);
    EXPECT_EQ(disk.onDisk("DivinePrizeOwedSave"), -1);
}

// A new draw would overwrite the one owed prize that the store has room for, so the first tap pays
// Great Luck, although the seed is set for the smallest prize. The tap after it makes the real
// draw.
TEST_F(FortuneOnDisk, APrizeStillOwedWhenTheNextDrawIsDueIsPaidBeforeThatDraw) {
    constexpr int greatLuck = 3, smallLuck = 0;
    tap(*fortune, "OpenDivine");
    seedFor(greatLuck);
    tap(*fortune, "divineScreen.DirectDivineButton");
    wait(2);
    disk.refuseWrites();
    wait(1.5);
    ASSERT_EQ(SaveData::DivinePrizeOwed, greatLuck);
    disk.allowWrites();

    // The player stays on the screen until the cool time is over.
    Clock::set(Clock::now().addSeconds(ServerKeyGet::ServerDivineCoolTime + 1));
    step();
    ASSERT_FALSE(shown(*fortune, "divineScreen.videoButtonGuarud"));
    seedFor(smallLuck);
    tap(*fortune, "divineScreen.DirectDivineButton");
    wait(3.5);
    EXPECT_EQ(SaveData::Diamond, 8) << "the owed Great Luck";
    EXPECT_EQ(propertyAt(*fortune, "divineScreen.paperImage", "luck"), "Great Luck");
    EXPECT_THAT(history(), ElementsAre("10 You got a Gold! 3 0 3 5"));

    tap(*fortune, "divineScreen.itemDialog.Close");
    // This works without moving the clock again, because paying a debt does not begin a new wait.
    tap(*fortune, "divineScreen.DirectDivineButton");
    wait(3.5);
    EXPECT_EQ(SaveData::Sakin, 1) << "the draw that follows";
    EXPECT_EQ(disk.onDisk("DivinePrizeOwedSave"), -1);
}

}  // namespace
