#include <cstdint>
#include <string>
#include <utility>

#include "localserver/services/posting_rules.h"
#include "localserver/services/services.h"

namespace Backend {
namespace {

constexpr int PageLength = 100;

/// The values of `active`; 0 is deleted.
constexpr int Published = 1;
constexpr int Draft = 2;

enum RankingType { AllTime, ThisWeek, Today };

std::string selectProblems(const std::string& goodCount = "good_count") {
    return R"(SELECT id, active, generate_id, user_name, board_data, te, title, user_comment, tag, play_count, win_count,
                     comment_count, update_count, insert_datetime, date(insert_datetime) AS insert_date,
                     update_datetime, date(update_datetime) AS update_date, )" +
           goodCount + " AS good_count FROM problems ";
}

Json listOf(const Call& call, const std::string& sql, Values values) {
    return {{"userProblemList", call.db.rows(sql, values)}};
}

Json oneProblem(const Call& call, std::int64_t id) {
    return listOf(call, selectProblems() + "WHERE id = ?", {id});
}

Json newest(const Call& call) {
    const std::int64_t page = call.form.numberOr("page", 0, NotNegative);
    // The page is cut from the index alone, so that a late one does not read all the rows before it.
    return listOf(call, selectProblems() + R"(
        WHERE id IN (SELECT id FROM problems INDEXED BY problems_by_publication
                     WHERE active = 1
                       AND id NOT IN (SELECT id FROM problems WHERE generate_id IN (SELECT value FROM json_each(?)))
                     ORDER BY publication DESC LIMIT ? OFFSET ?)
        ORDER BY publication DESC)",
                  {call.form.list("ng_generate_ids"), PageLength, page * PageLength});
}

/// A poster's list holds their newest problems, three of the game's pages, so that an answer stays within about
/// 400 KB however many they have posted.
constexpr int PosterListLength = 300;

/// A poster's newest problems, oldest first, with the count and the goods of all of them, which the game shows. Their
/// drafts are theirs alone, so only a request with their secret sees them.
Json ofPoster(const Call& call) {
    const std::string poster = call.form.text("generate_id");
    const std::string shown =
        " FROM problems WHERE generate_id = ? AND " + std::string(call.isSender() ? "active != 0" : "active = 1");
    Json reply =
        listOf(call, selectProblems() + "WHERE id IN (SELECT id" + shown + " ORDER BY id DESC LIMIT ?) ORDER BY id",
               {poster, PosterListLength});
    reply.update(call.db.rows(
        "SELECT count(*) AS post_count, min(coalesce(sum(good_count), 0), 2147483647) AS good_total" + shown,
        {poster})[0]);
    return reply;
}

/// The screen shares places by `good_count`, so in the ranking of a period it holds the goods of that period.
Json goodRanking(const Call& call) {
    const int type = call.form.numberOr("type", AllTime, {AllTime, Today});
    if (type == AllTime) {
        return listOf(call,
                      selectProblems() + "WHERE active = 1 AND good_count > 0 ORDER BY good_count DESC, id LIMIT ?",
                      {PageLength});
    }
    const Date firstDay = type == Today ? call.now.date : call.now.date.monday();
    return listOf(call, selectProblems("received") + R"(
        JOIN (SELECT problem_id, count(*) AS received FROM goods
              WHERE insert_datetime BETWEEN ? AND ? AND problem_id NOT IN (SELECT id FROM problems WHERE active IN (0, 2))
              GROUP BY problem_id ORDER BY received DESC, problem_id LIMIT ?) ON problem_id = id
        ORDER BY received DESC, id)",
                  {firstDay.text(), call.now.text, PageLength});
}

/// What a poster decides. The counters that come with an edit are the client's stale copies, and are not read.
Json contents(const Call& call, int active) {
    const Form& form = call.form;
    return {{"active", active},
            {"generate_id", permittedAuthor(call)},
            {"user_name", form.text("user_name")},
            {"board_data", form.nonEmptyText("board_data")},
            {"te", form.number("te", NotNegative)},
            {"title", form.text("title")},
            {"user_comment", form.text("user_comment")},
            {"tag", form.text("tag")},
            {"update_datetime", call.now.text}};
}

int requestedState(const Call& call) {
    return call.form.number("active", {Published, Draft});
}

Json insert(const Call& call, int active) {
    return oneProblem(call, call.append("problems", contents(call, active)));
}

Json edit(const Call& call, int active) {
    const Json changes = contents(call, active);
    const int id = liveProblem(call, "id", changes["generate_id"].get<std::string>());
    const int owned =
        call.db.run("UPDATE problems SET update_count = update_count + 1 WHERE id = ? AND generate_id = ?",
                    {id, changes["generate_id"]});
    if (owned == 0) throw Refusal(HttpStatus::Forbidden, "the problem belongs to another user");
    call.db.update("problems", changes, "id", id);
    return oneProblem(call, id);
}

/// Every finished attempt of a registered player counts.
Json addResult(const Call& call) {
    const int id = liveProblem(call, "id", call.sender());
    call.db.run("UPDATE problems SET play_count = play_count + 1, win_count = win_count + ? WHERE id = ?",
                {call.form.number("win_count", ZeroOrOne), id});
    return oneProblem(call, id);
}

/// One good for each player and problem. A second changes nothing but is answered as the first was, since the game
/// sends it again when the first answer was lost.
Json addGood(const Call& call) {
    const std::string giver = call.sender();
    const int id = liveProblem(call, "id", giver);
    if (call.form.number("good_count", ZeroOrOne) == 1 &&
        !call.db.exists("SELECT 1 FROM goods WHERE problem_id = ? AND generate_id = ?", {id, giver})) {
        call.append("goods", {{"problem_id", id}, {"generate_id", giver}});
        call.db.run("UPDATE problems SET good_count = good_count + 1 WHERE id = ?", {id});
    }
    return oneProblem(call, id);
}

/// Triggers keep `comment_count` true to the comments, so it is right whether this request comes never or twice. It
/// names its sender only so that a poster may see their own draft.
Json confirmComment(const Call& call) {
    return oneProblem(call, liveProblem(call, "id", call.isSender() ? call.sender() : ""));
}

/// Only the poster may withdraw a problem.
Json withdraw(const Call& call) {
    const std::string poster = call.sender();
    const int owned =
        call.db.run("UPDATE problems SET active = 0, update_datetime = ? WHERE id = ? AND generate_id = ?",
                    {call.now.text, liveProblem(call, "id", poster), poster});
    if (owned == 0) throw Refusal(HttpStatus::Forbidden, "the problem belongs to another user");
    return {};
}

Json renamePoster(const Call& call) {
    call.db.update("problems", {{"user_name", call.form.text("userName")}}, "generate_id", call.sender());
    return {};
}

Json notePlay(const Call& call) {
    const std::string player = call.sender();
    Json play = call.form.record({"result", "play_time", "answer_chack"}, {});
    play.update({{"generate_id", player}, {"problem_id", liveProblem(call, "problem_id", player)}});
    const auto id = call.append("problem_plays", std::move(play));
    return {{"userProblemPlayStatusList",
             call.db.rows("SELECT *, date(insert_datetime) AS insert_date FROM problem_plays WHERE id = ?", {id})}};
}

}  // namespace

void upgradeProblemTables(Database& database) {
    database.transact([&] {
        if (database.exists("SELECT 1 FROM pragma_table_info('goods') WHERE name = 'generate_id'")) return;
        database.runScript(R"(
            ALTER TABLE goods ADD COLUMN generate_id TEXT;
            CREATE UNIQUE INDEX goods_by_giver ON goods (problem_id, generate_id);
            CREATE TRIGGER good_giver_deleted AFTER DELETE ON users BEGIN
                UPDATE goods SET generate_id = NULL WHERE generate_id = old.generate_id;
            END;)");
    });
}

void addProblemRoutes(Routes& routes) {
    routes.newer("UserProblem/GetUserProblemList", newest, Method::Get).access = Access::Reads;
    routes.newer("UserProblem/GetUserProblemListPages", newest).access = Access::Reads;
    routes.newer("UserProblem/GetUserProblemListRemoveNG", newest).access = Access::Reads;
    routes.newer("UserProblem/GetUserProblemListMatchGenerateID", ofPoster).access = Access::Reads;
    routes.newer("UserProblem/GetGoodRankingList", goodRanking, Method::Get).access = Access::Reads;
    routes.newer("UserProblem/GetGoodRankingListType", goodRanking).access = Access::Reads;
    routes.newer("UserProblem/InsertUserProblemList", [](const Call& call) { return insert(call, Published); });
    routes.newer("UserProblem/InsertUserProblemListActive",
                 [](const Call& call) { return insert(call, requestedState(call)); });
    routes.newer("UserProblem/UpDateUserProblemList", [](const Call& call) { return edit(call, Published); });
    routes.newer("UserProblem/UpDateUserProblemListActive",
                 [](const Call& call) { return edit(call, requestedState(call)); });
    routes.newer("UserProblem/UpDateUserProblemAddResult", addResult);
    routes.newer("UserProblem/UpDateUserProblemAddGood", addGood);
    routes.newer("UserProblem/UpDateUserProblemAddComment", confirmComment).access = Access::Reads;
    routes.newer("UserProblem/UpDateUserProblemChangeActive", withdraw);
    routes.newer("UserProblem/UpDateUserProblemNameList", renamePoster);
    routes.newer("UserProblemPlayStatus/InsertUserProblemPlayStatusList", notePlay);
}

}  // namespace Backend
