/*
 * Declares the record of one attempt at a posted problem, the reply that lists such records and
 * the request that adds one.
 */
#pragma once

#include <string>
#include <vector>

#include "server/requests/json_controller.h"

namespace QB {

struct UserProblemPlayStatusDto {
    // `result` counts the other way from `win_count` in
    // UserProblemManager::UpDateUserProblemAddResult: a solved attempt is result 0 but win_count
    // 1, and a drawn one is result 2 but win_count 0. A default entry therefore reads as solved
    // until it is filled.
    int id = 0, problem_id = 0, result = 0, play_time = 0, answer_chack = 0;
    std::string generate_id, insert_date, insert_datetime;
    WIRE_FIELDS(id, problem_id, result, play_time, answer_chack, generate_id, insert_date, insert_datetime)
};

struct UserProblemPlayStatusJson : Json::ResultJson {
    std::vector<UserProblemPlayStatusDto> userProblemPlayStatusList;
    WIRE_FIELDS_WITH(Json::ResultJson, userProblemPlayStatusList)
};

struct UserProblemPlayStatusManager {
    /// Notes one attempt. `result` is 0 solved, 1 failed or 2 drawn; `answer_chack` is 1 when the answer was bought.
    static Json::JsonRequest InsertUserProblemPlayStatusList(const Wire::Text& generate_id, int problem_id, int result,
                                                             int play_time, int answer_chack,
                                                             Json::Success<UserProblemPlayStatusJson> success = {},
                                                             Wire::OnFailure failure = {});
};

}  // namespace QB
