#pragma once

#include <string>

#include "platform/android/android_base.h"
#include "util/point.h"

namespace Quill::Android {

/// The modes of the system bars, in the app's own numbering.
enum class View {
    SYSTEM_UI_FLAG_VISIBLE,
    SYSTEM_UI_FLAG_LOW_PROFILE,
    SYSTEM_UI_FLAG_HIDE_NAVIGATION,
    SYSTEM_UI_FLAG_FULLSCREEN,
    SYSTEM_UI_FLAG_LAYOUT_STABLE,
    SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION,
    SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN,
};

class Screen : public AndroidBase<Screen> {
public:
    /// The whole screen in pixels, system bars included; (0, 0) when the phone does not tell.
    static Point Size();
    static void SetSystemUiVisibility(View view) { CallStatic("setSystemUiVisibility", static_cast<int>(view)); }

    std::string ClassName() const override { return "com.quillbrook.utility.Screen"; }
};

}  // namespace Quill::Android
