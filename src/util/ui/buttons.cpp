#include "util/ui/buttons.h"

#include "runtime/host.h"
#include "runtime/input.h"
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

ButtonRectSet::ButtonRectSet(Bindable& owner, std::string name, Action action)
    : Button(owner, std::move(name), std::move(action)) {
    onPress += [this] {
        mousePos = Input::pointer;
        awaitRelease();
    };
}

void ButtonRectSet::receive(std::string_view event, const nlohmann::json& value) {
    if (event != "click") Button::receive(event, value);
}

void ButtonRectSet::awaitRelease() {
    const auto look = [this] {
        if (!Input::pointerReleased) return awaitRelease();
        if ((Input::pointer - mousePos).length() < rangeSize) Button::receive("click", {});
    };
    watch_.stop();
    watch_ = World::callAfter(0, guarded(look));
}

void SwitchButton::OnClick() {
    status = !status;
    if (onClickEvent) onClickEvent(status);
    status ? On() : Off();
    if (onClickEventAsync) onClickEventAsync(status, guarded([this] { OnAsync(); }), guarded([this] { OffAsync(); }));
}

void OpenUrl::Open() const {
    if (!url.empty()) Host::current().openAddress(url);
}
