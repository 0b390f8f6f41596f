/*
 * Puts the phone's alert, menu, sharing sheet and progress dialog on one object that is kept
 * across scenes. Bridge calls reach it through a weak reference and unpack their positional
 * arguments into the dialogs. Each frame it looks for the back key and gives it to one open
 * dialog.
 */
#include "device/system_dialogs.h"

#include "device/dialogs/choice_dialog.h"
#include "device/dialogs/share_sheet.h"
#include "runtime/android_bridge.h"
#include "runtime/input.h"
#include "runtime/text_fields.h"
#include "runtime/world.h"

namespace Device {

namespace {

using AndroidBridge::Arguments;

class SystemDialogs : public Component {
public:
    void showAlert(const Arguments& arguments);
    void showMenu(const Arguments& arguments);
    void showProgress(const Arguments& arguments);
    void closeProgress(const Arguments&) { progress.hide(); }
    void share(const Arguments& arguments) { sheet.open(arguments.at(0), arguments.at(1), arguments.at(2)); }

private:
    void onUpdate() override;

    ChoiceDialog alert{*this, "phoneAlert", "phone/Alert.qml", "alertButton"};
    ChoiceDialog menu{*this, "phoneMenu", "phone/Menu.qml", "menuItem"};
    ShareSheet sheet{*this};
    // A plain dialog without a queue: a second showProgress replaces the title and message of the
    // first.
    Dialog progress{*this, "phoneProgress", "phone/Progress.qml", Layer::Phone};
    Property<std::string> progressTitle{progress, "title"};
    Label progressMessage{progress, "message"};
};

void SystemDialogs::showAlert(const Arguments& arguments) {
    constexpr std::size_t firstButton = 3, valuesPerButton = 4, buttons = 3;
    ChoiceDialog::Question question{arguments.at(0) != 0, arguments.at(1), arguments.at(2), {}};
    // Each button takes four values: text, receiver, method and value. The buttons start at 3, 7
    // and 11, so the call must bring 15 values, even for buttons whose text is empty.
    for (std::size_t at = firstButton; at < firstButton + buttons * valuesPerButton; at += valuesPerButton) {
        question.choices.push_back(
            {arguments.at(at), arguments.at(at + 1), arguments.at(at + 2), arguments.at(at + 3)});
    }
    alert.ask(std::move(question));
}

void SystemDialogs::showMenu(const Arguments& arguments) {
    // Each column is one text, split at the separator in argument 4. Split at a comma, "Yes,No"
    // gives two entries.
    const auto column = [&arguments](std::size_t index) {
        return TextFields::split(arguments.at(index).get<std::string>(), arguments.at(4).get<std::string>());
    };
    const auto texts = column(0), receivers = column(2), methods = column(3);
    ChoiceDialog::Question question;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The texts set the number of entries. Shorter columns of receivers or methods make at()
        // throw, and then no menu is shown.
        question.choices.push_back({texts[i], receivers.at(i), methods.at(i), {}});
    }
    menu.ask(std::move(question));
}

void SystemDialogs::showProgress(const Arguments& arguments) {
    progressTitle = arguments.at(1).get<std::string>();
    progressMessage.text = arguments.at(2).get<std::string>();
    progress.show();
}

// One press closes one dialog at most, with the alert before the menu and the menu before the
// sheet. An open progress dialog takes the key but stays up until closeProgress. With nothing open
// the key is left for others.
void SystemDialogs::onUpdate() {
    if (!Input::backPressed) return;
    if (alert.visible()) {
        alert.dismiss();
    } else if (menu.visible()) {
        menu.dismiss();
    } else if (sheet.visible()) {
        sheet.hide();
    } else if (!progress.visible()) {
        return;
    }
    // Cleared so that whatever looks at the key later in the frame does not act on it too.
    Input::backPressed = false;
}

}  // namespace

void installSystemDialogs() {
    auto& dialogs = World::addNamed<SystemDialogs>("SystemDialogs");
    dialogs.entity().keepAcrossScenes();
    // Turns a member function into a bridge method that does nothing once the dialogs are gone.
    const auto method = [&dialogs](void (SystemDialogs::*operation)(const Arguments&)) {
        return AndroidBridge::Method([target = Weak(&dialogs), operation](const Arguments& arguments) {
            if (target) (target.get()->*operation)(arguments);
        });
    };
    // Every constructed object gets a copy of the same methods, so all of them act on the one set
    // of dialogs.
    const auto withObjects = [](AndroidBridge::Methods methods) {
        return AndroidBridge::Class{.construct = [methods = std::move(methods)] { return methods; }};
    };

    AndroidBridge::define("com.quillbrook.utility.Dialog", withObjects({{"show", method(&SystemDialogs::showAlert)}}));
    AndroidBridge::define("com.quillbrook.utility.ProgressDialog",
                          withObjects({{"show", method(&SystemDialogs::showProgress)},
                                       {"close", method(&SystemDialogs::closeProgress)}}));
    AndroidBridge::define("com.quillbrook.utility.MenuActivity",
                          {.statics = {{"Show", method(&SystemDialogs::showMenu)}}});
    AndroidBridge::define("SocialSharing", {.statics = {{"share", method(&SystemDialogs::share)}}});
}

}  // namespace Device
