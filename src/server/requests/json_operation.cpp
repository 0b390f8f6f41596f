/*
 * Takes one request through sending, polling, judging and callbacks, and decodes the reply only
 * when a caller asks for a type. `Start` resets the state of a former run and gives the polling
 * routine a shared pointer, so the request lives until its `finally` callbacks have run. The form
 * and the callback lists are kept, so a request can be started again with them.
 */
#include "server/requests/json_operation.h"

#include <algorithm>
#include <utility>

#include "runtime/log.h"
#include "server/requests/json_thread.h"
#include "server/wire/own_storage.h"
#include "server/wire/secret.h"
#include "server/wire/secret_refusal.h"

namespace Quill {

JsonOperation::JsonOperation(Component& manager, std::string url, std::optional<float> timeLimit,
                             const Wire::Pairs& pairs)
    : manager_(&manager), url_(std::move(url)), timeLimit_(timeLimit), form_(Wire::toForm(pairs)) {}

void JsonOperation::Start() {
    if (!manager_) {
        Debug::Log("JsonManagerの参照がありません。");
        return;
    }
    // Ends the polling of a former start; otherwise two routines would watch the same request and
    // run its callbacks twice.
    polling_.stop();
    www_ = Wire::send(url_, form_);
    // `GetJson` reuses a stored record by its type alone, so one from the former reply has to go.
    json_.reset();
    status_ = Status::Pending;
    mode_ = Mode::Connect;
    complete_ = false;
    startTime_ = Time::sinceStart();
    polling_ = manager_->startRoutine(ConnectThread(shared_from_this()));
}

// Moves the polling to a host that outlives the scene. The transfer and `startTime_` stay, so the
// time limit still counts from `Start`. It does nothing before `Start` or after the outcome is
// known.
void JsonOperation::keepAcrossScenes() {
    static Weak<QB::Json::JsonThread> host;
    if (mode_ != Mode::Connect) return;
    polling_.stop();
    polling_ = QB::Json::JsonThread::obtain(host).startRoutine(ConnectThread(shared_from_this()));
}

void JsonOperation::AddSuccess(Callback callback) {
    success_.push_back(std::move(callback));
}

void JsonOperation::AddFailure(Callback callback) {
    failure_.push_back(std::move(callback));
}

void JsonOperation::AddFinally(Callback callback) {
    finally_.push_back(std::move(callback));
}

// Merges by name: a form with a=1 that is given a=2 and b=3 ends as a=2, b=3, with a in its old
// place. Call it before `Start`, which sends the form.
void JsonOperation::AddWWWForm(const Wire::Pairs& pairs) {
    const std::optional<Http::Form> added = Wire::toForm(pairs);
    if (!added) {
        Debug::Log("formが設定されていません。");
        return;
    }
    if (!form_) form_.emplace();
    for (const Http::Field& field : *added) {
        const auto known = std::ranges::find(*form_, field.name, &Http::Field::name);
        if (known == form_->end()) {
            form_->push_back(field);
        } else {
            *known = field;
        }
    }
}

void JsonOperation::RemoveAtWWWForm(const std::vector<std::string>& names) {
    if (!form_) return;
    std::erase_if(*form_, [&names](const Http::Field& field) { return std::ranges::count(names, field.name) > 0; });
}

Routine JsonOperation::ConnectThread(Request request) {
    while (!request->www_->done && !request->timeIsUp()) co_await nextFrame();
    if (request->www_->done) {
        request->judge();
    } else {
        request->fail(Status::TimeOut);
        Debug::Log("タイムアウトしました。");
    }
    // Set between the two rounds of callbacks: `IsComplete()` is still false in `success` and
    // `failure`, and true in `finally`.
    request->complete_ = true;
    request->run(request->finally_);
}

Wire::Failure JsonOperation::failure() const {
    return mode_ == Mode::Failure && www_ ? Wire::failureOf(*www_) : Wire::Failure{};
}

bool JsonOperation::IsJason() const {
    return www_ && Wire::looksLikeObject(www_->text);
}

bool JsonOperation::timeIsUp() const {
    return timeLimit_ && Time::sinceStart() - startTime_ >= *timeLimit_;
}

// A text that looks like an object is enough for success. It is not decoded here, so `GetJson` can
// still return null in a success callback. `status_` stays `Pending` after a success and after a
// reply that is no object, so the mode tells the outcome.
void JsonOperation::judge() {
    DebugLog();
    if (!www_->error.empty()) {
        fail(Status::WWWError);
    } else if (IsJason()) {
        mode_ = Mode::Success;
        run(success_);
    } else {
        Debug::Log("Jsonのデシリアライズに失敗しました・");
        fail(Status::Pending);
    }
}

void JsonOperation::fail(Status status) {
    status_ = status;
    // Must come before the call of `failure()` below, which gives a plain failure in any other
    // mode.
    mode_ = Mode::Failure;
    if (www_) Wire::SecretRefusal::hear(*www_, failure());
    run(failure_);
}

void JsonOperation::run(const std::vector<Callback>& callbacks) {
    // By index and on a copy: a callback may add to the list.
    for (std::size_t index = 0; index < callbacks.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (const Callback callback = callbacks[index]) callback(this);
    }
}

void JsonOperation::DebugLog() const {
    if (www_->error.empty()) {
        Debug::Log(url_ + "\n" + Wire::shownReply(www_->text));
    } else {
        Debug::LogError(url_ + "\n" + www_->error);
    }
    if (!form_) return;
    for (const Http::Field& field : *form_) Debug::Log(field.name + " : " + Wire::shownValue(field));
}

bool JsonOperation::holdsJson(const std::type_info& type) const {
    // `jsonType_` is null until a first decode, so `json_` is tested before it is dereferenced.
    return json_ && *jsonType_ == type;
}

bool JsonOperation::decode(const Wire::Slot& record, const std::type_info& type) {
    // `IsJason` comes first because it also tests `www_` for null, which the other two conditions
    // rely on.
    if (!IsJason() || !www_->done || !www_->error.empty()) return false;
    Debug::Log(Wire::shownReply(www_->text));
    if (!Wire::Reader::decode(www_->text, record)) {
        Debug::Log("Jsonのオブジェクト化に失敗");
        Debug::Log(Wire::shownReply(www_->text));
        Debug::Log("Jsonキャスト失敗 : " + typeName(type));
        return false;
    }
    // Changed only after a successful decode: when another type fails, the old record stays and
    // still matches its type.
    jsonType_ = &type;
    return true;
}

}  // namespace Quill
