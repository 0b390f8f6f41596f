#pragma once

#include "runtime/ui/widgets.h"

/// The poster's comment, which runs from right to left through a window, over and over.
class ScrollingComment : public Panel {
public:
    explicit ScrollingComment(Bindable& owner) : Panel(owner, "timeParent") {}

    void setText(const std::string& comment);
    /// One frame of its way.
    void MoveComment();

private:
    /// In the units of the design; the speed is per sixtieth of a second.
    static constexpr float commentSpeed = 1;
    Property<float> windowWidth{*this, "windowWidth", 220};
    Property<float> fontSize{*this, "fontSize", 16};

    /// Puts it just outside the window's right edge.
    void SetupMoveComment() { textLeft = windowWidth; }

    float textWidth = 0;
    Property<float> textLeft{*this, "textLeft"};
    Label timeText{*this, "timeText"};
};
