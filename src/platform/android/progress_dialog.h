#pragma once

#include <string>

#include "platform/android/android_base.h"
#include "platform/android/drawable.h"

namespace Quill::Android {

/// The phone's busy notice. It stays until it is closed.
class ProgressDialog : public AndroidBase<ProgressDialog> {
public:
    struct Paramater {
        R::drawable icon = R::drawable::ic_dialog_alert;
        std::string title = {};
        std::string message = {};
    };

    /// Follows the calls that reached the phone, whether or not they succeeded there.
    static inline bool IsShow = false;

    static void Show(const Paramater& paramater) { Show(paramater.icon, paramater.title, paramater.message); }

    static void Show(R::drawable icon, const std::string& title, const std::string& message) {
        if (!ExistAndroidJavaObject()) return;
        Call("show", static_cast<int>(icon), title, message);
        IsShow = true;
    }

    static void Close() {
        if (!ExistAndroidJavaObject()) return;
        Call("close");
        IsShow = false;
    }

    std::string ClassName() const override { return "com.quillbrook.utility.ProgressDialog"; }
};

}  // namespace Quill::Android
