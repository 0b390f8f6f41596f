/*
 * Checks how the language is chosen, how a switch reaches labels and pictures already on the
 * screen, and how the text table is read. SetLanguage weighs the stored LanguageKey against the
 * device's country and leaves its result in NowLanguage. Labels registered through
 * SetLocalizationText and the image component must then follow.
 */
#include "shell/language.h"

#include <gmock/gmock.h>

#include <set>

#include "device/device.h"
#include "shell/font_manager.h"
#include "shell/localization.h"
#include "shell/localized_components.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using Languages = WorldTest;

TEST_F(Languages, AValidChoiceWinsOverTheDevicesCountry) {
    struct Case {
        const char* country;
        int stored;
        Language::LANGUAGE expected;
    };
    Device::install();
    // A stored 2 picks Chinese even on a Japanese device. The values -1, 3 and -7 name no
    // language, so the country decides.
    for (const Case& each :
         {Case{"JP", -1, Language::Japanese}, Case{"CN", -1, Language::Chinese}, Case{"us", -1, Language::English},
          Case{"JP", 2, Language::Chinese}, Case{"CN", 3, Language::Chinese}, Case{"us", -7, Language::English}}) {
        Settings::apply({{"device", {{"country", each.country}}}});
        Language::LanguageKey = each.stored;
        Language::SetLanguage();
        EXPECT_EQ(Language::NowLanguage, each.expected) << each.country << " " << each.stored;
    }
}

TEST_F(Languages, ASwitchRewritesTheLabelsAndPicturesThatAreLeft) {
    Component& screen = World::add<FontManager>();
    Label label{screen, "label"};
    Picture picture{screen, "picture"};
    World::add<LocalizationImage>(picture, std::vector<std::string>{"ja", "en"});
    Localization::SetLocalizationText("help", label);
    // Registering the same label under another key replaces the first one: the switch to English
    // gives "Settings".
    Localization::SetLocalizationText("settings", label);
    {
        // This label is destroyed before the switch, which must therefore no longer reach it
        // through its registration.
        Label gone{screen, "gone"};
        Localization::SetLocalizationText("help", gone);
    }

    Language::LanguageKey = Language::English;
    Language::SetLanguage();
    EXPECT_EQ(label.text.get(), "Settings");
    EXPECT_EQ(picture.source.get(), "en");

    Language::LanguageKey = Language::Chinese;
    Language::SetLanguage();
    EXPECT_EQ(label.text.get(), "设置");
    EXPECT_EQ(label.font.get(), FontManager::FontDefault());
    EXPECT_EQ(picture.source.get(), "en") << "it has no Chinese drawing";

    // A language name that the table does not know falls back to the Japanese text.
    Localization::Initialize("Klingon");
    EXPECT_EQ(label.text.get(), "設定");
    EXPECT_EQ(Localization::GetText("noSuchKey"), "");
}

TEST(TextTable, SkipsCommentsAndKeepsEmptyTexts) {
    // The note and the blank line give no entry. In the last line the escaped \n becomes a real
    // line break, the two closing tabs each add an empty value, and the \r is dropped.
    const auto entries = Localization::parse("# note\n\nkey\ta\\nb\t\t\r\n");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_THAT(entries[0].values, ElementsAre("a\nb", "", ""));
}

TEST(TextTable, EveryShippedKeyIsUniqueAndHasAllThreeLanguages) {
    std::set<std::string> keys;
    for (const auto& entry : Localization::Data()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_EQ(entry.values.size(), Language::names.size()) << entry.key;
    }
    EXPECT_FALSE(keys.empty());
}

}  // namespace
