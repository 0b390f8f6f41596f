#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "runtime/ui/property.h"

enum class Visibility { Shown, Hidden };
inline constexpr Visibility hidden = Visibility::Hidden;

/// The state of one thing on screen. It belongs to a component or to another widget, and a view finds it
/// by that path: `ui.tutorialDialog.Close`. Names are unique within their owner, and among a scene's components.
class Widget : public Bindable {
public:
    Widget(Bindable& owner, std::string name, Visibility visibility = Visibility::Shown);
    ~Widget() override;

    const std::string& name() const { return name_; }
    /// Null for a widget that belongs to a component.
    Widget* parent() const;

    /// False once it, or what it belongs to, has been removed or destroyed.
    bool attached() const;

    /// This widget's own flag; it is on screen only if those it belongs to are visible as well.
    bool visible() const { return visible_; }
    bool onScreen() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    Event<> onShown;
    Event<> onHidden;

    virtual std::string_view kind() const = 0;

    /// Takes an input event from the view.
    virtual void receive(std::string_view /*event*/, const nlohmann::json& /*value*/) {}

protected:
    friend class ListBase;

    /// Leaves the owner: the view drops the widget, and handles to it are empty.
    void detach();

private:
    Bindable* owner_;
    std::string name_;
    Property<bool> visible_;
};
