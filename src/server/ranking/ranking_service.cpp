/*
 * Turns calls on the time-attack ranking into posts to the server. Whole entries and list requests
 * go out through send, while changes to a single value pass through changeRow, which adds the user
 * id and uses sendAsUser. The week and day lists are asked for with a date number, the total list
 * with ids.
 */
#include "server/ranking/ranking_service.h"

#include <utility>

#include "platform/utility.h"
#include "server/wire/post.h"
#include "server/wire/url.h"

namespace Quill::WebService {
namespace {

// Year, month and day become one number, year * 10000 + month * 100 + day, so a later day is
// always a larger number.
int dateNumber(DateTime day) {
    return std::stoi(day.format("yyyyMMdd"));
}

// The id is used twice: sendAsUser takes it as the user, and it is posted beside the one changed
// field.
Request changeRow(const std::string& generateId, const std::string& url, const Wire::Pair& change,
                  Callbacks callbacks) {
    return sendAsUser(generateId, url, {{Post::GenerateId, generateId}, change}, std::move(callbacks));
}

}  // namespace

// The caller chooses the date and may leave it empty, as InsertRankingDebug does; the id, country,
// version and model are read from the device at the time of the call.
Request RankingService::InsertRanking(const Entry& entry, Wire::Number dateInt, Callbacks callbacks) {
    return send(Url::ReplaceRanking,
                {{Post::Generate_Id, Utility::GenerateId()},
                 {Post::Country_Code, Utility::CountryCode()},
                 {Post::User_Name, entry.userName},
                 {Post::Score, entry.score},
                 {Post::Daily, entry.daily},
                 {Post::Total, entry.total},
                 {Post::Int01, entry.int01},
                 {Post::Int02, entry.int02},
                 {Post::Int03, entry.int03},
                 {Post::App_Ver, Utility::VersionCode()},
                 {Post::Model, Utility::DeviceModel()},
                 {Post::Order, 1},
                 {Post::DateInt, dateInt}},
                std::move(callbacks));
}

Request RankingService::InsertRankingDebug(const Entry& entry, Callbacks callbacks) {
    return InsertRanking(entry, std::nullopt, std::move(callbacks));
}

Request RankingService::UpdateName(const std::string& name, Callbacks callbacks) {
    return changeRow(Utility::GenerateId(), Url::UpdateRankingName, {Post::UserName, name}, std::move(callbacks));
}

Request RankingService::UpdateScore(int value, Callbacks callbacks) {
    return UpdateScore(Utility::GenerateId(), value, std::move(callbacks));
}

Request RankingService::UpdateScore(const std::string& generateId, int value, Callbacks callbacks) {
    return changeRow(generateId, Url::UpdateScore, {Post::Score, value}, std::move(callbacks));
}

Request RankingService::UpdateInt(int index, const std::string& generateId, int value, Callbacks callbacks) {
    // For an index other than 1 the result is a null Request and the callbacks are dropped
    // uncalled, so a caller must not wait for them.
    return index == 1 ? UpdateScore(generateId, value, std::move(callbacks)) : nullptr;
}

Request RankingService::UpdateTotal(int total, Callbacks callbacks) {
    return changeRow(Utility::GenerateId(), Url::UpdateTotal, {Post::Total, total}, std::move(callbacks));
}

Request RankingService::LoadRankingWeek(const Handler<Ranking>& handler) {
    return send(Url::LoadRankingHigh, {{Post::DateInt, LastWeekDate()}}, handler.callbacks());
}

Request RankingService::LoadRankingDaily(const Handler<Ranking>& handler) {
    return send(Url::LoadRankingDaily, {{Post::DateInt, TodayDate()}}, handler.callbacks());
}

// RankingManager passes no ids, so joinIds then gets an empty span.
Request RankingService::LoadRankingTotal(const Handler<Ranking>& handler, std::span<const int> id) {
    return send(Url::LoadRankingTotal, {{Post::Id, Wire::joinIds(id)}}, handler.callbacks());
}

// The three Int lists take the same arguments as the main ones: this one the Monday, Int02 today's
// date, Int03 the ids.
Request RankingService::LoadRankingInt01(const Handler<Ranking>& handler) {
    return send(Url::LoadRankingInt01, {{Post::DateInt, LastWeekDate()}}, handler.callbacks());
}

Request RankingService::LoadRankingInt02(const Handler<Ranking>& handler) {
    return send(Url::LoadRankingInt02, {{Post::DateInt, TodayDate()}}, handler.callbacks());
}

Request RankingService::LoadRankingInt03(const Handler<Ranking>& handler, std::span<const int> id) {
    return send(Url::LoadRankingInt03, {{Post::Id, Wire::joinIds(id)}}, handler.callbacks());
}

int RankingService::TodayDate() {
    return dateNumber(Clock::now());
}

int RankingService::LastWeekDate() {
    // Read once, so that the date and the weekday belong to the same moment even around midnight.
    // On a Monday nothing is subtracted, on a Sunday six days.
    const DateTime now = Clock::now();
    return dateNumber(now.addDays(-now.daysSinceMonday()));
}

}  // namespace Quill::WebService
