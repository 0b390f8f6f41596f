#pragma once

#include <optional>
#include <string>
#include <utility>

#include "runtime/settings.h"

/// A text that reads as an entry of the app's settings until another is assigned.
class SettingText {
public:
    explicit SettingText(const char* path) : path_(path) {}

    std::string get() const { return assigned_ ? *assigned_ : Settings::text(path_); }
    operator std::string() const { return get(); }
    void operator=(std::string text) { assigned_ = std::move(text); }

private:
    const char* path_;
    std::optional<std::string> assigned_;
};
