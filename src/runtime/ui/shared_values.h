#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/ui/bindable.h"

/// Named values that every view can read. A name must be set before the first view that uses it is loaded.
class SharedValues : public Bindable {
public:
    /// The captions in the current language: `texts.close` in QML.
    static SharedValues& texts();
    /// Facts about the run: `app.language`, `app.komaLanguage`, `app.debug`.
    static SharedValues& app();

    void set(const std::string& name, nlohmann::json value);
    const std::map<std::string, nlohmann::json>& values() const { return values_; }

private:
    std::map<std::string, nlohmann::json> values_;
};
