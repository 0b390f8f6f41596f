#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/ui/dialog.h"

/// A panel that slides in and out, as the settings of the board screens do. It is visible from the start of
/// opening to the end of closing, and its view places it by `position`.
class AnimationDialog : public Overlay {
public:
    static constexpr float closePosi = 0;
    static constexpr float openPosi = 1;

    AnimationDialog(Bindable& owner, std::string name, std::string view = {}, Layer layer = Layer::Sheet);

    /// Both are ignored while a slide runs.
    void Open();
    void Close();

    /// Changes when a slide ends.
    bool open() const { return open_; }
    bool animating() const { return animating_; }

    /// Lets the back key close the panel, and open it unless `mayOpen` answers false. Call it when the screen starts.
    void toggleOnBackKey(std::function<bool()> mayOpen = {});

    /// Runs evenly between `closePosi` and `openPosi`.
    Property<float> position{*this, "position", closePosi};
    float animationTime = 0.5f;
    /// When false, the panel jumps.
    bool animationActive = true;
    /// Widgets outside the panel that are shown and hidden with it.
    std::vector<Weak<Widget>> openActiveObjes;

private:
    void slide(bool opening);
    void AnimationMove(bool opening, int framesDone);
    void arrive(bool opened);
    void setShown(bool shown);

    bool open_ = false;
    bool animating_ = false;
};
