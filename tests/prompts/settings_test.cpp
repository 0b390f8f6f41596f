/*
 * Checks the settings panel, the feedback mail's address and link, and the form that sends the
 * mail. Effects outside the game are read from the test host, which records sounds played and
 * addresses opened.
 */
#include <gmock/gmock.h>

#include "prompts/feedback/feed_back_manager.h"
#include "prompts/feedback/feedback_mail.h"
#include "prompts/settings/setting_panel.h"
#include "runtime/application.h"
#include "shell/game_setting.h"
#include "shell/sound_manager.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"

namespace {

using testing::HasSubstr;
using Setting = WorldTest;

TEST_F(Setting, OpeningStoresNothingAndSkipsWhatIsOutOfRange) {
    GameSetting::goAbleMark = 9;
    GameSetting::hintAILevel = 99;
    SettingPanel panel{World::add<Component>()};
    panel.Open();
    // Opening fills the widgets from the settings; a value they cannot show must not be corrected
    // and written back.
    EXPECT_EQ(GameSetting::goAbleMark, 9);
    EXPECT_EQ(GameSetting::hintAILevel, 99);
    EXPECT_FALSE(Preferences::has("moveSpeed"));
    EXPECT_FALSE(Preferences::has("LanguageKeySave"));
}

TEST_F(Setting, ChangesOnABoardsPanelTakeEffectAtOnce) {
    SettingPanel panel{World::add<SoundManager>()};
    // Empty until the event comes, so the comparison with false fails both when the event is not
    // raised and when it comes before the new value is set.
    std::optional<bool> linesRedrawnAs;
    panel.settings.onOuteLineChange += [&] { linesRedrawnAs = GameSetting::outeLinePrint.get(); };
    panel.Open();

    click(widgetAt(panel, "settings.outeLinePrintTg"));
    EXPECT_EQ(linesRedrawnAs, false);
    click(widgetAt(panel, "settings.soundKomaTg"));
    host.sounds.clear();
    SoundManager::play(SoundManager::piece);
    EXPECT_TRUE(host.sounds.empty());
    // The first click turns staying awake off and the second turns it on again.
    for (const int timeout : {Application::systemSleepSetting, Application::neverSleep}) {
        click(widgetAt(panel, "settings.notSleepTg"));
        EXPECT_EQ(Application::sleepTimeout, timeout);
    }
}

TEST_F(Setting, TheFeedbackAddressIsAlwaysAtTheMailServicesDomain) {
    EXPECT_EQ(FeedbackMail::completeAddress("aki"), "aki@mail.example.com");
    // Everything from the first @ on is replaced, and a name that is empty before it gives no
    // address.
    EXPECT_EQ(FeedbackMail::completeAddress("aki@other.example@x"), "aki@mail.example.com");
    EXPECT_FALSE(FeedbackMail::completeAddress("@other.example"));
}

TEST_F(Setting, TheMailIsEnglishForTheChineseInterfaceAndNothingTypedEscapesItsBody) {
    Language::NowLanguage = Language::Chinese;
    // Unescaped, the & would end the mail's body and cc=b would become a field of its own.
    const std::string link = FeedbackMail::link("Other", "a&cc=b");
    EXPECT_THAT(link, testing::StartsWith("mailto:support@example.com?subject=" + Http::escape("Marrowgate 【Other】") +
                                          "&body=Please%20type"));
    EXPECT_THAT(link, HasSubstr(Http::escape("・\n\n---------The followings are as it below---------\n\n"
                                             "Gmail    : a&cc=b\nID       : null \nUserID   : \n")));
    // This category has no request text, so the body starts directly with the two line breaks
    // before the rule.
    EXPECT_THAT(FeedbackMail::link("Unknown", "a"), HasSubstr("&body=%0A%0A---------"));
}

TEST_F(Setting, AFeedbackCategoryOutOfRangeIsLeftOut) {
    FeedBackManager form{World::add<Component>()};
    form.show();
    widgetAt<DropDown>(form, "dropdown").value = 7;
    widgetAt(form, "gmailInputField").receive("edit", "aki");
    click(widgetAt(form, "OpenMailer"));
    ASSERT_EQ(host.addresses.size(), 1U);
    // No 【】 part in the subject and no request text, yet the mail still opens.
    EXPECT_THAT(host.addresses[0], HasSubstr("?subject=Marrowgate&body=%0A%0A---------"));
    EXPECT_FALSE(form.visible());
}

}  // namespace
