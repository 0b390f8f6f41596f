#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/android/android_base.h"
#include "platform/android/drawable.h"

namespace Quill::Android {

/// The phone's alert, with up to three buttons.
class AlertDialog : public AndroidBase<AlertDialog> {
public:
    struct Paramater {
        /// A press sends the message `method` with `value` to `entity`.
        struct Button {
            std::string text = {};
            Weak<Entity> entity = {};
            std::string method = {};
            std::string value = {};
        };

        R::drawable icon = R::drawable::ic_dialog_alert;
        std::string title = {};
        std::string message = {};
        std::optional<Button> positiveButton = {};
        std::optional<Button> neutralButton = {};
        std::optional<Button> negativeButton = {};
        /// Extra values for the phone; null is a missing one.
        std::vector<AndroidBridge::Value> params = {};
    };

    static void Show(const std::optional<Paramater>& paramater);
    static void Show(R::drawable icon, std::string title, std::string message, Paramater::Button positive,
                     Paramater::Button neutral, Paramater::Button negative,
                     std::vector<AndroidBridge::Value> params = {});

    /// The icon, the title, the message, and for each button its text, receiver, method and value.
    static AndroidBridge::Arguments contentsOf(const Paramater& paramater);
    /// Extra values as the one text that the phone's classes take.
    static std::string joinExtras(const std::vector<AndroidBridge::Value>& values);

    std::string ClassName() const override { return "com.quillbrook.utility.Dialog"; }
};

}  // namespace Quill::Android
