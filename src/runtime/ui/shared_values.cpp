/*
 * Holds two process-wide sets of named values, each made on first use.
 */
#include "runtime/ui/shared_values.h"

SharedValues& SharedValues::texts() {
    static SharedValues values;
    return values;
}

SharedValues& SharedValues::app() {
    static SharedValues values;
    return values;
}

void SharedValues::set(const std::string& name, nlohmann::json value) {
    nlohmann::json& slot = values_[name];
    // A new name starts as null, so setting it to null adds the entry without raising the
    // revision.
    if (slot == value) return;
    slot = std::move(value);
    touch();
}
