/*
 * Posts the given ids joined into one field and leaves the reply to the callbacks that the handler
 * makes. Neither call needs a user id, so both use plain `send`.
 */
#include "server/services/incentive_service.h"

#include "server/wire/post.h"
#include "server/wire/url.h"

namespace Quill::WebService {

Request IncentiveService::LoadIncentive(const Handler<IncentiveDataObject>& handler, std::span<const int> id) {
    return send(Url::LoadIncentive, {{Post::Id, Wire::joinIds(id)}}, handler.callbacks());
}

Request AchieveService::LoadAchieve(const Handler<AchieveDataObject>& handler, std::span<const int> id) {
    return send(Url::LoadAchieve, {{Post::Id, Wire::joinIds(id)}}, handler.callbacks());
}

}  // namespace Quill::WebService
