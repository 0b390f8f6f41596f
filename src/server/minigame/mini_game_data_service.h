#pragma once

#include <string>

#include "server/requests/typed_operation.h"

namespace Quill::WebService {

struct MiniGameRow {
    std::string generateId, countryCode;
    std::string string01, string02;  ///< The player's name and greeting.
    Wire::Number type, level, grade, rate, point, icon, play, win, lose, other;
    std::string data01, data02, data03, data04, data05, data06, data07, data08, data09, data10;
    WIRE_FIELDS(generateId, countryCode, string01, string02, type, level, grade, rate, point, icon, play, win, lose,
                other, data01, data02, data03, data04, data05, data06, data07, data08, data09, data10)
};
using MiniGameData = ListReply<MiniGameRow>;

/// Grades, ratings, opponents and rankings of a mini game.
struct MiniGameDataService {
    struct Entry {
        Wire::Text userName, string02;
        Wire::Number type, level, grade, rate, point, icon, play, win, lose, other;
        Wire::Text data;
    };

    static Request InsertMiniGameData(const Entry& entry, Callbacks callbacks = {});
    static Request InsertMiniGameUser(const Entry& entry, Callbacks callbacks = {});
    /// Leaves out the figures from `rate` to `lose`.
    static Request InsertDebugMiniGameData(Entry entry, Callbacks callbacks = {});

    // These three fail at once, without a request, while there is no user id.

    static Request UpdateName(const std::string& name, Callbacks callbacks = {});
    static Request UpdateGreeting(const std::string& comment, Callbacks callbacks = {});
    static Request UpdateIcon(int icon, Callbacks callbacks = {});

    // Opponents and rankings

    static Request LoadMinigameMatchingData(int type, int level, int grade, const Handler<MiniGameData>& handler = {});
    static Request LoadMinigameMatchingDataUser(int grade, const Handler<MiniGameData>& handler = {});
    static Request LoadMinigameMatchingDataUserId2(const std::string& oppId, int type, int level, int grade,
                                                   const Handler<MiniGameData>& handler = {});
    static Request LoadRankingHighMiniGame(DateTime update_date, const Handler<MiniGameData>& handler = {});
    static Request LoadRankingHighMiniGameGrade(int grade, DateTime update_date,
                                                const Handler<MiniGameData>& handler = {});

    static Request LoadMinigameMatchingUser(int grade, Result<MiniGameData> result) {
        return LoadMinigameMatchingDataUser(grade, std::move(result));
    }
    /// A trial request whose reply is dropped.
    static void LoadData() { LoadMinigameMatchingData(1, 2, 3); }
};

}  // namespace Quill::WebService
