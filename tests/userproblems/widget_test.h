/*
 * Looks up an owner's widgets by name and drives them by clicks and messages, so a test needs no
 * pointers to them.
 */
#pragma once

#include <stdexcept>

#include "runtime/ui/widgets.h"
#include "tests/support/world_test.h"

/// Works widgets by their names, as a view does.
class WidgetTest : public WorldTest {
protected:
    template <class T = Button>
    static T& find(const Bindable& owner, std::string_view name) {
        // The first widget of the name decides: if it is not a T, the cast throws std::bad_cast
        // and the search does not go on.
        for (Widget* widget : owner.widgets()) {
            if (widget->name() == name) return dynamic_cast<T&>(*widget);
        }
        throw std::out_of_range("no widget is named " + std::string(name));
    }

    static void tap(const Bindable& owner, std::string_view name) { click(find(owner, name)); }
    static void type(const Bindable& owner, std::string_view name, const std::string& text) {
        find<TextField>(owner, name).receive("edit", text);
    }
};
