#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/event.h"
#include "server/requests/json_thread.h"
#include "server/wire/own_storage.h"
#include "server/wire/pairs.h"
#include "server/wire/record.h"

namespace QB::Json {

/// Base of the newer layer's replies. A reply is good when `eof` is set and `error` is empty.
struct JsonBase {
    bool eof = false;
    std::string error, serverDateTime;
    WIRE_FIELDS(eof, error, serverDateTime)
};

/// Base of the replies that carry a list. A list that the reply lacks is empty.
struct ResultJson : JsonBase {
    int result = 0;
    WIRE_FIELDS_WITH(JsonBase, result)
};

enum class JsonConnectionStatus {
    Connecting,
    Success,
    Failure,
    Error,
    WWWError,
    JsonLack,
    JsonDeserializationFailure,
    TimeOut
};

/// A handle to a request of the newer layer, whatever its reply type. The request does not need it to go on.
class JsonRequest {
public:
    /// In seconds.
    static constexpr float DefaultTimeLimit = 30;

    bool IsComplete() const;
    JsonConnectionStatus CurrentStatus() const;
    /// The account of the judged reply; empty until then, and after a time-out.
    const std::string& Log() const;
    /// The `error` of a reply that decoded; empty until then, and for any other.
    const std::string& ReplyError() const;
    /// Whether the request failed without reaching any server.
    bool NeverSent() const;
    /// The HTTP status of the reply; 0 until one came, and when none did.
    int HttpStatus() const;

protected:
    /// The part of a request that depends on its reply type.
    struct Receiver {
        std::shared_ptr<JsonBase> reply;
        Wire::Slot slot;
        Action success;
        Wire::OnFailure failure;
    };

    JsonRequest(Weak<JsonThread>& host, const std::string& url, std::optional<float> timeLimit,
                const Wire::Pairs& parameter, Receiver receiver);

private:
    struct State;

    static Routine ConnectThread(std::shared_ptr<State> state, std::optional<float> timeLimit, Receiver receiver);

    std::shared_ptr<State> state_;
};

template <class Reply>
using Success = std::function<void(const Reply&)>;

/// One request of the newer layer, sent by the constructor. Exactly one callback runs, unless the address is empty;
/// `failure` gets how the request failed. It goes on over scene changes, so a screen's callbacks must be `guarded`.
template <class Reply>
class JsonController : public JsonRequest {
public:
    JsonController(const std::string& url, Success<Reply> success, Wire::OnFailure failure,
                   const Wire::Pairs& parameter = {})
        : JsonController(url, DefaultTimeLimit, std::move(success), std::move(failure), parameter) {}

    /// Without a `timeLimit` it waits for ever.
    JsonController(const std::string& url, std::optional<float> timeLimit, Success<Reply> success,
                   Wire::OnFailure failure, const Wire::Pairs& parameter)
        : JsonRequest(host, url, timeLimit, parameter, receiver(std::move(success), std::move(failure))) {}

private:
    static Receiver receiver(Success<Reply> success, Wire::OnFailure failure) {
        auto reply = std::make_shared<Reply>();
        const auto deliver = [reply, success = std::move(success)] {
            if (success) success(*reply);
        };
        return {reply, *reply, deliver, std::move(failure)};
    }

    static inline Weak<JsonThread> host;
};

}  // namespace QB::Json
