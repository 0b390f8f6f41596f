/*
 * Declares the requests by which a player reports posters and comments, reads the bans on them and
 * their own reports, and receives the operator's notices. The methods are static and keep no state
 * here: a call takes its callbacks and returns a Json::JsonRequest. The list requests hand their
 * success callback a reply struct, which adds a vector of entries to Json::ResultJson. Both
 * callbacks may be left out; an omitted Wire::OnFailure is empty, and calling it does nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "server/requests/json_controller.h"

namespace QB {

/// A ban.
struct UserProblemNGUserDto {
    int id = 0, active = 0;
    std::string generate_id, insert_datetime, insert_date, comment;
    // The macro sees just the names it is given, so a member added above must be added here too.
    WIRE_FIELDS(id, active, generate_id, insert_datetime, insert_date, comment)
};

// An empty vector is the state before a reply has filled it, so it does not by itself tell that
// there are no bans.
struct UserProblemNGUserJson : Json::ResultJson {
    std::vector<UserProblemNGUserDto> userProblemNGUserList;
    WIRE_FIELDS_WITH(Json::ResultJson, userProblemNGUserList)
};

struct UserProblemNGUserManager {
    /// The bans on this player.
    static Json::JsonRequest GetUserProblemNGUserList(Json::Success<UserProblemNGUserJson> success = {},
                                                      Wire::OnFailure failure = {});
};

/// A report of a poster.
struct UserProblemNGUserHstDto {
    int id = 0, problem_id = 0;
    std::string generate_id, name;        ///< Who reported.
    std::string ng_generate_id, ng_name;  ///< Who was reported.
    std::string insert_date, insert_datetime;
    WIRE_FIELDS(id, problem_id, generate_id, name, ng_generate_id, ng_name, insert_date, insert_datetime)
};

struct UserProblemNGUserHistoryJson : Json::ResultJson {
    std::vector<UserProblemNGUserHstDto> userProblemNGUserHistoryList;
    WIRE_FIELDS_WITH(Json::ResultJson, userProblemNGUserHistoryList)
};

// The reporter is not a parameter of either method; a caller gives just the reported poster and
// the problem. The insert's success callback gets a Json::JsonBase without a list, so showing the
// new report takes a call of GetUserProblemNGUserHstList.
struct UserProblemNGUserHistory {
    /// Reports a poster.
    static Json::JsonRequest InsertUserProblemNGUserHistory(const Wire::Text& ng_generate_id, const Wire::Text& ng_name,
                                                            int problem_id, Json::Success<Json::JsonBase> success = {},
                                                            Wire::OnFailure failure = {});
    /// This player's reports.
    static Json::JsonRequest GetUserProblemNGUserHstList(Json::Success<UserProblemNGUserHistoryJson> success = {},
                                                         Wire::OnFailure failure = {});
};

// A report carries the comment's text as well as its id, so the caller needs both at hand.
struct UserProblemNGCommentHistory {
    /// Reports a comment.
    static Json::JsonRequest InsertUserProblemNGCommentHistory(int comment_id, const Wire::Text& comment,
                                                               Json::Success<Json::JsonBase> success = {},
                                                               Wire::OnFailure failure = {});
};

/// A notice from the operator.
struct NGUserMessageDto {
    int id = 0, active = 0, receive = 0;
    std::string generate_id, message, receive_date, receive_datetime;
    WIRE_FIELDS(id, active, receive, generate_id, message, receive_date, receive_datetime)
};

struct NGUserMessageJson : Json::ResultJson {
    std::vector<NGUserMessageDto> ngUserMessageList;
    WIRE_FIELDS_WITH(Json::ResultJson, ngUserMessageList)
};

// Fetching and confirming are two requests. Fetch first: confirming earlier would tell the server
// that notices were received which the player has not got yet.
struct NGUserMessageManager {
    /// The notices addressed to this player.
    static Json::JsonRequest GetNGUserMessageList(Json::Success<NGUserMessageJson> success = {},
                                                  Wire::OnFailure failure = {});
    /// Tells the server that they have been received.
    static Json::JsonRequest UpDateNGUserMessageList(Json::Success<NGUserMessageJson> success = {},
                                                     Wire::OnFailure failure = {});
};

}  // namespace QB
