/*
 * Uploads games and fetches stored ones by id, either as a playable KifuData or as the bare move
 * string. Both loads go through loadRow, which deals with replies that hold no row, and they
 * differ in the callback they hand to it. Only the KifuData path checks the moves, in
 * playableRecord. Nothing is kept here between calls.
 */
#include "server/services/server_send.h"

#include <optional>
#include <utility>

#include "engine/core/kifu_check.h"
#include "engine/core/move_string.h"
#include "runtime/log.h"
#include "shell/handover.h"

using namespace Quill::WebService;

namespace BoardGame {
namespace {

void loadRow(int id, std::function<void(const KifuRow&)> found, ServerSend::Failure failure) {
    KifuService::LoadKifuId(id, [found = std::move(found), failure = std::move(failure)](const Kifu* reply) {
        // A null row ends in NoRecord whatever the cause, so a caller cannot tell a failed
        // connection from an id without a record.
        if (const KifuRow* row = Kifu::firstRow(reply)) return found(*row);
        Debug::Log("通信エラーまたは該当の棋譜データが無い");
        if (failure) failure(ServerSend::NoRecord);
    });
}

std::optional<KifuData> playableRecord(const KifuRow& row) {
    std::optional<std::vector<Te>> moves = MoveString::StringToKifu(row.kifu);
    // The order of the tests matters: the list is dereferenced only once it is known to exist, and
    // AllLegalCheck has to come back empty for the record to count.
    if (!moves || moves->empty() || !KifuCheck::AllLegalCheck(*moves).empty()) return std::nullopt;
    return KifuData{.id = row.id.value_or(0),
                    .kifu = std::move(*moves),
                    .level = row.level.value_or(0),
                    .result = row.result.value_or(0),
                    .playType = row.playType.value_or(0),
                    .time = row.time.value_or(0),
                    .count = row.count.value_or(0),
                    .order = row.order.value_or(0),
                    .unique = row.unique.value_or(0),
                    .oute_count = row.outeCount.value_or(0),
                    .title = row.string01,
                    .insertDataTtime = row.insertDatetime}
        .withCheckmates(row.string02);
}

}  // namespace

void ServerSend::SendKifu(const KifuUpload& game, bool send) {
    if (!(GameHandover::DataNotSend && send)) KifuService::InsertKifu(game);
}

void ServerSend::LoadKifuDataFromId(int id, std::function<void(const KifuData&)> success, Failure failure) {
    // `failure` is copied here and not moved, because loadRow needs it as well: this copy reports
    // UnplayableRecord, the other one NoRecord. One reply leads to one of them at most.
    const auto deliver = [success = std::move(success), failure](const KifuRow& row) {
        Debug::Log(row.kifu);
        if (!success) return;
        if (const std::optional<KifuData> record = playableRecord(row)) {
            success(*record);
        } else if (failure) {
            failure(UnplayableRecord);
        }
    };
    loadRow(id, deliver, std::move(failure));
}

void ServerSend::loadMoveStringFromId(int id, std::function<void(const std::string&)> success, Failure failure) {
    const auto deliver = [success = std::move(success)](const KifuRow& row) {
        if (success) success(row.kifu);
    };
    loadRow(id, deliver, std::move(failure));
}

}  // namespace BoardGame
