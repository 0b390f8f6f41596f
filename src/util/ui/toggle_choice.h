#pragma once

#include <string>

#include "runtime/ui/list.h"
#include "runtime/ui/widgets.h"

/// A row of toggles of which the player can have only one on. The toggles are named `name`, the row `name` + "Row".
class ToggleChoice : public List<Toggle> {
public:
    ToggleChoice(Bindable& owner, const std::string& name, int count, const Event<int>::Handler& chosen)
        : List(owner, name + "Row") {
        for (int index = 0; index < count; ++index) {
            add(name, [this, index, chosen](bool) {
                select(index);
                chosen(index);
            });
        }
    }

    /// An index outside the row leaves every toggle off.
    void select(int index) {
        for (int i = 0; i < size(); ++i) (*this)[i].on = i == index;
    }
};
