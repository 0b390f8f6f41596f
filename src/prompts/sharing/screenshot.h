#pragma once

#include <filesystem>

#include "runtime/component.h"
#include "runtime/ui/widgets.h"

/// Takes the picture that goes with a shared problem: the middle band of the screen. It draws nothing.
/// `show()` asks for a capture, and it hides itself when that has been written or has failed. A capture that failed
/// leaves no picture at all, so that the share goes without one rather than with an earlier screen.
class vGUIScreenshot : public Group {
public:
    explicit vGUIScreenshot(Component& owner);

    /// The one file that all captures share.
    static std::filesystem::path imagePath();

private:
    Routine LoadScreenshot();

    RoutineHandle capture_;
};

/// For developers: writes an area of the screen to a numbered file whenever it is enabled.
class SaveRenderTextureToPng : public Component {
public:
    /// The area, in the units of the design.
    Rect RenderTextureRef{0, 0, designSize.x, designSize.y};
    int Number = 0;

protected:
    void onEnable() override;
};
