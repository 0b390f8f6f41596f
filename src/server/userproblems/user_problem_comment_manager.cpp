/*
 * Builds the requests that list, add and delete the comments on a posted problem. A method pairs
 * an endpoint name with its fields and passes them to Json::JsonController, whose request it
 * returns. The callbacks are taken by value and moved on, so they must not be used again after
 * that call.
 */
#include "server/userproblems/user_problem_comment_manager.h"

#include <utility>

#include "platform/utility.h"
#include "server/wire/url.h"

namespace QB {

Json::JsonRequest UserProblemCommentManager::GetUserProblemCommentListMatchProblemID(
    int problem_id, Json::Success<UserProblemCommentJson> success, Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblemComment("GetUserProblemCommentListMatchProblemID"), std::move(success),
                                std::move(failure), {{"problem_id", problem_id}});
}

Json::JsonRequest UserProblemCommentManager::GetUserProblemListRemoveNGComment(
    int problem_id, const Wire::Text& ng_ids, Json::Success<UserProblemCommentJson> success, Wire::OnFailure failure) {
    // An `ng_ids` without a value makes a pair with no values, which Wire::toForm leaves out, so
    // that just `problem_id` is sent. An empty string is sent as an empty field.
    return Json::JsonController(Url::UserProblemComment("GetUserProblemListRemoveNGComment"), std::move(success),
                                std::move(failure), {{"problem_id", problem_id}, {"ng_ids", ng_ids}});
}

Json::JsonRequest UserProblemCommentManager::InsertUserProblemCommentList(const Wire::Text& generate_id, int problem_id,
                                                                          const Wire::Text& comment,
                                                                          Json::Success<UserProblemCommentJson> success,
                                                                          Wire::OnFailure failure) {
    // The author is the `generate_id` that the caller passes; it is not looked up here.
    return Json::JsonController(Url::UserProblemComment("InsertUserProblemCommentList"), std::move(success),
                                std::move(failure),
                                {{"generate_id", generate_id}, {"problem_id", problem_id}, {"comment", comment}});
}

Json::JsonRequest UserProblemCommentManager::UpDateUserProblemCommentChangeActive(
    int id, Json::Success<UserProblemCommentJson> success, Wire::OnFailure failure) {
    // The player's own id is read here as the request is built, so a caller passes just the
    // comment's id and cannot name another player.
    return Json::JsonController(Url::UserProblemComment("UpDateUserProblemCommentChangeActive"), std::move(success),
                                std::move(failure), {{"id", id}, {"generate_id", Utility::GenerateId()}});
}

}  // namespace QB
