/*
 * Sends the moderation requests around player-made problems: reading lists, recording entries and
 * updating messages. Each method names its server action in the address, adds the player's own id
 * and moves the two callbacks into the request it returns. No state is kept here, and no method
 * relies on another having been called first.
 */
#include "server/userproblems/moderation_services.h"

#include <utility>

#include "platform/utility.h"
#include "server/ranking/ranking_counters.h"
#include "server/wire/url.h"

namespace QB {
namespace {

// Built anew for each request, so it carries the id that `GenerateId` gives at that moment.
Wire::Pair ownId() {
    return {"generate_id", Utility::GenerateId()};
}

}  // namespace

Json::JsonRequest UserProblemNGUserManager::GetUserProblemNGUserList(Json::Success<UserProblemNGUserJson> success,
                                                                     Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblemNGUser("GetUserProblemNGUserList"), std::move(success),
                                std::move(failure), {ownId()});
}

// Two players are named: `generate_id` and `name` stand for the one using the app, the pairs with
// `ng_` for the one the entry is about. Swapping them would record the entry the wrong way round.
// The player's own name is read when the call is made.
Json::JsonRequest UserProblemNGUserHistory::InsertUserProblemNGUserHistory(const Wire::Text& ng_generate_id,
                                                                           const Wire::Text& ng_name, int problem_id,
                                                                           Json::Success<Json::JsonBase> success,
                                                                           Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblemNGUserHistory("InsertUserProblemNGUserHistory"), std::move(success),
                                std::move(failure),
                                {ownId(),
                                 {"name", RankingCounters::RankingUserName.get()},
                                 {"ng_generate_id", ng_generate_id},
                                 {"ng_name", ng_name},
                                 {"problem_id", problem_id}});
}

// Uses the same address function as the insertion above; the action name tells reading from
// writing.
Json::JsonRequest UserProblemNGUserHistory::GetUserProblemNGUserHstList(
    Json::Success<UserProblemNGUserHistoryJson> success, Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblemNGUserHistory("GetUserProblemNGUserHstList"), std::move(success),
                                std::move(failure), {ownId()});
}

// Posts the wording along with the comment's id, but no player names, unlike the entry for a
// player.
Json::JsonRequest UserProblemNGCommentHistory::InsertUserProblemNGCommentHistory(int comment_id,
                                                                                 const Wire::Text& comment,
                                                                                 Json::Success<Json::JsonBase> success,
                                                                                 Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblemNGCommentHistory("InsertUserProblemNGCommentHistory"),
                                std::move(success), std::move(failure),
                                {ownId(), {"comment_id", comment_id}, {"comment", comment}});
}

Json::JsonRequest NGUserMessageManager::GetNGUserMessageList(Json::Success<NGUserMessageJson> success,
                                                             Wire::OnFailure failure) {
    return Json::JsonController(Url::NGUserMessage("GetNGUserMessageList"), std::move(success), std::move(failure),
                                {ownId()});
}

// Differs from `GetNGUserMessageList` in the action name only, with the same pairs and the same
// reply type. A mix-up of the two names would still compile.
Json::JsonRequest NGUserMessageManager::UpDateNGUserMessageList(Json::Success<NGUserMessageJson> success,
                                                                Wire::OnFailure failure) {
    return Json::JsonController(Url::NGUserMessage("UpDateNGUserMessageList"), std::move(success), std::move(failure),
                                {ownId()});
}

}  // namespace QB
