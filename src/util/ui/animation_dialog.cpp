#include "util/ui/animation_dialog.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"
#include "util/escape_manager.h"

AnimationDialog::AnimationDialog(Bindable& owner, std::string name, std::string view, Layer layer)
    : Overlay(owner, std::move(name), std::move(view), layer) {}

void AnimationDialog::Open() {
    if (animating_) return;
    setShown(true);
    slide(true);
}

void AnimationDialog::Close() {
    if (!animating_) slide(false);
}

void AnimationDialog::toggleOnBackKey(std::function<bool()> mayOpen) {
    EscapeManager::add(*this, [this, mayOpen = std::move(mayOpen)] {
        if (open_) {
            Close();
        } else if (!mayOpen || mayOpen()) {
            Open();
        }
    });
}

void AnimationDialog::slide(bool opening) {
    if (!animationActive || opening == open_) return arrive(opening);
    animating_ = true;
    AnimationMove(opening, 0);
}

void AnimationDialog::AnimationMove(bool opening, int framesDone) {
    const float frames = animationTime * Time::framesPerSecond;
    if (static_cast<float>(framesDone) >= frames) return arrive(opening);
    const float progress = std::min(static_cast<float>(framesDone + 1) / frames, 1.f);
    position = std::lerp(closePosi, openPosi, opening ? progress : 1 - progress);
    World::callAfter(0, guarded([=, this] { AnimationMove(opening, framesDone + 1); }));
}

void AnimationDialog::arrive(bool opened) {
    position = opened ? openPosi : closePosi;
    animating_ = false;
    open_ = opened;
    if (!opened) setShown(false);
}

void AnimationDialog::setShown(bool shown) {
    for (Widget* widget : openActiveObjes) {
        if (widget) widget->setVisible(shown);
    }
    setVisible(shown);
}
