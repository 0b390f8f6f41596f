#include "platform/android/quit_buttons.h"

#include "platform/android/user_data.h"

namespace Quill::Android {

namespace {

AlertDialog::Paramater question(const char* title, const char* message, const char* yes, const char* no) {
    using Button = AlertDialog::Paramater::Button;
    return {.title = title,
            .message = message,
            .positiveButton = Button{.text = yes, .method = "Positive"},
            .negativeButton = Button{.text = no, .method = "Negative"}};
}

Routine openAtEndOfFrame(AndroidMenu::Items items) {
    if (items.empty()) co_return;
    co_await endOfFrame();
    AndroidMenu::Open(items);
}

}  // namespace

AndroidButtonDialogQuit::AndroidButtonDialogQuit(KeyCode key)
    : AndroidButton(key),
      jp(question("確認", "アプリを終了しますか？", "はい", "いいえ")),
      us(question("Check", "App Exit?", "Yes", "No")) {
    onMessage("Positive", [](const std::string&) { Positive(); });
    onMessage("Negative", [](const std::string&) { Negative(); });
}

void AndroidButtonDialogQuit::onWake() {
    for (auto* button : {&jp.positiveButton, &jp.negativeButton, &us.positiveButton, &us.negativeButton}) {
        if (*button && !(*button)->entity) (*button)->entity = &entity();
    }
}

void AndroidButtonDialogQuit::Execute() {
    AlertDialog::Show(UserData::IsJapanese() ? jp : us);
}

void AndroidButtonMenuQuit::Execute() {
    startRoutine(openAtEndOfFrame(item));
}

}  // namespace Quill::Android
