#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/entity.h"

namespace Quill {

/// A stored message to a scene object. Without a target or a method name, calling it does nothing.
struct CallMethod {
    Weak<Entity> target = {};
    std::string methodName = {};
    std::string stringParam = {};

    void Set(Entity* receiver, std::string method, std::string argument) {
        *this = {receiver, std::move(method), std::move(argument)};
    }

    void Call() const { Call(stringParam); }

    /// Messages carry text, so any other value goes as its JSON.
    void Call(const nlohmann::json& value) const {
        if (!target || methodName.empty()) return;
        target->sendMessage(methodName, value.is_string() ? value.get<std::string>() : value.dump());
    }
};

}  // namespace Quill
