#pragma once

#include "prompts/feedback/feed_back_manager.h"
#include "prompts/settings/setting_manager.h"
#include "runtime/component.h"

/// The scene `Setting`: the settings, and the way to the feedback form.
class SettingScreen : public Component {
    SettingManager settings{*this};
    FeedBackManager feedback{*this};
    Button feedbackButton{*this, "openFeedback", [this] { feedback.show(); }};
};
