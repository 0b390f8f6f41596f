/*
 * Checks what the title screen may show: dialogs defined on the server, the update prompt, and the
 * promotion in the quit dialog. The first two run against a live server whose tables are changed
 * by SQL before the component under test is added, and settle() then lets the requests finish.
 * Native alerts are replaced by a counter, while the quit dialog needs no server and is judged by
 * the addresses the host was told to open.
 */
#include <gmock/gmock.h>

#include <set>

#include "prompts/server_dialogs/server_data_dialogs.h"
#include "prompts/title/exit_dialog.h"
#include "prompts/title/market_induction.h"
#include "server/settings/server_key_get.h"
#include "shell/language.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"

namespace {

using namespace Quill::Android;
using testing::ElementsAre;

class TitlePrompts : public LiveServerTest {
protected:
    TitlePrompts() {
        Settings::apply({{"device", {{"country", "US"}, {"versionCode", 15}}}});
        const AndroidBridge::Methods alert{{"show", [this](const AndroidBridge::Arguments&) { ++alerts; }}};
        // The component is added only to learn its class name; every alert built under that name
        // then gets a show that counts.
        AndroidBridge::define(World::add<AlertDialog>().ClassName(), {.construct = [alert] { return alert; }});
    }

    /// Gives the server one dialog record with these values, and counts the alerts of two visits at stage 7.
    int alertsInTwoVisits(const std::string& values) {
        // A fresh row of defaults each time, so a case differs only in the columns it names.
        server->execute("DELETE FROM dialogs; INSERT INTO dialogs DEFAULT VALUES; UPDATE dialogs SET " + values);
        // The records are held in a static, which would otherwise carry the previous case's dialog
        // into this one.
        ServerDataDialogBase::DialogJsonObject.reset();
        alerts = 0;
        for (int visit = 0; visit < 2; ++visit) {
            // Set anew for each visit, since some cases turn on a single second.
            Clock::set(*DateTime::parse("2026-01-05 09:00:00"));
            World::add<ServerDataDialogStage>(DialogId::Initialize, 7);
            settle();
        }
        return alerts;
    }

    int alerts = 0;
};

TEST_F(TitlePrompts, AServerDialogShowsOnlyUnderItsConditions) {
    // Read against version 15, country US, stage 7 and 09:00:00. ifType 1 shows for a value of 16
    // but not 15, and ifType 2 for 7 but not 6. Both time bounds are inclusive. The countType case
    // must stay last, as the check after the loop builds on what it stores.
    const std::pair<const char*, int> cases[]{
        {"id = 2", 0},
        {"active = 0", 0},
        {"ifType = 1, ifValue = 15", 0},
        {"ifType = 1, ifValue = 16", 2},
        {"ifType = 2, ifValue = 6", 0},
        {"ifType = 2, ifValue = 7", 2},
        {"countryType = 1", 0},
        {"countryType = 2", 2},
        {"startDatetime = '2026-01-05T09:00:00', endDatetime = '2026-01-05T09:00:00'", 2},
        {"startDatetime = '2026-01-05T09:00:01'", 0},
        {"endDatetime = '2026-01-05T08:59:59'", 0},
        {"countType = 1", 1},
    };
    for (const auto& [values, expected] : cases) {
        Preferences::remove(ServerDataDialogBase::CountTypeKey);
        EXPECT_EQ(alertsInTwoVisits(values), expected) << values;
    }
    // The key is not removed here, so the showing recorded by the last case still counts.
    EXPECT_EQ(alertsInTwoVisits("countType = 0"), 0) << "a dialog shown once stops all others";
}

TEST_F(TitlePrompts, TheUpdatePromptIsForTheServersRangeOfVersions) {
    server->execute("UPDATE settings SET int01 = 1, int02 = 20, int03 = 15 WHERE id = 19");
    World::add<ServerKeyGet>();
    // The range runs from 15 up to but not including 20. Version 19 lies within it and is refused
    // only because 15 has already prompted in this run, so the order of the pairs matters.
    for (const auto& [version, prompted] : {std::pair{14, false}, {20, false}, {15, true}, {19, false}}) {
        Settings::apply({{"device", {{"versionCode", version}}}});
        auto& prompt = World::add<MarketInduction>();
        settle();
        EXPECT_EQ(widgetAt(prompt, "updateDialog").visible(), prompted) << version << " (once a run)";
        widgetAt(prompt, "updateDialog").hide();
    }
}

TEST_F(TitlePrompts, SettingsThatArriveAfterTheTimeStillMakeTheUpdateCompulsory) {
    server->execute("UPDATE settings SET int01 = 1, int02 = 20, int04 = 1 WHERE id = 19");
    World::add<ServerKeyGet>();
    auto& prompt = World::add<MarketInduction>();
    step();
    // Takes the waiting requests off the network, so that settle() finishes the rest first; they
    // are put back below to arrive late.
    const auto settingsRequest = std::exchange(network.waiting, {});
    settle();
    EXPECT_FALSE(Dialog::anyOpen());
    network.waiting = settingsRequest;
    settle();
    EXPECT_TRUE(widgetAt(prompt, "updateDialog").visible());
    EXPECT_FALSE(widgetAt(prompt, "updateDialog.closeButton").visible());
}

using QuitDialog = WorldTest;

TEST_F(QuitDialog, ThePromotionNeedsMatchingListsAndAJapaneseCaption) {
    Language::NowLanguage = Language::English;
    ExitDialog dialog{World::add<Component>(), {}};
    auto& link = widgetAt<Button>(dialog, "urlButton");
    ExitDialog::ServerUrlButtonUse2 = 1;
    const auto offers = [&](const char* japanese, const char* english, const char* links) {
        ExitDialog::ServerButtonTitleString2 = japanese;
        ExitDialog::ServerButtonTitleStringEN2 = english;
        ExitDialog::ServerButtonUrlString2 = links;
        std::set<std::string> seen;
        // An opening offers one pair at most, so twenty openings gather the pairs that can come
        // up.
        for (int opening = 0; opening < 20; ++opening) {
            dialog.show();
            click(link);
            if (!host.addresses.empty()) seen.insert(link.text.get() + " " + host.addresses.back());
            host.addresses.clear();
            dialog.hide();
        }
        return seen;
    };
    // Lists are split at ●. A written-out \n in a caption becomes a line break, while line breaks
    // in links, written out or real, are dropped.
    EXPECT_THAT(offers("一●二", "a\\nb●c", "x\\r\\n1●y\r\n2"), ElementsAre("a\nb x1", "c y2"));
    // The first Japanese caption is empty, so its pair is left out even though the interface is
    // English. Below, two captions with one link offer nothing.
    EXPECT_THAT(offers("●二", "a●c", "x●y"), ElementsAre("c y"));
    EXPECT_THAT(offers("一●二", "a●c", "x"), ElementsAre());
    EXPECT_THAT(offers("", "", ""), ElementsAre());
}

}  // namespace
