/*
 * Converts one GameSummary into the forms for a record slot, the review and the server. The slot
 * and upload forms share the same level, order and ending values and store the moves as text. The
 * review form keeps the moves as a list and marks what it does not carry with -1.
 */
#include "play/game/game_summary.h"

#include <algorithm>

#include "engine/core/move_string.h"
#include "platform/utility.h"
#include "play/game/taikyoku_set_up_manager.h"
#include "runtime/text_fields.h"

int GameSummary::level() const {
    const bool twoPersons = playerTypes[0] == PlayerType::Player && playerTypes[1] == PlayerType::Player;
    // Against the computer this is the level saved at set-up, not the one in playerTypes, which
    // forReview() uses. A change of players during the game therefore shows only there.
    return twoPersons ? static_cast<int>(PlayerType::Player) : TaikyokuSetUpManager::cpuLevel.get();
}

std::string GameSummary::checkmateText() const {
    constexpr std::size_t mostListed = 3;
    std::vector<std::string> entries;
    // The list is already ordered by depth, so its front holds the deepest mates. The minimum is
    // needed because first() must not ask for more elements than the list has.
    for (const auto& [start, depth] : std::span(checkmateList).first(std::min(mostListed, checkmateList.size()))) {
        // The rank is the number of entries so far plus one. If the second mate starts at move 12
        // with depth 3, it becomes "2_12_3".
        entries.push_back(TextFields::join(
            {std::to_string(entries.size() + 1), std::to_string(start), std::to_string(depth)}, KifuData::arraySplit));
    }
    return TextFields::join(entries, KifuData::dataSplit);
}

KifuLocalUserData GameSummary::forSlot() const {
    return {.id = 1,
            .generateId = Utility::GenerateId(),
            .kifu = MoveString::KifuToString(moves),
            .level = level(),
            .result = result,
            .playType = playType(),
            .time = time,
            .count = count(),
            .order = order(),
            .unique = unique,
            .outeCount = outeCount,
            .appVer = Utility::VersionCode(),
            .int01 = undoUsed,
            .insertDatetime = Clock::now(),
            .insertDate = Clock::now()};
}

KifuData GameSummary::forReview() const {
    constexpr int notKept = -1;
    return {.kifu = moves,
            .level = static_cast<int>(computerOf(playerTypes)),
            .result = result,
            .playType = notKept,
            .time = time,
            .count = count(),
            .order = order(),
            .unique = notKept,
            .oute_count = notKept,
            .insertDataTtime = Clock::now()};
}

Quill::WebService::KifuUpload GameSummary::forUpload() const {
    // int02 repeats the depth of the first mate, or 0 without one. If the list starts with (37,
    // 5), int02 is 5 and string02 begins with "1_37_5".
    return {.kifu = MoveString::KifuToString(moves),
            .level = level(),
            .result = result,
            .play_type = playType(),
            .time = time,
            .count = count(),
            .order = order(),
            .unique = unique,
            .oute_count = outeCount,
            .int01 = undoUsed,
            .int02 = checkmateList.empty() ? 0 : checkmateList.front().second,
            .string02 = checkmateText()};
}

void GameSummary::ResultDataSend() const {
    // These values are positional, so their order must match what SendResult() takes.
    BoardGame::ServerSend::SendResult({playType(), time, result, level(), 0, count(), unique,
                                       static_cast<int>(playerTypes[0]), static_cast<int>(playerTypes[1])});
}
