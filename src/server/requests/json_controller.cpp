/*
 * Sends a request as a form, polls it once a frame on a host that outlives scenes, and turns the
 * finished transfer into one status and one callback. The constructor sends the request and shares
 * its `State` with the polling routine, so the routine can finish after the handle is gone. The
 * getters read the same `State`, which has no transfer when the address was empty.
 */
#include "server/requests/json_controller.h"

#include <array>

#include "runtime/log.h"
#include "server/wire/secret.h"
#include "server/wire/secret_refusal.h"

namespace QB::Json {
namespace {

using Status = JsonConnectionStatus;

// Indexed by the value of the enum, so the order must match `JsonConnectionStatus`: `TimeOut` is 7
// and takes the eighth name. A status beyond the list makes `at` throw.
constexpr std::array statusNames{
    "Connecting", "Success", "Failure", "Error", "WWWError", "JsonLack", "JsonDeserializationFailure", "TimeOut"};

std::string ToLog(Status status, const Http::Transfer& www) {
    std::string log = std::string("JsonController : ") + statusNames.at(static_cast<int>(status));
    log += "\nUrl : " + www.url;
    if (www.form) {
        for (const Http::Field& field : *www.form) log += "\nPost " + field.name + " : " + Wire::shownValue(field);
    }
    return log + (www.error.empty() ? "\ntext : " + Wire::shownReply(www.text) : "\nerorr : " + www.error);
}

/// Decodes the reply through `slot`, which refers to `reply`.
Status judge(const Http::Transfer& www, const Wire::Slot& slot, const JsonBase& reply) {
    // The order matters: a transport error wins over whatever text came with it, and only a text
    // that looks like an object is decoded.
    if (!www.error.empty()) return Status::WWWError;
    if (!Wire::looksLikeObject(www.text)) return Status::JsonLack;
    if (!Wire::Reader::decode(www.text, slot)) {
        Debug::LogError("Jsonのデシリアライズに失敗 : \n" + Wire::shownReply(www.text));
        return Status::JsonDeserializationFailure;
    }
    return reply.eof && reply.error.empty() ? Status::Success : Status::Failure;
}

}  // namespace

struct JsonRequest::State {
    std::shared_ptr<const Http::Transfer> www;
    Status status = Status::Connecting;
    std::string log, replyError;
    bool complete = false;

    void OnWWWIsDone(const Receiver& receiver) {
        status = judge(*www, receiver.slot, *receiver.reply);
        // `Failure` means that the reply decoded but was turned down, so its `error` can be read.
        // It is stored first because `failureOf` takes it below.
        if (status == Status::Failure) replyError = receiver.reply->error;
        const bool succeeded = status == Status::Success;
        if (succeeded) {
            if (receiver.success) receiver.success();
        } else {
            const Wire::Failure failure = Wire::failureOf(*www, replyError);
            Wire::SecretRefusal::hear(*www, failure);
            receiver.failure(failure);
        }
        // The log is written after the callback, so a callback that reads `Log()` finds it empty,
        // while `CurrentStatus()` is already final.
        log = ToLog(status, *www);
        succeeded ? Debug::Log(log) : Debug::LogError(log);
    }

    void OnTimeOut(const Receiver& receiver) {
        status = Status::TimeOut;
        Debug::Log(ToLog(status, *www));
        receiver.failure();
    }
};

JsonRequest::JsonRequest(Weak<JsonThread>& host, const std::string& url, std::optional<float> timeLimit,
                         const Wire::Pairs& parameter, Receiver receiver)
    : state_(std::make_shared<State>()) {
    if (url.empty()) {
        Debug::LogError("urlが設定されていません。");
        // `www` stays null and `complete` stays false, which is why `NeverSent` and `HttpStatus`
        // test `www` first. Waiting for `IsComplete` would not end here.
        return;
    }
    state_->www = Wire::send(url, Wire::toForm(parameter));
    JsonThread::obtain(host).startRoutine(ConnectThread(state_, timeLimit, std::move(receiver)));
}

// Takes `state` and `receiver` by value: the suspended routine must own them, and with them the
// reply that `receiver.slot` refers to.
Routine JsonRequest::ConnectThread(std::shared_ptr<State> state, std::optional<float> timeLimit, Receiver receiver) {
    const double startTime = Time::sinceStart();
    while (!state->www->done && !(timeLimit && Time::sinceStart() - startTime >= *timeLimit)) co_await nextFrame();
    // The wait can end for two reasons. With a limit of 30 and a start at 100, it gives up in the
    // first frame at 130 or later, but a reply that is in by then is still judged.
    if (state->www->done) {
        state->OnWWWIsDone(receiver);
    } else {
        state->OnTimeOut(receiver);
    }
    state->complete = true;
}

bool JsonRequest::IsComplete() const {
    return state_->complete;
}

JsonConnectionStatus JsonRequest::CurrentStatus() const {
    return state_->status;
}

const std::string& JsonRequest::Log() const {
    return state_->log;
}

const std::string& JsonRequest::ReplyError() const {
    return state_->replyError;
}

bool JsonRequest::NeverSent() const {
    return state_->www && state_->www->done && state_->www->unsent;
}

int JsonRequest::HttpStatus() const {
    return state_->www && state_->www->done ? state_->www->status : 0;
}

}  // namespace QB::Json
