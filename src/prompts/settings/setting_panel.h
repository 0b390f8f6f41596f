#pragma once

#include <string>

#include "prompts/settings/setting_manager.h"
#include "shell/language.h"
#include "util/ui/animation_dialog.h"

/// The settings as they slide in over a board, with the ways out of that screen at the foot. It brings its own view.
class SettingPanel : public AnimationDialog {
public:
    explicit SettingPanel(Bindable& owner);

    /// Adds a button of the screen's own, as one that resigns or leads back to a list.
    Button& addAction(std::string name, LocalizedText caption, Action action);

    SettingManager settings{*this};
    /// Leads to the title screen.
    Button title{*this, "Title", SettingManager::Title};

private:
    Button close{*this, "closeSettings", [this] { Close(); }};
    List<Button> actions{*this, "actions"};
};
