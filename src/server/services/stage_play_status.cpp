/*
 * Follows a stage from Play to its end and sends what came of it. `play` is the guard: Play sets
 * it, and Finish or interrupt, whichever comes first, clears it, so one round is not reported
 * twice. Finish calls reportFinish and then sends a common history event; an interruption sends
 * the stage record alone.
 */
#include "server/services/stage_play_status.h"

#include <utility>

#include "server/services/service.h"

namespace Quill::WebService {
namespace {

constexpr int stageEventType = 1;

int flag(bool set) {
    return set ? 1 : 0;
}

}  // namespace

void StagePlayStatus::Play(int stageId, int stageVer) {
    stageId_ = stageId;
    stageVer_ = stageVer;
    framesPlayed = 0;
    timing = play = true;
}

void StagePlayStatus::Finish(StageResultType resultType, CommonHistory event, Callbacks callbacks) {
    if (!std::exchange(play, false)) return;
    timing = false;
    reportFinish(resultType);
    event.type = stageEventType;
    event.string01 = Utility::GenerateId();
    event.ints[0] = stageId_;
    event.ints[1] = stageVer_;
    Service::InsertCommonHistory(event, std::move(callbacks));
}

void StagePlayStatus::interrupt() {
    if (std::exchange(play, false)) Service::AddStageHistoryPlay(record(StageResultType::Interruption));
}

void StagePlayStatusPuzzle::Finish(StageResultType resultType, const Outcome& outcome, Callbacks callbacks) {
    // Has to be set before the base Finish, which calls reportFinish, where it is read back.
    achievement = outcome.achievement;
    const int won = flag(resultType == StageResultType::Success);
    const int lost = flag(resultType == StageResultType::Failure);
    const int left = flag(resultType == StageResultType::Interruption);
    const int time = wholeSeconds();
    // The two open places are for the stage id and version, which the base Finish writes. The time
    // is given once plain and once under its outcome: a win after 42 seconds yields 1, 0, 0, 42,
    // 42, 0, 0.
    const CommonHistory event{.ints = {std::nullopt, std::nullopt, won, lost, left, time, won * time, lost * time,
                                       left * time, outcome.score, flag(achievement == 1), flag(achievement == 2),
                                       flag(achievement == 3), outcome.retry, outcome.usableMove, outcome.usedMove}};
    StagePlayStatus::Finish(resultType, event, std::move(callbacks));
}

void StagePlayStatusPuzzle::reportFinish(StageResultType resultType) {
    StagePlay stagePlay = record(resultType);
    stagePlay.ints = {flag(achievement == 1), flag(achievement == 2), flag(achievement == 3)};
    Service::AddStageHistoryPlay(stagePlay);
}

}  // namespace Quill::WebService
