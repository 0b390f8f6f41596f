#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "server/requests/json_operation.h"

// What all services of the older layer are made of.

namespace Quill::WebService {

/// A reply that is a list of rows.
template <class Row>
struct ListReply : UtilityJsonObject {
    using Status = Row;

    /// Null when there is no reply or it has no row.
    static const Row* firstRow(const ListReply* reply) {
        return reply && !reply->list.empty() ? &reply->list.front() : nullptr;
    }

    std::vector<Row> list;
    WIRE_FIELDS_WITH(UtilityJsonObject, list)
};

/// Gets the decoded reply, or null after a failure of any kind. Copy what must outlast the call.
template <class Reply>
using Result = std::function<void(const Reply*)>;

/// The typed form for a caller that tells failures apart: with a null reply, how the request failed.
template <class Reply>
using Outcome = std::function<void(const Reply*, const Wire::Failure&)>;

/// How the caller of an operation hears of its end. Give a callable that takes `const Reply*` or also the
/// `Wire::Failure` (the typed form), a `Callbacks{...}` (the raw form), or nothing.
template <class Reply>
class Handler {
public:
    Handler() = default;
    Handler(Callbacks raw) : raw_(std::move(raw)) {}
    template <class Callable>
    requires std::convertible_to<Callable, Outcome<Reply>> Handler(Callable outcome) : outcome_(std::move(outcome)) {}
    template <class Callable>
    requires(std::convertible_to<Callable, Result<Reply>> && !std::convertible_to<Callable, Outcome<Reply>>)
        Handler(Callable result) {
        if (Result<Reply> typed = std::move(result)) {
            outcome_ = [typed = std::move(typed)](const Reply* reply, const Wire::Failure&) { typed(reply); };
        }
    }

    /// The typed form shows the reply to `observer` before the caller gets it.
    Callbacks callbacks(Result<Reply> observer = {}) const {
        if (raw_) return *raw_;
        return {.finally = [observer, outcome = outcome_](JsonOperation* request) {
            const Reply* reply = request ? request->GetJson<Reply>() : nullptr;
            if (observer) observer(reply);
            if (outcome) outcome(reply, JsonOperation::failureOf(request));
        }};
    }

private:
    std::optional<Callbacks> raw_;
    Outcome<Reply> outcome_;
};

/// The fields `int01` onward.
Wire::Pairs numberedInts(std::span<const Wire::Number> values);

/// Makes a request without a time limit and starts it.
Request send(const std::string& url, const Wire::Pairs& pairs, Callbacks callbacks);

/// The same for an operation that needs a user id. With an empty one nothing is sent, and `failure` and `finally`
/// are called at once with null.
Request sendAsUser(const std::string& generateId, const std::string& url, const Wire::Pairs& pairs,
                   Callbacks callbacks);

}  // namespace Quill::WebService
