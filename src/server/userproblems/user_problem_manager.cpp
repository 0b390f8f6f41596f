/*
 * Builds the requests for posted problems: the lists, the posting and editing, and the counters.
 * Two helpers assemble the fields that the posting methods have in common, and those methods put
 * `id` or `active` in front where they need them. The other methods write their few fields in
 * place. Nothing is kept between calls, and the callbacks are moved into Json::JsonController. The
 * quoted endpoint names are independent of the C++ names, so renaming a method must leave its
 * string as it is.
 */
#include "server/userproblems/user_problem_manager.h"

#include <utility>

#include "platform/utility.h"
#include "server/wire/url.h"

namespace QB {
namespace {

// The fields that inserts and updates share. A text without a value becomes a pair with no values
// and drops out in Wire::toForm, while an empty string is still sent as an empty field. `te` is an
// int and is therefore sent even when it is 0. Neither `id` nor `active` is here, because not
// every form takes them.
Wire::Pairs contents(const UserProblemPost& post) {
    return {{"generate_id", post.generate_id},
            {"user_name", post.user_name},
            {"board_data", post.board_data},
            {"te", post.te},
            {"title", post.title},
            {"user_comment", post.user_comment},
            {"tag", post.tag}};
}

// Adds to the new contents the counters as `stored` has them; none is raised here, `update_count`
// included. With a stored play_count of 40 and update_count of 1 and the new title "A", the added
// fields include play_count=40, uptitledate_count=A and update_count=1. If the title has no value,
// both of its fields are left out.
Wire::Pairs edit(const UserProblemDto& stored, const UserProblemPost& post) {
    // The protocol has the title a second time, under a name that looks like a counter's.
    const Wire::Pairs counters{{"play_count", stored.play_count}, {"win_count", stored.win_count},
                               {"good_count", stored.good_count}, {"comment_count", stored.comment_count},
                               {"uptitledate_count", post.title}, {"update_count", stored.update_count}};
    return contents(post) + counters;
}

}  // namespace

Json::JsonRequest UserProblemManager::GetUserProblemList(Json::Success<UserProblemJson> success,
                                                         Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblem("GetUserProblemList"), std::move(success), std::move(failure));
}

Json::JsonRequest UserProblemManager::GetUserProblemListPages(int page, Json::Success<UserProblemJson> success,
                                                              Wire::OnFailure failure) {
    // The first page is sent as page=0: an int always gives its pair a value, so a zero is not
    // dropped.
    return Json::JsonController(Url::UserProblem("GetUserProblemListPages"), std::move(success), std::move(failure),
                                {{"page", page}});
}

Json::JsonRequest UserProblemManager::GetUserProblemListRemoveNG(int page, const Wire::Text& ng_generate_ids,
                                                                 Json::Success<UserProblemJson> success,
                                                                 Wire::OnFailure failure) {
    // Without a value for `ng_generate_ids` just the page is sent.
    return Json::JsonController(Url::UserProblem("GetUserProblemListRemoveNG"), std::move(success), std::move(failure),
                                {{"page", page}, {"ng_generate_ids", ng_generate_ids}});
}

Json::JsonRequest UserProblemManager::GetUserProblemListMatchGenerateID(const Wire::Text& generate_id,
                                                                        Json::Success<UserProblemJson> success,
                                                                        Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblem("GetUserProblemListMatchGenerateID"), std::move(success),
                                std::move(failure), {{"generate_id", generate_id}});
}

Json::JsonRequest UserProblemManager::GetGoodRankingList(Json::Success<UserProblemJson> success,
                                                         Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblem("GetGoodRankingList"), std::move(success), std::move(failure));
}

Json::JsonRequest UserProblemManager::GetGoodRankingListType(int type, Json::Success<UserProblemJson> success,
                                                             Wire::OnFailure failure) {
    // Sends `type` even when it is 0, so all time is asked for explicitly, as type=0.
    return Json::JsonController(Url::UserProblem("GetGoodRankingListType"), std::move(success), std::move(failure),
                                {{"type", type}});
}

Json::JsonRequest UserProblemManager::InsertUserProblemList(const UserProblemPost& post,
                                                            Json::Success<UserProblemJson> success,
                                                            Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblem("InsertUserProblemList"), std::move(success), std::move(failure),
                                contents(post));
}

Json::JsonRequest UserProblemManager::InsertUserProblemListActive(int active, const UserProblemPost& post,
                                                                  Json::Success<UserProblemJson> success,
                                                                  Wire::OnFailure failure) {
    // The type must be written out, since a bare braced list cannot be an operand of +. The sum
    // keeps the order, so `active` comes before the contents.
    return Json::JsonController(Url::UserProblem("InsertUserProblemListActive"), std::move(success), std::move(failure),
                                Wire::Pairs{{"active", active}} + contents(post));
}

Json::JsonRequest UserProblemManager::UpDateUserProblemList(const UserProblemDto& stored, const UserProblemPost& post,
                                                            Json::Success<UserProblemJson> success,
                                                            Wire::OnFailure failure) {
    // The id comes from `stored` and the texts from `post`, so a changed text has to be in `post`.
    // `stored.active` is not sent.
    return Json::JsonController(Url::UserProblem("UpDateUserProblemList"), std::move(success), std::move(failure),
                                Wire::Pairs{{"id", stored.id}} + edit(stored, post));
}

Json::JsonRequest UserProblemManager::UpDateUserProblemListActive(const UserProblemDto& stored, int active,
                                                                  const UserProblemPost& post,
                                                                  Json::Success<UserProblemJson> success,
                                                                  Wire::OnFailure failure) {
    // The `active` sent is the argument, not `stored.active`. Publishing a draft with id 12 thus
    // passes a `stored` whose active is 2 and the argument 1, and sends id=12 and active=1.
    return Json::JsonController(Url::UserProblem("UpDateUserProblemListActive"), std::move(success), std::move(failure),
                                Wire::Pairs{{"id", stored.id}, {"active", active}} + edit(stored, post));
}

Json::JsonRequest UserProblemManager::UpDateUserProblemChangeActive(int id, Json::Success<UserProblemJson> success,
                                                                    Wire::OnFailure failure) {
    return Json::JsonController(Url::UserProblem("UpDateUserProblemChangeActive"), std::move(success),
                                std::move(failure), {{"id", id}, {"generate_id", Utility::GenerateId()}});
}

Json::JsonRequest UserProblemManager::UpDateUserProblemNameList(const Wire::Text& generate_id,
                                                                const Wire::Text& userName,
                                                                Json::Success<RankingJson> success,
                                                                Wire::OnFailure failure) {
    // The name goes as `userName` here, but as `user_name` when a problem is posted; the two
    // spellings must not be unified. The reply is read as a RankingJson, not as a list of
    // problems.
    return Json::JsonController(Url::UserProblem("UpDateUserProblemNameList"), std::move(success), std::move(failure),
                                {{"generate_id", generate_id}, {"userName", userName}});
}

Json::JsonRequest UserProblemManager::UpDateUserProblemAddResult(int id, int win_count,
                                                                 Json::Success<UserProblemJson> success,
                                                                 Wire::OnFailure failure) {
    // `win_count` tells of this one attempt and is no total: a failed attempt at problem 12 sends
    // id=12 and win_count=0, so that it still reaches the server as an attempt.
    return Json::JsonController(Url::UserProblem("UpDateUserProblemAddResult"), std::move(success), std::move(failure),
                                {{"id", id}, {"win_count", win_count}, {"generate_id", Utility::GenerateId()}});
}

Json::JsonRequest UserProblemManager::UpDateUserProblemAddGood(int id, int good_count,
                                                               Json::Success<UserProblemJson> success,
                                                               Wire::OnFailure failure) {
    // `good_count` is passed on as given. The player's id goes with it, because the limit of one
    // good is per player.
    return Json::JsonController(Url::UserProblem("UpDateUserProblemAddGood"), std::move(success), std::move(failure),
                                {{"id", id}, {"good_count", good_count}, {"generate_id", Utility::GenerateId()}});
}

Json::JsonRequest UserProblemManager::UpDateUserProblemAddComment(int id, Json::Success<UserProblemJson> success,
                                                                  Wire::OnFailure failure) {
    // Carries no comment text. The text goes in a separate request,
    // UserProblemCommentManager::InsertUserProblemCommentList, so neither request replaces the
    // other.
    return Json::JsonController(Url::UserProblem("UpDateUserProblemAddComment"), std::move(success), std::move(failure),
                                {{"id", id}, {"generate_id", Utility::GenerateId()}});
}

}  // namespace QB
