/*
 * Fetches the install referrer from the phone, keeps it in saved values and reports it to the game
 * server. `Initialize` starts the chain: `GetReferrer` sets up a named receiver and asks the
 * phone, `store` takes the reply apart, and `Register` sends the result on. The saved
 * `IsRegistered` flag lets `Initialize` get past its first line once.
 */
#include "ads/install/install_referrer.h"

#include <algorithm>

#include "platform/packages/phone_class.h"
#include "platform/uuid.h"
#include "runtime/host.h"
#include "runtime/log.h"
#include "runtime/text_fields.h"
#include "server/requests/json_controller.h"
#include "server/wire/url.h"

namespace QB {
namespace {

constexpr PhoneClass phone("com.quillbrook.installreferrer.InstallReferrer");

std::optional<std::int64_t> toTime(const std::string& text) {
    return TextFields::toInt<std::int64_t>(text);
}

// Nothing unless some key has text: "abc" has no key at all, and "a=1" passes.
std::optional<Query> queryOf(const std::string& referrer) {
    Query query = ParseQueryString(referrer);
    const bool named =
        std::ranges::any_of(query, [](const QueryEntry& entry) { return entry.key && !entry.key->empty(); });
    return named ? std::optional(std::move(query)) : std::nullopt;
}

}  // namespace

std::int64_t InstallReferrer::Click() {
    return toTime(clickText).value_or(0);
}

std::int64_t InstallReferrer::Begin() {
    return toTime(beginText).value_or(0);
}

void InstallReferrer::Initialize(const std::string& generate_id) {
    if (IsRegistered || !Host::current().networkReachable()) return;
    IsRegistered = true;
    GetReferrer([generate_id](const std::string& referrer, std::int64_t click, std::int64_t begin, const auto&) {
        Register(generate_id, referrer, click, begin);
    });
}

void InstallReferrer::GetReferrer(Result result) {
    const std::string receiver = "InstallReferrerReceiver_" + newUuid();
    // The receiver must exist before the phone is asked, because the reply is addressed to its
    // name.
    InstallReferrerReceiver::Create(receiver, [result = std::move(result)](const std::string& message) {
        // `store` comes first in the condition, so the reply is saved even without a callback. The
        // callback gets the saved values, not the raw message.
        if (store(message) && result) result(Referrer, Click(), Begin(), queryOf(Referrer));
    });
    try {
        phone.require("getReferrer", {receiver, InstallReferrerReceiver::messageName});
    } catch (const PhoneFailure& failure) {
        Debug::Log(std::string("QB.InstallReferrer.GetReferrer : ") + failure.what());
    }
}

bool InstallReferrer::store(const std::string& message) {
    // The referrer may hold commas itself, so the two times are counted from the end.
    std::vector<std::string> parts = TextFields::split(message, ',');
    // "a,b,100,200" gives four parts: the last two are the times, and "a,b" is joined again below.
    // With fewer than three parts the saved values stay untouched.
    if (parts.size() < 3) return false;
    const auto click = toTime(parts[parts.size() - 2]), begin = toTime(parts.back());
    parts.resize(parts.size() - 2);

    Referrer = TextFields::join(parts, ',');
    // Values are saved as they are accepted, so the referrer is already stored when a time turns
    // out unreadable.
    if (!click) return false;
    clickText = std::to_string(*click);
    if (!begin) return false;
    beginText = std::to_string(*begin);
    return true;
}

void InstallReferrer::Register(const std::string& generate_id, const std::string& referrer, std::int64_t click,
                               std::int64_t begin) {
    if (generate_id.empty()) return;
    const auto success = [](const Json::JsonBase&) {
        // `Initialize` has set this before the request; here it also covers a direct call of
        // `Register`.
        IsRegistered = true;
        Debug::Log("リファラ登録成功");
    };
    Json::JsonController<Json::JsonBase>(Url::InstallReferrer("Register"), success, [] { Debug::Log("通信失敗"); },
                                         {{"generate_id", generate_id},
                                          {"referrer", referrer},
                                          {"click", std::to_string(click)},
                                          {"begin", std::to_string(begin)}});
}

// 1970-01-02 00:00:00 gives 86400.
std::int64_t InstallReferrer::ToUnixTime(DateTime targetTime) {
    // The date is read as it stands, in UTC: the phone's time zone plays no part.
    static const DateTime UNIX_EPOCH = DateTime::fromFields({.year = 1970}).value();
    return targetTime - UNIX_EPOCH;
}

}  // namespace QB
