#pragma once

#include <string>

#include "server/requests/typed_operation.h"

namespace Quill::WebService {

/// The figures of one built-in problem.
struct WinRateRow {
    Wire::Number avgScore;     ///< The number of plays.
    Wire::Number failureRate;  ///< The number of failed plays.
    DateTime insertDatetime;
    WIRE_FIELDS(avgScore, failureRate, insertDatetime)
};
using LoadShogiHistoryCommon = ListReply<WinRateRow>;

struct LoadShogiHistoryCommonService {
    static Request LoadLoadShogiHistoryCommonUser(int stageNum, const std::string& tblName,
                                                  const Handler<LoadShogiHistoryCommon>& handler = {});
    /// Counts one play. `te` is the difficulty's index, and `lose` 1 for a failed play.
    static Request InsertWinRate(int te, const std::string& tblName, int stageNum, int lose, Callbacks callbacks = {});
};

struct OverallRow {
    Wire::Number avgScore;
    Wire::Number failureRate;  ///< In per cent.
    WIRE_FIELDS(avgScore, failureRate)
};
using LoadHistoryCommon = ListReply<OverallRow>;

/// Overall figures, of the player or of everybody.
struct LoadHistoryCommonService {
    static Request LoadLoadHistoryCommonUser(const Handler<LoadHistoryCommon>& handler = {});
    static Request LoadLoadHistoryCommonAll(const Handler<LoadHistoryCommon>& handler = {});
};

struct ShotGradesRow {
    Wire::Number excellent, great, good, shoot, shootAll;
    WIRE_FIELDS(excellent, great, good, shoot, shootAll)
};
using LoadCommonData = ListReply<ShotGradesRow>;

struct LoadCommonService {
    static Request LoadLoadCommonUser(const Handler<LoadCommonData>& handler = {});
    /// The server has one address for both.
    static Request LoadLoadCommonAll(const Handler<LoadCommonData>& handler = {}) {
        return LoadLoadCommonUser(handler);
    }
};

}  // namespace Quill::WebService
