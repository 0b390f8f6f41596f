#pragma once

#include <string>
#include <vector>

#include "server/requests/json_controller.h"

namespace QB {

/// One player's row of the stage-progress ranking.
struct Ranking {
    int id = 0;
    std::string generate_id, country_code, user_name;
    int type = 0;
    int one = 0, three = 0, five = 0;  ///< The highest stage cleared, by the length of the mate.
    WIRE_FIELDS(id, generate_id, country_code, user_name, type, one, three, five)
};

struct RankingJson : Json::ResultJson {
    std::vector<Ranking> rankingList;
    WIRE_FIELDS_WITH(Json::ResultJson, rankingList)
};

/// The stage-progress ranking on the server.
struct RankingServerManager {
    /// `type` is 0 to rank by `one`, 1 by `three` and 2 by `five`.
    static Json::JsonRequest GetRankingList(int type, Json::Success<RankingJson> success = {},
                                            Wire::OnFailure failure = {});
    static Json::JsonRequest InsertRankingList(const Wire::Text& generate_id, const Wire::Text& countryCode,
                                               const Wire::Text& userName, int one, int three, int five,
                                               Json::Success<RankingJson> success = {}, Wire::OnFailure failure = {});
    static Json::JsonRequest UpDateRankingNameList(const Wire::Text& generate_id, const Wire::Text& userName,
                                                   Json::Success<RankingJson> success = {},
                                                   Wire::OnFailure failure = {});
};

}  // namespace QB
