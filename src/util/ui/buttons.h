#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/routine.h"
#include "runtime/ui/widgets.h"

/// The highlight of a row of options. Declare it after its buttons.
class ButtonCover {
public:
    ButtonCover(std::initializer_list<Button*> row) : buttons(row) {}

    /// An index outside the row leaves every button unselected.
    void Select(int selectIndex);

    std::vector<Button*> buttons;
};

/// A button that repeats while it is held. Its release still gives the ordinary click.
class ButtonExtention : public Button {
public:
    static constexpr double firstLongPressIntervalSeconds = 0.5;
    static constexpr double longPressIntervalSeconds = 0.1;

    ButtonExtention(Bindable& owner, std::string name, Action click = {}, Action longPress = {});

    /// First raised when both intervals have passed.
    Event<> onLongPress;
    /// Clearing it ends the repeats until the button is released.
    bool isEnabledLongPress = true;

private:
    void repeatAfter(double delaySeconds);

    RoutineHandle repeat_;
};

/// A button that cannot be used for a while each time it comes on screen.
class DelayedActiveButton : public Button {
public:
    DelayedActiveButton(Bindable& owner, std::string name, Action action = {}, double delaySeconds = 2);

    double activateTime;

private:
    void SetIntaractableButtonRoutine();

    RoutineHandle activation_;
};

/// A button that is clicked when the pointer is released near where it went down, on the button or not.
class ButtonRectSet : public Button {
public:
    ButtonRectSet(Bindable& owner, std::string name, Action action = {});
    void receive(std::string_view event, const nlohmann::json& value) override;

    float rangeSize = 40;

private:
    void awaitRelease();

    Vec2 mousePos;
    RoutineHandle watch_;
};

/// A button that flips between on and off, for derived buttons to draw.
class SwitchButton : public Button {
public:
    /// Gets the new status, and what to call once its work has ended with the switch on, or off.
    using AsyncHandler = std::function<void(bool status, Action on, Action off)>;

    SwitchButton(Bindable& owner, std::string name) : Button(owner, std::move(name), [this] { OnClick(); }) {}

    bool Status() const { return status; }
    void SetOnClickEvent(std::function<void(bool)> event) { onClickEvent = std::move(event); }
    void SetOnClickEventAsync(AsyncHandler event) { onClickEventAsync = std::move(event); }
    void OnClick();

protected:
    virtual void On() {}
    virtual void Off() {}
    virtual void OnAsync() {}
    virtual void OffAsync() {}

private:
    Property<bool> status{*this, "status"};
    std::function<void(bool)> onClickEvent;
    AsyncHandler onClickEventAsync;
};

/// A button that opens a web address, if it has one.
class OpenUrl : public Button {
public:
    OpenUrl(Bindable& owner, std::string name, std::string address)
        : Button(owner, std::move(name), [this] { Open(); }), url(std::move(address)) {}

    void Open() const;

    std::string url;
};
