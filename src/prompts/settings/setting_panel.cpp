/*
 * Sets up the sliding panel, which reads the stored settings afresh at each showing, and lets a
 * screen add its own buttons to it.
 */
#include "prompts/settings/setting_panel.h"

SettingPanel::SettingPanel(Bindable& owner) : AnimationDialog(owner, "settingDialog", "dialogs/SettingPanel.qml") {
    constexpr float slideSeconds = 0.25f;
    animationTime = slideSeconds;
    // The tutorials change the mark style behind the panel's back.
    onShown += [this] { settings.showStored(); };
}

Button& SettingPanel::addAction(std::string name, LocalizedText caption, Action action) {
    Button& button = actions.add(std::move(name), std::move(action));
    button.text = caption.str();
    // The callback keeps a reference to the button but its own copy of the caption, which it
    // resolves again in the new language.
    Language::whenChanged(button, [&button, caption] { button.text = caption.str(); });
    return button;
}
