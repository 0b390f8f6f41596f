#include "localserver/services/field_bounds.h"

#include <stdexcept>

namespace Backend {
namespace {

// Texts, in the units in which the game counts what a player types.

/// The ranking name, which names a player in both rankings, on their problems and in their reports.
constexpr TextBound Name{16};
/// The editor's post form.
constexpr TextBound ProblemTitle{30};
constexpr TextBound ProblemComment{140};
/// The tag chooser takes three tags of up to 20 units, and joins them by "/".
constexpr TextBound Tags{.units = 20, .separator = '/', .parts = 3};
/// A comment under a posted problem.
constexpr TextBound Comment{200};
/// The rating prompt's feedback box: the history keeps 16 KB, and a unit takes at most three bytes.
constexpr TextBound Feedback{16384 / 3};
/// 18 hand counts and 121 squares of board and wall, each at most two digits and a comma, and twelve underscores.
constexpr TextBound BoardData{(18 + 121) * 3 + 12};
/// Six characters a move. A game ends at its 1,001st move, the first past the limit of 1,000.
constexpr int MostMoves = 1001;
constexpr TextBound MoveString{6 * MostMoves};
/// At most the three deepest mates of a game, as "1_126_3", joined by ",".
constexpr TextBound CheckmateList{.units = 11, .separator = ',', .parts = 3};
/// As this server issues them, 32 hexadecimal digits.
constexpr TextBound UserId{32};
/// The game keeps at most 1,000 hidden posters and 1,000 hidden comments, and sends them all with a list.
constexpr std::size_t MostHidden = 1000;
constexpr TextBound HiddenPosters{.units = 32, .separator = ',', .parts = MostHidden};
/// A comment's id, as a 32-bit number.
constexpr TextBound HiddenComments{.units = 10, .separator = ',', .parts = MostHidden};
/// The rows of a table of what the server steers, picked by id. The game asks for whole tables.
constexpr TextBound RowIds{.units = 10, .separator = '_', .parts = 100};
/// A name from the game's own tables: a history event's exchange, gift, prize or lesson, a video's kind, an
/// analytics screen or event. The longest is about 20 units.
constexpr TextBound Label{64};
/// What the device says of itself and the app: model, version, country or language, package, phone id.
constexpr TextBound DeviceFact{64};
/// A time in decimal digits.
constexpr TextBound TimeDigits{20};
/// The store's install referrer, as the store hands it to the game.
constexpr TextBound Referrer{1024};
/// A record's title and description, which the game does not upload: as long as a posted problem's.
constexpr TextBound RecordTitle = ProblemTitle, RecordDescription = ProblemComment;

// Numbers.

/// Problems solved in one time-attack run, and the spare values beside them, which rank alike and which the game sends
/// as 0. A run starts with 60 s and gains 1 s a solve, 0.5 s from the 100th on, while its clock runs whenever the
/// player has the move; even at just over half a second a solve, which no person keeps up, a run ends before this.
constexpr Range Solves{0, 10'000};
/// The editor's mate check searches 99 plies deep.
constexpr Range MateLength{0, 99};
constexpr Range Moves{0, MostMoves};
/// Player types: a person -1, the computer's levels 0 to 15.
constexpr Range Level{-1, 15};
/// A game's result (-1 ended already, 0 won, 1 lost, 2 drawn), and how a record ended (-1 unfinished, 0 played out,
/// 1 resigned, 2 repeated).
constexpr Range GameOutcome{-1, 2};
constexpr Range Flag = ZeroOrOne;
/// A record's spare number, which the end of a game leaves out and the developers' upload of one in progress sends as
/// -1.
constexpr Range RecordMark{-1, -1};
/// The built-in problems by difficulty: 1,500 mates in one, 1,400 in three, 1,300 in five.
constexpr Range StageInOne{0, 1500}, StageInThree{0, 1400}, StageInFive{0, 1300};

const FieldBounds Problem{{"user_name", Name},     {"board_data", BoardData},        {"te", MateLength},
                          {"title", ProblemTitle}, {"user_comment", ProblemComment}, {"tag", Tags}};
const FieldBounds MiniGame{{"country_code", DeviceFact}, {"string01", Name},   {"string02", Comment}, {"data", Label},
                           {"app_ver", DeviceFact},      {"model", DeviceFact}};

std::map<std::string, FieldBounds> older(std::map<std::string, FieldBounds> byOperation) {
    std::map<std::string, FieldBounds> byPath;
    for (auto& [operation, bounds] : byOperation) byPath["/Marrowgate/" + operation] = std::move(bounds);
    return byPath;
}

std::map<std::string, FieldBounds> newer(std::map<std::string, FieldBounds> byOperation) {
    std::map<std::string, FieldBounds> byPath;
    for (auto& [operation, bounds] : byOperation) byPath["/api/" + operation] = std::move(bounds);
    return byPath;
}

std::map<std::string, FieldBounds> makeBounds() {
    std::map<std::string, FieldBounds> bounds = older({
        {"user/register",
         {{"countryCode", DeviceFact}, {"userName", Name}, {"appVer", DeviceFact}, {"model", DeviceFact}}},
        {"user/login", {{"appVer", DeviceFact}, {"model", DeviceFact}}},
        {"user/updateUserName", {{"userName", Name}}},
        {"user/updateCountryCode", {{"countryCode", DeviceFact}}},
        {"history/insertCommonHistory",
         {{"type", Range{0, 11}},
          {"string01", UserId},
          {"string02", Label},
          {"string03", Feedback},
          {"int30", NotNegative}}},
        {"history/addStageHistoryPlay", {{"resultType", Range{0, 3}}, {"playTime", NotNegative}}},
        {"kifu/insertKifu",
         {{"kifu", MoveString},
          {"level", Level},
          {"result", GameOutcome},
          {"play_type", Flag},
          {"time", NotNegative},
          {"count", Moves},
          {"order", Flag},
          {"unique", GameOutcome},
          {"oute_count", Moves},
          {"app_ver", NotNegative},
          {"int01", Flag},
          {"int02", Moves},
          {"int03", RecordMark},
          {"string01", RecordTitle},
          {"string02", CheckmateList},
          {"string03", RecordDescription}}},
        {"loadShogiHistoryCommon/insertWinRate", {{"stageNumber", StageInOne}}},
        {"ranking/replaceRanking",
         {{"country_code", DeviceFact},
          {"user_name", Name},
          {"app_ver", DeviceFact},
          {"model", DeviceFact},
          {"score", Solves},
          {"daily", Solves},
          {"total", Solves},
          {"int01", Solves},
          {"int02", Solves},
          {"int03", Solves}}},
        {"ranking/updateRankingName", {{"userName", Name}}},
        {"ranking/updateScore", {{"score", Solves}}},
        {"ranking/updateTotal", {{"total", Solves}}},
        {"minigamedata/replaceMiniGameData", MiniGame},
        {"minigamedata/replaceMiniGameDataUserId", MiniGame},
        {"minigamedata/updateName", {{"string01", Name}}},
        {"minigamedata/updateGreeting", {{"string02", Comment}}},
    });
    // The record slot last filled, the stars, the diamonds, the sakin; the game sends no other.
    for (int index = 1; index <= 10; ++index) {
        bounds["/Marrowgate/" + numbered("user/updateInt", index)] = {{numbered("int", index), NotNegative}};
    }
    for (const char* table :
         {"main/loadMain", "dialog/loadDialog", "incentive/loadIncentive", "achieve/loadAchieve", "ad/loadAdTable"}) {
        bounds["/Marrowgate/" + std::string(table)] = {{"id", RowIds}};
    }
    bounds.merge(newer({
        {"UserProblem/GetUserProblemList", {{"ng_generate_ids", HiddenPosters}}},
        {"UserProblem/GetUserProblemListPages", {{"ng_generate_ids", HiddenPosters}}},
        {"UserProblem/GetUserProblemListRemoveNG", {{"ng_generate_ids", HiddenPosters}}},
        {"UserProblemComment/GetUserProblemCommentListMatchProblemID", {{"ng_ids", HiddenComments}}},
        {"UserProblemComment/GetUserProblemListRemoveNGComment", {{"ng_ids", HiddenComments}}},
        {"User/Register", {{"appVer", DeviceFact}, {"model", DeviceFact}, {"language", DeviceFact}}},
        {"User/Login", {{"appVer", DeviceFact}, {"model", DeviceFact}}},
        {"GameHistory/InsertVideo",
         {{"type_name", Label}, {"sub_string", Label}, {"app_ver", DeviceFact}, {"debug", Flag}}},
        {"InstallReferrer/Register", {{"referrer", Referrer}, {"click", TimeDigits}, {"begin", TimeDigits}}},
        {"Ranking/InsertRankingList",
         {{"countryCode", DeviceFact},
          {"userName", Name},
          {"one", StageInOne},
          {"three", StageInThree},
          {"five", StageInFive}}},
        {"Ranking/UpDateRankingNameList", {{"userName", Name}}},
        {"UserProblem/InsertUserProblemList", Problem},
        {"UserProblem/InsertUserProblemListActive", Problem},
        {"UserProblem/UpDateUserProblemList", Problem},
        {"UserProblem/UpDateUserProblemListActive", Problem},
        {"UserProblem/UpDateUserProblemNameList", {{"userName", Name}}},
        {"UserProblemPlayStatus/InsertUserProblemPlayStatusList",
         {{"result", Range{0, 2}}, {"play_time", NotNegative}, {"answer_chack", Flag}}},
        {"UserProblemComment/InsertUserProblemCommentList", {{"comment", Comment}}},
        {"UserProblemNGUserHistory/InsertUserProblemNGUserHistory",
         {{"name", Name}, {"ng_generate_id", UserId}, {"ng_name", Name}}},
        {"UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory", {{"comment", Comment}}},
    }));
    bounds["/QBReward/rest/user/insert_install_info"] = {
        {"device_id", DeviceFact}, {"package_name", DeviceFact}, {"referrer_string", Referrer}};
    bounds["/collect"] = {{"t", Label},  {"cid", DeviceFact}, {"ul", DeviceFact}, {"av", DeviceFact},
                          {"cd", Label}, {"ec", Label},       {"ea", Label}};
    return bounds;
}

}  // namespace

const std::map<std::string, FieldBounds>& fieldBounds() {
    static const std::map<std::string, FieldBounds> bounds = makeBounds();
    return bounds;
}

void boundFields(Routes& routes) {
    for (const auto& [path, bounds] : fieldBounds()) {
        const auto route = routes.byPath.find(path);
        if (route == routes.byPath.end()) throw std::logic_error("bounds for " + path + ", which is no route");
        route->second.bounds = bounds;
    }
}

}  // namespace Backend
