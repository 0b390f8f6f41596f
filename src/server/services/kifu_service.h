#pragma once

#include <string>

#include "server/requests/typed_operation.h"

namespace Quill::WebService {

/// A game on its way to the server. What has no value is not sent.
struct KifuUpload {
    Wire::Text kifu;  ///< The move string.
    Wire::Number level, result, play_type, time, count, order, unique, oute_count;
    Wire::Number int01;  ///< 1 when an undo was used.
    Wire::Number int02;  ///< The deepest of the mates in `string02`.
    Wire::Number int03;
    Wire::Text string01;  ///< The title.
    Wire::Text string02;  ///< The checkmate list string.
    Wire::Text string03;
};

/// A game as the server gives it back.
struct KifuRow {
    Wire::Number id;
    std::string generateId, kifu;
    Wire::Number level, result, playType, time, count, order, unique, outeCount, appVer, int01, int02, int03;
    std::string string01, string02, string03;
    DateTime insertDatetime, insertDate;
    WIRE_FIELDS(id, generateId, kifu, level, result, playType, time, count, order, unique, outeCount, appVer, int01,
                int02, int03, string01, string02, string03, insertDatetime, insertDate)
};
using Kifu = ListReply<KifuRow>;

struct KifuService {
    static Request InsertKifu(const KifuUpload& game, Callbacks callbacks = {});
    static Request LoadKifuId(int getId, const Handler<Kifu>& handler = {});
    static Request LoadKifuGenerateId(const std::string& getGenerateId, const Handler<Kifu>& handler = {});
};

}  // namespace Quill::WebService
