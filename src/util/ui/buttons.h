#pragma once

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
