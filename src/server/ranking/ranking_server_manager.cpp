/*
 * Sends the three requests of the stage-progress ranking: fetch a list, insert the player's row,
 * change the name. Each function pairs a URL with its named fields and passes both callbacks on to
 * JsonController, whose request it returns.
 */
#include "server/ranking/ranking_server_manager.h"

#include <utility>

#include "server/wire/url.h"

namespace QB {

// The caller must read the column that matches `type`, for example `five` with 2, as
// RankingManager's tab table does.
Json::JsonRequest RankingServerManager::GetRankingList(int type, Json::Success<RankingJson> success,
                                                       Wire::OnFailure failure) {
    return Json::JsonController(Url::Ranking("GetRankingList"), std::move(success), std::move(failure),
                                {{"type", type}});
}

// `one`, `three` and `five` are neighbouring ints, so a swapped pair would compile and file the
// stages under the wrong mate length.
Json::JsonRequest RankingServerManager::InsertRankingList(const Wire::Text& generate_id, const Wire::Text& countryCode,
                                                          const Wire::Text& userName, int one, int three, int five,
                                                          Json::Success<RankingJson> success, Wire::OnFailure failure) {
    return Json::JsonController(Url::Ranking("InsertRankingList"), std::move(success), std::move(failure),
                                {{"generate_id", generate_id},
                                 {"countryCode", countryCode},
                                 {"userName", userName},
                                 {"one", one},
                                 {"three", three},
                                 {"five", five}});
}

// Carries no stage figures; `generate_id` tells whose name is meant.
Json::JsonRequest RankingServerManager::UpDateRankingNameList(const Wire::Text& generate_id, const Wire::Text& userName,
                                                              Json::Success<RankingJson> success,
                                                              Wire::OnFailure failure) {
    return Json::JsonController(Url::Ranking("UpDateRankingNameList"), std::move(success), std::move(failure),
                                {{"generate_id", generate_id}, {"userName", userName}});
}

}  // namespace QB
