#include "prompts/account/account_deletion.h"

#include <memory>

#include "platform/utility.h"
#include "server/wire/url.h"

namespace QB::AccountDeletion {
namespace {
constexpr int InsufficientStorage = 507;
}  // namespace

std::optional<Failure> failureOf(Json::JsonConnectionStatus status, bool neverSent, int httpStatus,
                                 const std::string& replyError) {
    using Status = Json::JsonConnectionStatus;
    if (status == Status::Failure) {
        // The server's answers to this request; any other text is a damaged answer, which may hide a deletion.
        if (replyError.ends_with(" is not a registered user")) return std::nullopt;
        if (replyError.starts_with("secret is ") || replyError.starts_with("the user in ")) return Failure::Refused;
    }
    if (status == Status::WWWError && neverSent) return Failure::NotSent;
    // The server's storage would not take the deletion, so nothing of it was written.
    if (status == Status::WWWError && httpStatus == InsufficientStorage) return Failure::Refused;
    return Failure::Unknown;
}

std::optional<Json::JsonRequest> RequestAccountDelete(Json::Success<Json::JsonBase> success, Failed failure) {
    const std::string url = Url::Account("RequestAccountDelete");
    // With no base address in the settings, only the path is left.
    if (url.starts_with('/')) {
        if (failure) failure(Failure::NotSent, {});
        return std::nullopt;
    }
    // The failure is judged by the request itself, which exists only once it has been made. One that fails while it
    // is made, as with no network at all, ends before then, and is judged as soon as it exists.
    const auto sent = std::make_shared<std::optional<Json::JsonRequest>>();
    const auto endedEarly = std::make_shared<std::optional<Wire::Failure>>();
    const auto judge = [sent, endedEarly, success, failure = std::move(failure)](const Wire::Failure& why) {
        if (!*sent) {
            *endedEarly = why;
            return;
        }
        const Json::JsonRequest& request = **sent;
        const std::optional<Failure> found =
            failureOf(request.CurrentStatus(), request.NeverSent(), request.HttpStatus(), request.ReplyError());
        if (!found) {
            if (success) success(Json::JsonBase{.eof = true});
        } else if (failure) {
            failure(*found, why);
        }
    };
    *sent =
        Json::JsonController<Json::JsonBase>(url, std::move(success), judge, {{"generate_id", Utility::GenerateId()}});
    if (*endedEarly) judge(**endedEarly);
    return *sent;
}

}  // namespace QB::AccountDeletion
