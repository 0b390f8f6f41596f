/*
 * Builds the request that records one attempt at a posted problem, with its result and time, and
 * hands it to Json::JsonController together with the callbacks.
 */
#include "server/userproblems/user_problem_play_status_manager.h"

#include <utility>

#include "server/wire/url.h"

namespace QB {

Json::JsonRequest UserProblemPlayStatusManager::InsertUserProblemPlayStatusList(
    const Wire::Text& generate_id, int problem_id, int result, int play_time, int answer_chack,
    Json::Success<UserProblemPlayStatusJson> success, Wire::OnFailure failure) {
    // The four ints are always sent, zeros too. That matters for `result`, where 0 means solved
    // and must not be taken for a missing value.
    return Json::JsonController(Url::UserProblemPlayStatus("InsertUserProblemPlayStatusList"), std::move(success),
                                std::move(failure),
                                {{"generate_id", generate_id},
                                 {"problem_id", problem_id},
                                 {"result", result},
                                 {"play_time", play_time},
                                 {"answer_chack", answer_chack}});
}

}  // namespace QB
