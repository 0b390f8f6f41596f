#include "server/services/history.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "runtime/utf8.h"
#include "server/requests/json_manager.h"
#include "server/services/service.h"
#include "server/wire/record.h"
#include "server/wire/secret_refusal.h"
#include "server/wire/url.h"
#include "shell/handover.h"

namespace {

using Quill::WebService::CommonHistory;
using Quill::WebService::Service;

/// A refusal is shown to the player as it came; a longer one is cut.
constexpr std::size_t refusalLengthMax = 200;

CommonHistory eventOf(History::Type type, const History::Numbers& numbers, Wire::Text string02, Wire::Text string03) {
    CommonHistory event{static_cast<int>(type), Utility::GenerateId(), std::move(string02), std::move(string03), {}};
    std::ranges::copy(numbers, event.ints.begin());
    event.ints.back() = Utility::VersionCode();
    return event;
}

/// The older layer's test of a good reply. A status other than success comes with the server's reason as plain text.
History::FeedbackReply judge(const Http::Transfer& transfer) {
    if (transfer.error.empty()) return {.accepted = Wire::looksLikeObject(transfer.text), .refusal = {}, .failure = {}};
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto first = std::ranges::find_if_not(transfer.text, blank);
    const auto last = std::ranges::find_if_not(transfer.text.rbegin(), transfer.text.rend(), blank).base();
    const std::string reason = first < last ? std::string(first, last) : "";
    const Wire::Failure failure = Wire::failureOf(transfer);
    Wire::SecretRefusal::hear(transfer, failure);
    return {.accepted = false, .refusal = Utf8::left(reason, refusalLengthMax), .failure = failure};
}

/// Waits for the answer itself: the request layer hands its callbacks no reply text, and only the text tells a refusal
/// from a lost connection.
Routine hear(std::shared_ptr<const Http::Transfer> transfer, std::function<void(const History::FeedbackReply&)> heard) {
    while (!transfer->done) co_await nextFrame();
    if (heard) heard(judge(*transfer));
}

}  // namespace

void History::send(Type type, const Numbers& numbers, Wire::Text string02, Wire::Text string03,
                   Quill::Callbacks callbacks) {
    if (GameHandover::DataNotSend) return;
    Service::InsertCommonHistory(eventOf(type, numbers, std::move(string02), std::move(string03)),
                                 std::move(callbacks));
}

RoutineHandle History::sendFeedback(const std::string& text, std::function<void(const FeedbackReply&)> heard) {
    Quill::JsonManager* host = Quill::JsonManager::Instance();
    if (!host) {
        if (heard) heard({});
        return {};
    }
    const CommonHistory event = eventOf(Type::Feedback, {}, std::nullopt, text);
    const auto transfer = Wire::send(Url::InsertCommonHistory, Wire::toForm(Service::CommonHistoryPairs(event)));
    return host->startRoutine(hear(transfer, std::move(heard)));
}
