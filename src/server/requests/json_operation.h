#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/component.h"
#include "runtime/http.h"
#include "server/wire/own_storage.h"
#include "server/wire/pairs.h"
#include "server/wire/record.h"

namespace Quill {

struct CommonJsonObject {
    bool status = false, eof = false;
    WIRE_FIELDS(status, eof)
};

/// Base of the older layer's replies. Nobody tests its fields: a reply that decodes is a good one.
struct UtilityJsonObject : CommonJsonObject {
    int count = 0;
    bool result = false;
    WIRE_FIELDS_WITH(CommonJsonObject, count, result)
};

class JsonOperation;

/// Null when no request was made.
using Request = std::shared_ptr<JsonOperation>;

/// Gets the request, or null from an operation that made none for want of a user id.
using Callback = std::function<void(JsonOperation*)>;

/// One of `success` and `failure` runs, and then `finally`. Any may be empty.
struct Callbacks {
    Callback success{}, failure{}, finally{};
};

/// One request of the older layer, made by `JsonManager::Create`. It is polled on the scene's manager, so none of its
/// callbacks runs once that scene has been left.
class JsonOperation : public std::enable_shared_from_this<JsonOperation> {
public:
    enum class Mode { None, Connect, Success, Failure };
    enum class Status { Pending, Error, WWWError, Maintenance, ServerError, DeficitJson, TimeOut };

    /// In seconds, for callers that want a limit. A request without one waits for ever.
    static constexpr float DefaultTimeLimit = 30;

    JsonOperation(Component& manager, std::string url, std::optional<float> timeLimit, const Wire::Pairs& pairs);

    void Start();
    /// Lets a started request reach its callbacks even if the scene is left first.
    void keepAcrossScenes();

    void AddSuccess(Callback callback);
    void AddFailure(Callback callback);
    void AddFinally(Callback callback);

    /// A name that is there already takes the new value.
    void AddWWWForm(const Wire::Pairs& pairs);
    void RemoveAtWWWForm(const std::vector<std::string>& names);

    /// The reply as a `T`, or null when there is none or it does not decode. The record lasts as long as the request,
    /// or until another type is asked for.
    template <class T>
    const T* GetJson() {
        if (!holdsJson(typeid(T))) {
            auto record = std::make_shared<T>();
            if (!decode(*record, typeid(T))) return nullptr;
            json_ = std::move(record);
        }
        return static_cast<const T*>(json_.get());
    }

    /// How it failed, once it has; a plain failure while it has not. A callback that runs later keeps a copy.
    Wire::Failure failure() const;
    /// The same for the request that a callback gets, which is null when none was made.
    static Wire::Failure failureOf(const JsonOperation* request) {
        return request ? request->failure() : Wire::Failure{};
    }

    Mode CurrentMode() const { return mode_; }
    Status CurrentStatus() const { return status_; }
    bool IsComplete() const { return complete_; }
    std::optional<float> TimeLimit() const { return timeLimit_; }

private:
    static Routine ConnectThread(Request request);

    bool IsJason() const;
    bool timeIsUp() const;
    void judge();
    void fail(Status status);
    void run(const std::vector<Callback>& callbacks);
    void DebugLog() const;

    bool holdsJson(const std::type_info& type) const;
    bool decode(const Wire::Slot& record, const std::type_info& type);

    Weak<Component> manager_;
    std::string url_;
    std::optional<float> timeLimit_;
    std::optional<Http::Form> form_;
    std::vector<Callback> success_, failure_, finally_;

    std::shared_ptr<const Http::Transfer> www_;
    RoutineHandle polling_;
    double startTime_ = 0;
    Mode mode_ = Mode::None;
    Status status_ = Status::Pending;
    bool complete_ = false;

    std::shared_ptr<const void> json_;
    const std::type_info* jsonType_ = nullptr;
};

}  // namespace Quill
