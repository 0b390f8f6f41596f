#include "prompts/account/account_deletion.h"

#include "platform/utility.h"
#include "server/wire/url.h"

namespace QB::AccountDeletion {

std::optional<Json::JsonRequest> RequestAccountDelete(Json::Success<Json::JsonBase> success, Action failure) {
    const std::string url = Url::Account("RequestAccountDelete");
    // With no base address in the settings, only the path is left.
    if (url.starts_with('/')) {
        if (failure) failure();
        return std::nullopt;
    }
    return Json::JsonController<Json::JsonBase>(url, std::move(success), std::move(failure),
                                                {{"generate_id", Utility::GenerateId()}});
}

}  // namespace QB::AccountDeletion
