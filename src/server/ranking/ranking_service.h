#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/requests/typed_operation.h"

namespace Quill::WebService {

/// One period of the time-attack ranking, best first.
struct Ranking : UtilityJsonObject {
    struct Status {
        std::string generateId, countryCode, userName;
        Wire::Number score;  ///< The week's best.
        Wire::Number daily, total, int01, int02, int03;
        DateTime updateDatetime;
        WIRE_FIELDS(generateId, countryCode, userName, score, daily, total, int01, int02, int03, updateDatetime)
    };

    /// A row's index is its position in the ranking; the server may leave rows far down empty.
    std::vector<std::optional<Status>> list;
    WIRE_FIELDS_WITH(UtilityJsonObject, list)
};

/// The time-attack ranking on the server.
struct RankingService {
    struct Entry {
        Wire::Text userName;
        Wire::Number score, daily, total, int01, int02, int03;
    };

    static Request InsertRanking(const Entry& entry, Wire::Number dateInt, Callbacks callbacks = {});
    static Request InsertRankingDebug(const Entry& entry, Callbacks callbacks = {});

    // These fail at once, without a request, while there is no user id.

    static Request UpdateName(const std::string& name, Callbacks callbacks = {});
    static Request UpdateScore(int value, Callbacks callbacks = {});
    static Request UpdateScore(const std::string& generateId, int value, Callbacks callbacks = {});
    /// Index 1 is the score; another index does nothing.
    static Request UpdateInt(int index, const std::string& generateId, int value, Callbacks callbacks = {});
    static Request UpdateTotal(int total, Callbacks callbacks = {});

    static Request LoadRankingWeek(const Handler<Ranking>& handler = {});
    static Request LoadRankingDaily(const Handler<Ranking>& handler = {});
    static Request LoadRankingTotal(const Handler<Ranking>& handler = {}, std::span<const int> id = {});
    static Request LoadRankingInt01(const Handler<Ranking>& handler = {});
    static Request LoadRankingInt02(const Handler<Ranking>& handler = {});
    static Request LoadRankingInt03(const Handler<Ranking>& handler = {}, std::span<const int> id = {});

    /// Today, and the Monday of this week, as yyyyMMdd.
    static int TodayDate();
    static int LastWeekDate();
};

}  // namespace Quill::WebService
