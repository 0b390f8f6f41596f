#pragma once

#include "prompts/feedback/feed_back_manager.h"
#include "prompts/settings/setting_manager.h"
#include "runtime/component.h"

/// The scene `Setting`: the settings, and the way to the feedback form.
class SettingScreen : public Component {
protected:
    void onStart() override;

private:
    /// Closes the form if it is open, and otherwise leaves for the title.
    void goBack();

    SettingManager settings{*this};
    FeedBackManager feedback{*this};
    Button feedbackButton{*this, "openFeedback", [this] { feedback.show(); }};
    Button back{*this, "ReturnTitle", [this] { goBack(); }};
};
