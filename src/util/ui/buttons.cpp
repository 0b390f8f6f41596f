#include "util/ui/buttons.h"

#include "runtime/world.h"

void ButtonCover::Select(int selectIndex) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->selected = i == selectIndex;
}

ButtonExtention::ButtonExtention(Bindable& owner, std::string name, Action click, Action longPress)
    : Button(owner, std::move(name), std::move(click)) {
    onLongPress += std::move(longPress);
    onPress += [this] { repeatAfter(firstLongPressIntervalSeconds + longPressIntervalSeconds); };
    onRelease += [this] {
        repeat_.stop();
        isEnabledLongPress = true;
    };
}

void ButtonExtention::repeatAfter(double delaySeconds) {
    const auto repeat = [this] {
        // A button that was hidden under the finger may never hear of the release.
        if (!usable() || !isEnabledLongPress) return;
        repeatAfter(longPressIntervalSeconds);
        onLongPress();
    };
    repeat_.stop();
    repeat_ = World::callAfter(delaySeconds, guarded(repeat));
}

DelayedActiveButton::DelayedActiveButton(Bindable& owner, std::string name, Action action, double delaySeconds)
    : Button(owner, std::move(name), std::move(action)), activateTime(delaySeconds) {
    for (Widget* widget = this; widget; widget = widget->parent()) {
        widget->onShown += guarded([this] { SetIntaractableButtonRoutine(); });
    }
    SetIntaractableButtonRoutine();
}

void DelayedActiveButton::SetIntaractableButtonRoutine() {
    enabled = false;
    activation_.stop();
    activation_ = World::callAfter(activateTime, guarded([this] { enabled = true; }));
}
