#pragma once

#include "runtime/component.h"
#include "server/requests/json_operation.h"
#include "server/services/history_records.h"

namespace Quill::WebService {

/// Times one stage and reports how it ended. A stage that is left unfinished is reported as interrupted.
class StagePlayStatus : public Component {
public:
    void Play(int stageId, int stageVer);
    void Pause() { timing = false; }
    void Resume() { timing = true; }

    /// Does nothing unless a stage is being played. Of `event`, the type, the user id and the first two numbers are
    /// filled in here.
    void Finish(StageResultType resultType, CommonHistory event, Callbacks callbacks = {});

protected:
    /// Runs before the history event is sent.
    virtual void reportFinish(StageResultType resultType) = 0;

    int wholeSeconds() const { return static_cast<int>(framesPlayed / Time::framesPerSecond); }
    StagePlay record(StageResultType resultType) const { return {stageId_, stageVer_, wholeSeconds(), resultType}; }

    void onUpdate() override { framesPlayed += timing; }
    void onDisable() override { interrupt(); }
    void onQuit() override { interrupt(); }

private:
    void interrupt();

    int stageId_ = 0, stageVer_ = 0;
    std::int64_t framesPlayed = 0;
    bool timing = false;
    bool play = false;
};

class StagePlayStatusPuzzle : public StagePlayStatus {
public:
    struct Outcome {
        int score = 0;
        int achievement = 0;  ///< 1 to 3, or 0 for none.
        int usableMove = 0, usedMove = 0, retry = 0;
    };

    void Finish(StageResultType resultType, const Outcome& outcome, Callbacks callbacks = {});

protected:
    void reportFinish(StageResultType resultType) override;

private:
    int achievement = 0;
};

/// A line puzzle reports what any puzzle does.
class StagePlayStatusPuzzleLine : public StagePlayStatusPuzzle {};

}  // namespace Quill::WebService
