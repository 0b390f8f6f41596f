/*
 * Lets a test reach widgets by a dotted path and read their text or properties. textAt and
 * propertyAt both go through widgetAt, so a path that leads nowhere throws in all three.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/ui/widgets.h"

/// The widget that a view would reach by `path`, as "dialog.Close". A number picks a row of a list.
template <class T = Widget>
T& widgetAt(const Bindable& owner, const std::string& path) {
    const auto dot = path.find('.');
    const std::string step = path.substr(0, dot);
    int index = 0;
    for (Widget* widget : owner.widgets()) {
        // The index counts the widgets passed over, so "rows.2" is the third widget of rows,
        // unless an earlier one is named "2".
        if (widget->name() != step && std::to_string(index++) != step) continue;
        // The reference cast throws std::bad_cast when the last widget is no T.
        return dot == std::string::npos ? dynamic_cast<T&>(*widget) : widgetAt<T>(*widget, path.substr(dot + 1));
    }
    throw std::out_of_range("no widget " + path);
}

inline std::string textAt(const Bindable& owner, const std::string& path) {
    return widgetAt<Label>(owner, path).text;
}

inline nlohmann::json propertyAt(const Bindable& owner, const std::string& path, std::string_view name) {
    for (const PropertyBase* property : widgetAt(owner, path).properties()) {
        if (property->name() == name) return property->toJson();
    }
    // Null, not an exception, for a name that no property has.
    return {};
}
