#pragma once

#include <optional>
#include <string>

#include "runtime/singleton.h"
#include "server/requests/json_operation.h"

namespace Quill {

/// Makes the requests of the older layer and hosts their polling. Every scene has one.
class JsonManager : public Singleton<JsonManager> {
public:
    /// A request that has not been started. Null, and no callback ever runs, without a manager or an address.
    static Request Create(const std::string& url, Callbacks callbacks = {}, const Wire::Pairs& pairs = {},
                          std::optional<float> timeLimit = {});

    Request Connect(const std::string& url, Callbacks callbacks = {}, const Wire::Pairs& pairs = {},
                    std::optional<float> timeLimit = {});
};

}  // namespace Quill
