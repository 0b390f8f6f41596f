#include "ads/rewards/offers/incentive_manager.h"
#include "tests/ads/rewards/rewards_fixture.h"
#include "tests/support/store_on_disk.h"

namespace {

using nlohmann::json;

class Offers : public RewardsTest {
protected:
    /// A valid offer, with `changes` laid over it; null takes a field away.
    static json offer(int id, const json& changes = json::object()) {
        json made = R"({"active_flg": 1, "disp_type": 1, "interval_type": 0, "incentive_type": 1,
                        "incentive_volume": 1, "url": "https://example.com/"})"_json;
        made["id"] = id;
        made.merge_patch(changes);
        return made;
    }

    /// Opens the screen as in a new run, and gives the id of the offer that it shows, or 0.
    int fetch(const std::vector<json>& list) {
        if (screen) screen->destroy();
        IncentiveManager::IncentiveShownFlg = false;
        screen = &World::add<IncentiveManager>();
        wait(0.2);
        answer({{"list", list}});
        return shown(*screen, "incentiveDialog") ? IncentiveManager::Data->id.value() : 0;
    }

    Weak<IncentiveManager> screen;
};

TEST_F(Offers, ThoseThatDoNotApplyOrLackANumberAreSkipped) {
    for (const char* changes :
         {R"({"active_flg": 0})", R"({"state_code": 99999})", R"({"id": null})", R"({"url": null})",
          R"({"disp_type": null})", R"({"interval_type": null})", R"({"interval_type": 1})",
          R"({"incentive_type": null})", R"({"incentive_volume": null})"}) {
        EXPECT_EQ(fetch({offer(1, json::parse(changes))}), 0) << changes;
    }
    EXPECT_EQ(fetch({offer(1)}), 1);
}

TEST_F(Offers, TheLastThatPassesIsTheOneAnswered) {
    EXPECT_EQ(fetch({offer(3), offer(5), offer(4), offer(6, {{"disp_type", 0}})}), 5);
    screen->NoButton();
    EXPECT_EQ(fetch({offer(3), offer(5)}), 3);
}

TEST_F(Offers, APostponedOfferKeepsItsRhythm) {
    std::string seen;
    for (int run = 0; run < 7; ++run) {
        const int id = fetch({offer(1, {{"interval_type", 1}, {"interval_volume", 3}})});
        if (id != 0) screen->NoButton();
        seen += std::to_string(id);
    }
    EXPECT_EQ(seen, "1001001");
}

TEST_F(Offers, SomeTypesEarnATicketUpToThree) {
    const std::pair<int, int> ticketsAfterType[] = {{0, 0}, {1, 1}, {2, 1}, {6, 1}, {7, 2}, {1, 3}, {1, 3}};
    int id = 0;
    for (const auto& [type, tickets] : ticketsAfterType) {
        fetch({offer(++id, {{"incentive_type", type}})});
        screen->YesButton();
        EXPECT_EQ(SaveData::HitHaveKey, tickets) << type;
    }
}

/// An acceptance that the disk refuses to save earns no ticket, and the offer stays open and unanswered; once the disk
/// takes the write, the same tap earns the ticket.
TEST_F(Offers, AnAcceptanceThatCannotBeSavedEarnsNothing) {
    const StoreOnDisk disk;
    ASSERT_EQ(fetch({offer(1)}), 1);
    disk.refuseWrites();
    screen->YesButton();
    EXPECT_EQ(SaveData::HitHaveKey, 0);
    EXPECT_EQ(IncentiveManager::IncentiveGetLoad(1), IncentiveManager::Unanswered);
    EXPECT_TRUE(shown(*screen, "incentiveDialog"));

    disk.allowWrites();
    screen->YesButton();
    EXPECT_EQ(disk.onDisk("HitHaveSave"), 1);
    EXPECT_EQ(disk.onDisk("IncentiveGetSave1"), IncentiveManager::Settled);
    EXPECT_FALSE(shown(*screen, "incentiveDialog"));
}

}  // namespace
