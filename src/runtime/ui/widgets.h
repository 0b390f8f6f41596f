#pragma once

#include <string>
#include <vector>

#include "runtime/routine.h"
#include "runtime/ui/widget.h"

/// A name scope that draws nothing, and so needs no binding of its own.
class Group : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "group"; }
};

/// Something that is shown or hidden, with all that belongs to it.
class Panel : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "panel"; }
};

class Label : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "label"; }

    Property<std::string> text{*this, "text"};
    /// A font family in place of the theme's; empty for none.
    Property<std::string> font{*this, "font"};
};

class Picture : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "picture"; }

    /// The name of a drawing in `assets/art/`, without `.svg`, or the absolute path of an image; empty for none.
    Property<std::string> source{*this, "source"};
};

class Gauge : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "gauge"; }

    float fill() const { return fill_; }
    /// Clamped to 0 to 1.
    void setFill(float fill);

private:
    Property<float> fill_{*this, "fill"};
};

/// Base of the widgets that take input. One that is disabled or hidden ignores it.
class Control : public Widget {
public:
    using Widget::Widget;

    Property<bool> enabled{*this, "enabled", true};

    /// Raised when the player works any button, toggle or drop-down list that is not `silent`: the press sound.
    static inline Event<> onAnyUsed;
    bool silent = false;

protected:
    bool usable() const;
    void announceUse() const;
};

class Button : public Control {
public:
    Button(Bindable& owner, std::string name, Action action = {}, Visibility visibility = Visibility::Shown);
    std::string_view kind() const override { return "button"; }
    void receive(std::string_view event, const nlohmann::json& value) override;

    /// Replaces the view's own caption when it is not empty.
    Property<std::string> text{*this, "text"};
    /// The chosen one of a row of tabs or options.
    Property<bool> selected{*this, "selected"};

    Event<> onPress;
    /// The press has ended, with or without a click; it comes before the click.
    Event<> onRelease;
    Event<> onClick;

    bool held() const { return held_; }

private:
    bool held_ = false;
};

/// For this and the next two: `onChange` reports only what the player does, never what the code sets.
class Toggle : public Control {
public:
    Toggle(Bindable& owner, std::string name, Event<bool>::Handler changed = {});
    std::string_view kind() const override { return "toggle"; }
    void receive(std::string_view event, const nlohmann::json& value) override;

    Property<bool> on{*this, "on"};
    Event<bool> onChange;
};

class DropDown : public Control {
public:
    DropDown(Bindable& owner, std::string name, Event<int>::Handler changed = {});
    std::string_view kind() const override { return "dropdown"; }
    void receive(std::string_view event, const nlohmann::json& value) override;

    Property<std::vector<std::string>> options{*this, "options"};
    Property<int> value{*this, "value"};
    Event<int> onChange;
};

class TextField : public Control {
public:
    TextField(Bindable& owner, std::string name, int maxLength = 0);
    std::string_view kind() const override { return "input"; }
    void receive(std::string_view event, const nlohmann::json& value) override;

    Property<std::string> text{*this, "text"};
    /// In UTF-16 units; 0 for no limit.
    Property<int> maxLength;

    Event<const std::string&> onChange;
    /// The player pressed return or left the field.
    Event<const std::string&> onEndEdit;
};

/// Plays named animations. The view draws them; their timing, and so the end event, is kept here.
class Animator : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "animator"; }

    /// Starts over. The `finished` of an animation that is replaced or stopped is not called.
    void play(std::string clip, float duration, Action finished = {});
    void stop();

    const std::string& clip() const { return clip_; }
    bool playing() const { return playing_; }

private:
    Property<std::string> clip_{*this, "clip"};
    Property<float> duration_{*this, "duration"};
    Property<bool> playing_{*this, "playing"};
    /// Counts the starts, so that a view sees the same clip begin again.
    Property<int> run_{*this, "run"};
    RoutineHandle end_;
};
