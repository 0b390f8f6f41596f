/*
 * Checks the bridges to the phone's own dialogs, menus, addresses and keys from both ends. Some
 * tests replace the phone's class through listenTo and compare the raw arguments a bridge sends,
 * or feed it an answer. The others use the simulated phone that the fixture installs, press its
 * back key, click the widgets it shows and look at what comes back to the game.
 */
#include <gmock/gmock.h>

#include "device/device.h"
#include "platform/android/progress_dialog.h"
#include "platform/android/quit_buttons.h"
#include "platform/android/screen.h"
#include "platform/android/url_scheme.h"
#include "runtime/input.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"

namespace {

using namespace Quill::Android;
using AndroidBridge::Arguments;

class NativeDialogs : public WorldTest {
protected:
    NativeDialogs() { Device::install(); }

    /// Adds the bridge, with a phone's class that notes the arguments of `method` and gives `answer`.
    template <class Bridge>
    void listenTo(const std::string& method) {
        // The method reads the answer when it is called, so a test may change it after listenTo.
        const AndroidBridge::Methods methods{{method, [this](const Arguments& arguments) {
                                                  heard = arguments;
                                                  return answer;
                                              }}};
        // The same methods serve as the class's static ones and as those of a constructed object,
        // so either kind of call is heard. World::add comes first because the component supplies
        // the class name.
        AndroidBridge::define(World::add<Bridge>().ClassName(), {methods, [methods] { return methods; }});
    }

    static Widget& onPhone(const std::string& path) {
        return widgetAt(*World::find("SystemDialogs")->components().at(0), path);
    }

    static void pressBack() {
        // The press is only a flag; the step lets the components see it.
        Input::backPressed = true;
        step();
    }

    Arguments heard;
    std::string answer;
};

TEST_F(NativeDialogs, AnAlertSendsSixteenValuesWithItsExtrasJoined) {
    listenTo<AlertDialog>("show");
    const AlertDialog::Paramater::Button ok{"OK", &World::create("X"), "M", "v"};
    AlertDialog::Show({{.title = "T", .message = "B", .positiveButton = ok, .params = {7, nullptr, "a"}}});
    // The button takes four values, its receiver being sent by entity name, and eight empty texts
    // follow where no other button is given. The extras are joined by underscores, with nothing
    // between two of them for the null.
    EXPECT_EQ(heard, (Arguments{17301543, "T", "B", "OK", "X", "M", "v", "", "", "", "", "", "", "", "", "7__a"}));

    // A leading null adds an underscore of its own, so two precede the a, whereas a leading empty
    // text adds none.
    for (const auto& [extras, joined] : {std::pair{Arguments{nullptr, "a"}, "__a"}, {Arguments{"", "a"}, "a"}}) {
        AlertDialog::Show({{.params = extras}});
        EXPECT_EQ(heard.back(), joined);
    }
}

TEST_F(NativeDialogs, AMenuSendsItsEntriesColumnByColumn) {
    listenTo<AndroidMenu>("Show");
    using Item = AndroidMenu::Item;
    AndroidMenu::Open({Item{"a"}, std::nullopt, Item{"b", R::drawable::ic_dialog_alert, &World::create("X"), "M"}});
    // An argument is one column over both entries. The nullopt is skipped without a gap, but an
    // unset field keeps its empty place, so the first entry's missing icon gives "_17301543".
    EXPECT_EQ(heard, (Arguments{"a_b", "_17301543", "_X", "_M", "_"}));
}

TEST_F(NativeDialogs, OnlyTheSuffixOfAnAddressIsEscaped) {
    listenTo<UrlScheme>("open");
    UrlScheme::Open("app://x#", "a b#c&d=歩");
    // The # in the address stays, while the one in the suffix becomes %23. The & and = are kept,
    // and the last character is escaped as its three UTF-8 bytes.
    EXPECT_EQ(heard, (Arguments{"app://x#a%20b%23c&d=%E6%AD%A9", "", ""}));
}

TEST_F(NativeDialogs, AScreenSizeNeedsTwoNumbers) {
    listenTo<Screen>("getFullScreenSize");
    answer = "1080_1920";
    EXPECT_EQ(Screen::Size(), (Quill::Point{1080, 1920}));
    // The last text shows that a number must fill its whole part: 19x is not read as 19.
    for (const char* faulty : {"", "1080", "a_b", "1080_19x"}) {
        answer = faulty;
        EXPECT_EQ(Screen::Size(), Quill::Point::Zero) << faulty;
    }
}

TEST_F(NativeDialogs, TheProgressDialogNeedsItsBridgeAndOutlastsTheBackKey) {
    ProgressDialog::Show({});
    EXPECT_FALSE(ProgressDialog::IsShow);
    World::add<ProgressDialog>();
    ProgressDialog::Show({});
    pressBack();
    EXPECT_TRUE(onPhone("phoneProgress").visible());
    ProgressDialog::Close();
    EXPECT_FALSE(onPhone("phoneProgress").visible());
    EXPECT_FALSE(ProgressDialog::IsShow);
}

struct CountingButton : AndroidButton {
    void Execute() override { ++presses; }
    int presses = 0;
};

TEST_F(NativeDialogs, AKeyActsOnceASecondAndAtOnceAfterAResume) {
    auto& button = World::add<CountingButton>();
    pressBack();
    wait(0.5);
    pressBack();
    EXPECT_EQ(button.presses, 1);
    // A pause and resume lift the waiting time, so the next press counts although no second has
    // passed.
    World::pause();
    World::resume();
    pressBack();
    // A forced press within the second is held back, not lost: the count is still 2 after 0.9
    // seconds and 3 after 1.1.
    button.ForceExecute();
    wait(0.9);
    EXPECT_EQ(button.presses, 2);
    wait(0.2);
    EXPECT_EQ(button.presses, 3);
}

TEST_F(NativeDialogs, TheQuitQuestionIsDismissedByTheBackKeyAndAnsweredByMessage) {
    Settings::apply({{"device", {{"country", "JP"}}}});
    World::add<AlertDialog>();
    World::add<AndroidButtonDialogQuit>();
    for (const bool shown : {true, false, true}) {
        // Longer than the second in which a repeated key is ignored; otherwise the second press
        // could not dismiss the question.
        wait(1.1);
        pressBack();
        EXPECT_EQ(onPhone("phoneAlert").visible(), shown);
    }
    auto& yes = dynamic_cast<Button&>(*onPhone("phoneAlert.choices").widgets().at(0));
    EXPECT_EQ(yes.text.get(), "はい");
    click(yes);
    // The click is answered by message, which needs a step to arrive.
    step();
    EXPECT_TRUE(World::quitRequested());
}

TEST_F(NativeDialogs, AChosenMenuEntryReachesItsReceiver) {
    World::add<AndroidMenu>();
    auto& button = World::add<AndroidButtonMenuQuit>();
    bool chosen = false;
    button.onMessage("Choose", [&](const std::string&) { chosen = true; });
    // The blank entry gets no choice on the phone, so the first widget below already belongs to b.
    button.item = {AndroidMenu::Item{}, AndroidMenu::Item{"b", R::drawable::none, &button.entity(), "Choose"}};
    pressBack();
    click(*onPhone("phoneMenu.choices").widgets().at(0));
    step();
    EXPECT_TRUE(chosen);
}

}  // namespace
