#include <string>

#include "localserver/services/posting_rules.h"
#include "localserver/services/services.h"

namespace Backend {
namespace {

/// Answers with the rows of `table` that meet `condition`, oldest first.
Json listOf(const Call& call, const std::string& member, const std::string& table, const std::string& condition,
            Values values) {
    const std::string sql =
        "SELECT *, date(insert_datetime) AS insert_date FROM " + table + " WHERE " + condition + " ORDER BY id";
    return {{member, call.db.rows(sql, values)}};
}

/// The game shows the newest 101 of a problem's comments, and says that there are more when it is sent one more.
constexpr int CommentListLength = 102;

/// The newest of a problem's comments, oldest first, without those that the player has hidden.
Json comments(const Call& call) {
    return listOf(call, "userProblemCommentList", "comments",
                  "id IN (SELECT id FROM comments WHERE problem_id = ? AND active = 1 AND id NOT IN "
                  "(SELECT CAST(value AS INTEGER) FROM json_each(?)) ORDER BY id DESC LIMIT ?)",
                  {call.form.number("problem_id"), call.form.list("ng_ids"), CommentListLength});
}

Json addComment(const Call& call) {
    const std::string author = permittedAuthor(call);
    const auto id = call.append("comments", {{"generate_id", author},
                                             {"problem_id", liveProblem(call, "problem_id", author)},
                                             {"comment", call.form.nonEmptyText("comment")}});
    return listOf(call, "userProblemCommentList", "comments", "id = ?", {id});
}

/// Only the commenter and the poster of the problem may withdraw a comment.
Json withdrawComment(const Call& call) {
    const std::string sender = call.sender();
    const int id = call.form.number("id");
    const Json found = call.db.rows(R"(SELECT comments.generate_id AS commenter, problems.generate_id AS poster
                                       FROM comments LEFT JOIN problems ON problems.id = comments.problem_id
                                       WHERE comments.id = ? AND comments.active = 1)",
                                    {id});
    if (found.empty()) throw Refusal(HttpStatus::NotFound, "no such comment");
    if (found[0]["commenter"] != sender && found[0]["poster"] != sender) {
        throw Refusal(HttpStatus::Forbidden, "the comment belongs to another user");
    }
    call.db.run("UPDATE comments SET active = 0 WHERE id = ?", {id});
    return {};
}

/// A report names a problem that the reporter can see, and its poster.
Json reportPoster(const Call& call) {
    const std::string reporter = call.sender();
    const int problem = liveProblem(call, "problem_id", reporter);
    const std::string poster = call.form.nonEmptyText("ng_generate_id");
    if (!call.db.exists("SELECT 1 FROM problems WHERE id = ? AND generate_id = ?", {problem, poster})) {
        throw Refusal(HttpStatus::NotFound, "ng_generate_id is not the poster of the problem");
    }
    call.appendFromSender("poster_reports", {{"name", call.form.text("name")},
                                             {"ng_generate_id", poster},
                                             {"ng_name", call.form.text("ng_name")},
                                             {"problem_id", problem}});
    return {};
}

/// A player's newest reports of posters, oldest first: the game asks for none, and one a tap adds up.
constexpr int ReportListLength = 100;

Json ownReports(const Call& call) {
    return listOf(call, "userProblemNGUserHistoryList", "poster_reports",
                  "id IN (SELECT id FROM poster_reports WHERE generate_id = ? ORDER BY id DESC LIMIT ?)",
                  {call.form.text("generate_id"), ReportListLength});
}

/// A report names a comment that anyone can see: also one that a draft kept from when it was published.
Json reportComment(const Call& call) {
    call.sender();  // Who sends it is checked first, as for every write.
    const int comment = call.form.number("comment_id");
    if (!call.db.exists("SELECT 1 FROM comments WHERE id = ? AND active = 1", {comment})) {
        throw Refusal(HttpStatus::NotFound, "no such comment");
    }
    call.appendFromSender("comment_reports", {{"comment_id", comment}, {"comment", call.form.text("comment")}});
    return {};
}

Json bans(const Call& call) {
    return listOf(call, "userProblemNGUserList", "bans", "generate_id = ? AND active = 1",
                  {call.form.text("generate_id")});
}

const std::string UnreadNotices = " FROM notices WHERE generate_id = ? AND active = 1 AND receive = 0 ORDER BY id";

Json notices(const Call& call) {
    return {{"ngUserMessageList", call.db.rows("SELECT *" + UnreadNotices, {call.form.text("generate_id")})}};
}

/// All of them, although the title screen shows only the first.
Json markNoticesReceived(const Call& call) {
    call.db.run("UPDATE notices SET receive = 1, receive_date = ?, receive_datetime = ? WHERE id IN (SELECT id" +
                    UnreadNotices + ")",
                {call.now.date.text(), call.now.text, call.sender()});
    return {};
}

}  // namespace

void addCommunityRoutes(Routes& routes) {
    routes.newer("UserProblemComment/GetUserProblemCommentListMatchProblemID", comments).access = Access::Reads;
    routes.newer("UserProblemComment/GetUserProblemListRemoveNGComment", comments).access = Access::Reads;
    routes.newer("UserProblemComment/InsertUserProblemCommentList", addComment);
    routes.newer("UserProblemComment/UpDateUserProblemCommentChangeActive", withdrawComment);
    routes.newer("UserProblemNGUserHistory/InsertUserProblemNGUserHistory", reportPoster);
    routes.newer("UserProblemNGUserHistory/GetUserProblemNGUserHstList", ownReports).access = Access::Reads;
    routes.newer("UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory", reportComment);
    routes.newer("UserProblemNGUser/GetUserProblemNGUserList", bans).access = Access::Reads;
    routes.newer("NGUserMessage/GetNGUserMessageList", notices).access = Access::Reads;
    routes.newer("NGUserMessage/UpDateNGUserMessageList", markNoticesReceived);
}

}  // namespace Backend
