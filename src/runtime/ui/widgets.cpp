/*
 * Turns the input events that views send by name into state changes and typed events, and times
 * animations. A control checks `usable` before it acts, then updates its properties before it
 * raises its change event, so that handlers read the new state.
 */
#include "runtime/ui/widgets.h"

#include <algorithm>

#include "runtime/utf8.h"
#include "runtime/world.h"

void Gauge::setFill(float fill) {
    // NaN is caught first because `clamp` would let it through.
    fill_ = std::isnan(fill) ? 0.f : std::clamp(fill, 0.f, 1.f);
}

bool Control::usable() const {
    return enabled && onScreen();
}

void Control::announceUse() const {
    if (!silent) onAnyUsed();
}

Button::Button(Bindable& owner, std::string name, Action action, Visibility visibility)
    : Control(owner, std::move(name), visibility) {
    onClick += std::move(action);
}

void Button::receive(std::string_view event, const nlohmann::json&) {
    if (event == "release") {
        // Does not ask `usable`, so a button disabled while held still reports its release.
        // Clearing the flag as it is read gives one release for each press.
        if (std::exchange(held_, false)) onRelease();
    } else if (event == "press" && usable()) {
        held_ = true;
        onPress();
    } else if (event == "click" && usable()) {
        announceUse();
        onClick();
    }
}

Toggle::Toggle(Bindable& owner, std::string name, Event<bool>::Handler changed) : Control(owner, std::move(name)) {
    onChange += std::move(changed);
}

void Toggle::receive(std::string_view event, const nlohmann::json&) {
    if (event != "click" || !usable()) return;
    announceUse();
    on = !on;
    onChange(on);
}

DropDown::DropDown(Bindable& owner, std::string name, Event<int>::Handler changed) : Control(owner, std::move(name)) {
    onChange += std::move(changed);
}

void DropDown::receive(std::string_view event, const nlohmann::json& chosen) {
    if (!usable()) return;
    // Only the click is announced; the choice that follows is not.
    if (event == "click") announceUse();
    if (event != "choose" || !chosen.is_number()) return;
    const int index = chosen.get<int>();
    // With three options, 0 to 2 pass. Choosing the current one again reports nothing.
    if (index < 0 || index >= std::ssize(options.get()) || index == value) return;
    value = index;
    onChange(index);
}

TextField::TextField(Bindable& owner, std::string name, int limit)
    : Control(owner, std::move(name)), maxLength(*this, "maxLength", limit) {}

void TextField::receive(std::string_view event, const nlohmann::json& typed) {
    if (!usable()) return;
    if (event == "edit" && typed.is_string()) {
        const auto& whole = typed.get_ref<const std::string&>();
        // The limit is applied here whatever the view sends, and never splits a character.
        text = maxLength > 0 ? Utf8::left(whole, maxLength) : whole;
        // Handlers get a copy, so one that sets `text` does not alter the string it was given.
        onChange(std::string(text));
    } else if (event == "endEdit") {
        onEndEdit(std::string(text));
    }
}

void Animator::play(std::string clip, float duration, Action finished) {
    // Cancels the pending end of the animation being replaced, so its `finished` is not called.
    stop();
    clip_ = std::move(clip);
    duration_ = duration;
    playing_ = true;
    // Playing the same clip for the same duration leaves those properties equal; this one still
    // changes.
    run_ = run_ + 1;
    end_ = World::callAfter(duration, guarded([this, finished = std::move(finished)] {
                                // Cleared before the callback, which may start the next animation
                                // and set it again.
                                playing_ = false;
                                if (finished) finished();
                            }));
}

void Animator::stop() {
    end_.stop();
    playing_ = false;
}
