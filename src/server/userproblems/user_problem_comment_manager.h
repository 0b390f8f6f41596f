/*
 * Describes a comment on a posted problem, the reply that carries a list of them, and the requests
 * that read, add and delete them. The four requests share one reply type, so one success callback
 * type serves for reading and for changing.
 */
#pragma once

#include <string>
#include <vector>

#include "server/requests/json_controller.h"

namespace QB {

struct UserProblemCommentDto {
    // Zero until a reply sets them, so a default entry has definite values.
    int id = 0, active = 0, problem_id = 0;
    std::string generate_id, comment;
    std::string insert_datetime;  ///< As "2026-01-05T09:00:00".
    std::string insert_date;
    // A new member has to be named here as well, since the macro knows just its arguments.
    WIRE_FIELDS(id, active, problem_id, generate_id, comment, insert_datetime, insert_date)
};

struct UserProblemCommentJson : Json::ResultJson {
    std::vector<UserProblemCommentDto> userProblemCommentList;
    WIRE_FIELDS_WITH(Json::ResultJson, userProblemCommentList)
};

// Stateless: nothing is cached between calls, so a screen keeps the list it was given and asks
// again when it wants a newer one.
struct UserProblemCommentManager {
    /// Oldest first.
    static Json::JsonRequest GetUserProblemCommentListMatchProblemID(int problem_id,
                                                                     Json::Success<UserProblemCommentJson> success = {},
                                                                     Wire::OnFailure failure = {});
    /// `ng_ids` are the comments to leave out, joined by commas.
    static Json::JsonRequest GetUserProblemListRemoveNGComment(int problem_id, const Wire::Text& ng_ids,
                                                               Json::Success<UserProblemCommentJson> success = {},
                                                               Wire::OnFailure failure = {});
    // Adds `comment` to the problem `problem_id` under the name of `generate_id`. The caller
    // supplies that id, unlike in the deletion below, which has no parameter for it.
    static Json::JsonRequest InsertUserProblemCommentList(const Wire::Text& generate_id, int problem_id,
                                                          const Wire::Text& comment,
                                                          Json::Success<UserProblemCommentJson> success = {},
                                                          Wire::OnFailure failure = {});
    /// Deletes the comment, which must be the player's or on one of their problems.
    static Json::JsonRequest UpDateUserProblemCommentChangeActive(int id,
                                                                  Json::Success<UserProblemCommentJson> success = {},
                                                                  Wire::OnFailure failure = {});
};

}  // namespace QB
