/*
 * Lets an object publish named values that convert to JSON. Each property enters itself in its
 * owner's list when made and leaves it when destroyed, and a changed value raises the owner's
 * revision.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/geometry.h"
#include "runtime/ui/bindable.h"

class PropertyBase {
public:
    PropertyBase(Bindable& owner, std::string name) : owner_(owner), name_(std::move(name)) {
        owner_.properties_.push_back(this);
    }
    // The owner's list holds this object's address, which a copy would not have entered there.
    PropertyBase(const PropertyBase&) = delete;
    // A property that is a member of its owner is destroyed before the owner's `Bindable` base, so
    // the list still exists here.
    virtual ~PropertyBase() { std::erase(owner_.properties_, this); }

    const std::string& name() const { return name_; }
    virtual nlohmann::json toJson() const = 0;

protected:
    void changed() { owner_.touch(); }

private:
    Bindable& owner_;
    std::string name_;
};

/// A value that views can read by name. `T` is anything comparable that converts to JSON.
template <class T>
class Property final : public PropertyBase {
public:
    Property(Bindable& owner, std::string name, T value = {})
        : PropertyBase(owner, std::move(name)), value_(std::move(value)) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

    void operator=(T value) {
        // An equal value leaves the revision alone, so views have nothing to redraw. NaN never
        // equals itself and would count as a change each time.
        if (value == value_) return;
        value_ = std::move(value);
        changed();
    }
    // Passes on the value alone; the owner and name stay. The implicit assignment would be
    // deleted, as the base holds a reference.
    void operator=(const Property& other) { *this = other.get(); }

    nlohmann::json toJson() const override { return value_; }

private:
    T value_;
};

inline void to_json(nlohmann::json& json, Vec2 point) {
    json = {{"x", point.x}, {"y", point.y}};
}

/// Views get a colour as `#aarrggbb`.
void to_json(nlohmann::json& json, Color color);
