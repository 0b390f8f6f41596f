/*
 * Builds requests of the older layer and gives them their first callbacks, but leaves starting
 * them to the caller. The static entry finds the manager and forwards to the member one.
 */
#include "server/requests/json_manager.h"

#include <utility>

namespace Quill {

Request JsonManager::Create(const std::string& url, Callbacks callbacks, const Wire::Pairs& pairs,
                            std::optional<float> timeLimit) {
    if (JsonManager* manager = Instance()) return manager->Connect(url, std::move(callbacks), pairs, timeLimit);
    Debug::Log("JsonManagerが見つかりませんでした。");
    return nullptr;
}

Request JsonManager::Connect(const std::string& url, Callbacks callbacks, const Wire::Pairs& pairs,
                             std::optional<float> timeLimit) {
    if (url.empty()) {
        Debug::Log("urlが設定されていません。");
        return nullptr;
    }
    // The manager passes itself as the component on which `Start` will run the polling.
    auto request = std::make_shared<JsonOperation>(*this, url, timeLimit, pairs);
    request->AddSuccess(std::move(callbacks.success));
    request->AddFailure(std::move(callbacks.failure));
    request->AddFinally(std::move(callbacks.finally));
    return request;
}

}  // namespace Quill
