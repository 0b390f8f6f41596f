/*
 * Builds numbered form fields, and makes and starts requests in one step, with a test of the user
 * id in front where one is needed.
 */
#include "server/requests/typed_operation.h"

#include "server/requests/json_manager.h"
#include "server/wire/post.h"

namespace Quill::WebService {

Wire::Pairs numberedInts(std::span<const Wire::Number> values) {
    Wire::Pairs pairs;
    // The first value takes the first name of the table, so there must be no more values than
    // names.
    for (std::size_t i = 0; i < values.size(); ++i) pairs.emplace_back(Post::numberedInts.at(i), values[i]);
    return pairs;
}

Request send(const std::string& url, const Wire::Pairs& pairs, Callbacks callbacks) {
    Request request = JsonManager::Create(url, std::move(callbacks), pairs);
    // Null without a manager or an address; then the callbacks given here do not run.
    if (request) request->Start();
    return request;
}

Request sendAsUser(const std::string& generateId, const std::string& url, const Wire::Pairs& pairs,
                   Callbacks callbacks) {
    if (!generateId.empty()) return send(url, pairs, std::move(callbacks));
    if (callbacks.failure) callbacks.failure(nullptr);
    if (callbacks.finally) callbacks.finally(nullptr);
    return nullptr;
}

}  // namespace Quill::WebService
