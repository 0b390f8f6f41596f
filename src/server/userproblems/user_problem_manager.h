#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ranking/ranking_server_manager.h"
#include "server/requests/json_controller.h"

namespace QB {

/// A problem that a player has posted.
struct UserProblemDto {
    /// Values of `active`.
    static constexpr int published = 1, unfinished = 2;

    int id = 0;
    int active = 0;
    std::string generate_id, user_name;  ///< The poster.
    std::string board_data;
    int te = 0;  ///< The length of the mate.
    std::string title, user_comment;
    std::string tag;  ///< Up to three, joined by "/".
    int play_count = 0, win_count = 0, good_count = 0, comment_count = 0, update_count = 0;
    std::string insert_datetime, insert_date, update_datetime, update_date;
    WIRE_FIELDS(id, active, generate_id, user_name, board_data, te, title, user_comment, tag, play_count, win_count,
                good_count, comment_count, update_count, insert_datetime, insert_date, update_datetime, update_date)
};

struct UserProblemJson : Json::ResultJson {
    std::vector<UserProblemDto> userProblemList;
    /// Of a poster's list, which holds only their newest problems: how many problems it is taken from, their goods in
    /// all, and the goods of the published ones among them. A server that leaves them out sends the whole list.
    std::optional<int> post_count, good_total, published_good_total;
    WIRE_FIELDS_WITH(Json::ResultJson, userProblemList, post_count, good_total, published_good_total)
};

/// What a poster sends of a problem. A text without a value is left out.
struct UserProblemPost {
    Wire::Text generate_id, user_name, board_data;
    int te = 0;
    Wire::Text title, user_comment, tag;
};

struct UserProblemManager {
    // Lists. The public ones come newest first, in pages that count from 0.

    static Json::JsonRequest GetUserProblemList(Json::Success<UserProblemJson> success = {},
                                                Wire::OnFailure failure = {});
    static Json::JsonRequest GetUserProblemListPages(int page, Json::Success<UserProblemJson> success = {},
                                                     Wire::OnFailure failure = {});
    /// `ng_generate_ids` are the posters to leave out, joined by commas.
    static Json::JsonRequest GetUserProblemListRemoveNG(int page, const Wire::Text& ng_generate_ids,
                                                        Json::Success<UserProblemJson> success = {},
                                                        Wire::OnFailure failure = {});
    /// One poster's problems, drafts included, oldest first.
    static Json::JsonRequest GetUserProblemListMatchGenerateID(const Wire::Text& generate_id,
                                                               Json::Success<UserProblemJson> success = {},
                                                               Wire::OnFailure failure = {});
    static Json::JsonRequest GetGoodRankingList(Json::Success<UserProblemJson> success = {},
                                                Wire::OnFailure failure = {});
    /// `type` is 0 for all time, 1 for the week and 2 for the day.
    static Json::JsonRequest GetGoodRankingListType(int type, Json::Success<UserProblemJson> success = {},
                                                    Wire::OnFailure failure = {});

    // Posting. The forms without `active` publish. An update sends the id and the counters of `stored`.

    static Json::JsonRequest InsertUserProblemList(const UserProblemPost& post,
                                                   Json::Success<UserProblemJson> success = {},
                                                   Wire::OnFailure failure = {});
    static Json::JsonRequest InsertUserProblemListActive(int active, const UserProblemPost& post,
                                                         Json::Success<UserProblemJson> success = {},
                                                         Wire::OnFailure failure = {});
    static Json::JsonRequest UpDateUserProblemList(const UserProblemDto& stored, const UserProblemPost& post,
                                                   Json::Success<UserProblemJson> success = {},
                                                   Wire::OnFailure failure = {});
    static Json::JsonRequest UpDateUserProblemListActive(const UserProblemDto& stored, int active,
                                                         const UserProblemPost& post,
                                                         Json::Success<UserProblemJson> success = {},
                                                         Wire::OnFailure failure = {});
    /// Deletes the problem. It names the player, since only its poster may delete it.
    static Json::JsonRequest UpDateUserProblemChangeActive(int id, Json::Success<UserProblemJson> success = {},
                                                           Wire::OnFailure failure = {});
    /// Renames the poster on all their problems.
    static Json::JsonRequest UpDateUserProblemNameList(const Wire::Text& generate_id, const Wire::Text& userName,
                                                       Json::Success<RankingJson> success = {},
                                                       Wire::OnFailure failure = {});

    // Counters

    /// One attempt of the player; `win_count` is 1 when it was solved, else 0.
    static Json::JsonRequest UpDateUserProblemAddResult(int id, int win_count,
                                                        Json::Success<UserProblemJson> success = {},
                                                        Wire::OnFailure failure = {});
    /// It names the player, who may give each problem one good.
    static Json::JsonRequest UpDateUserProblemAddGood(int id, int good_count,
                                                      Json::Success<UserProblemJson> success = {},
                                                      Wire::OnFailure failure = {});
    /// It names the player, to whom alone the answer shows the problem while it is a draft.
    static Json::JsonRequest UpDateUserProblemAddComment(int id, Json::Success<UserProblemJson> success = {},
                                                         Wire::OnFailure failure = {});
};

}  // namespace QB
