/*
 * Carries out what follows a finished stage. record saves progress and the best time before it
 * reports, so that the totals read for the server and the ranking come after this solve. The
 * prompts come last; two of them need a solve, a due countdown and a flag that has not been set by
 * accepting them before.
 */
#include "play/problem/stage_result.h"

#include <algorithm>

#include "play/board/panels/result_panel.h"
#include "runtime/host.h"
#include "server/ranking/ranking_counters.h"
#include "server/services/history.h"
#include "server/services/service.h"
#include "server/statistics/national_rate.h"
#include "shell/bounded_saves.h"
#include "shell/handover.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"
#include "shell/stage_progress.h"
#include "shell/time_text.h"

namespace {

constexpr LocalizedText conductString{"おめでとうございます！\nHollowmereでさらに腕を\n磨いてみませんか？",
                                      "Congratulations!\nWhy not sharpen your skills\nfurther with Hollowmere?",
                                      "恭喜！\n要不要用Hollowmere\n进一步磨练棋艺？"};

/// Counts a solve toward a prompt that comes at the first and then at every `interval`th; for 0, only at the first.
/// Both come from the store, so neither is trusted: a negative interval counts as 0.
bool promptDue(const Saved<int>& countdown, int interval) {
    const int left = countdown;
    // For an interval of 3 and a countdown of 0, the prompt is due and 2 is stored; the next two
    // calls store 1 and 0, and the fourth is due again. For 0, the first call stores -1 and the
    // value only sinks from there, so it does not return to 0; the saturating step keeps it from
    // wrapping round. Testing the interval first also avoids a remainder by zero.
    const bool due = interval <= 0 ? left == 0 : left % interval == 0;
    countdown = saturatingAdd(due ? std::max(interval, 0) : left, -1);
    return due;
}

void ResultDataSend(int stage, int result, float gameTime, bool answerUsed) {
    // Skips just the two sends below; record still goes on to the national rate and the ranking
    // counter.
    if (GameHandover::DataNotSend) return;
    History::send(History::Type::ProblemResult, {result, stage, result, static_cast<int>(gameTime),
                                                 static_cast<int>(currentDifficulty), answerUsed ? 1 : 0});
    Quill::WebService::Service::UpdateInt02(SaveData::StarSum());
}

}  // namespace

int currentTableSize() {
    const ShogiSingleton* shared = ShogiSingleton::instance;
    return shared && shared->stageManager ? shared->stageManager->STAGE_MAX() : 0;
}

StageResult::StageResult(Component& owner, Action nextStage)
    : screen(owner), nextButton(owner, "NextStage", std::move(nextStage), hidden) {
    winRateText.text = "-";
}

void StageResult::record(int stage, int result, float gameTime, bool answerUsed) {
    const bool solved = result == personWon;
    gameEnd_TimeText.text = GetTimeString(gameTime, true);
    gameEnd_TimeText.show();
    winRateText.show();
    (solved ? solvedButtons : failedButtons).show();
    nextButton.show();
    // In a table of 100, solving stage 99 enables the button and solving stage 100 does not.
    // Without a table the size is 0, so it stays disabled.
    nextButton.enabled = solved && stage < currentTableSize();
    nextGuardButton.setVisible(!nextButton.enabled);

    if (solved) {
        StageProgress::setStageClear(stage);
        keepBestTime(stage, gameTime);
    }
    ResultDataSend(stage, result, gameTime, answerUsed);
    NationalRate::report(currentDifficulty, stage, solved, winRateText);
    // Assigned from the saved progress, not incremented, so it has to follow setStageClear.
    RankingCounters::stageCounter(currentDifficulty) = StageProgress::StageClear();

    ratePrompts.RateCheck(result);
    if (!solved) return;
    ConductJudge();
    UserProblemJudge();
}

void StageResult::keepBestTime(int stage, float gameTime) {
    // Whole seconds, so 12.9 is kept as 12. A stored 0 means that there is no time yet, which is
    // why a solve in under a second counts as 1.
    const int time = std::max(1, static_cast<int>(gameTime));
    const int best = SaveData::BestScoreLoad(stage);
    if (best == 0 || time < best) SaveData::BestScoreRecord(stage, time);
    bestTimeText.text = GetTimeString(static_cast<float>(SaveData::BestScoreLoad(stage)));
    bestTimeText.show();
    Preferences::save();
}

void StageResult::ConductJudge() {
    constexpr double delaySeconds = 2.5;
    // promptDue moves the countdown on, so it stays behind the flag test: once the flag is 1 the
    // countdown stands still.
    if (SaveData::ConductLoad() == 1 || !promptDue(SaveData::ConductLater, SaveData::ConductShowCount)) return;
    conductText.text = conductString.str();
    screen.callAfter(delaySeconds, [this] { conductDialog.showInTurn(); });
}

void StageResult::UserProblemJudge() {
    // Longer than the 2.5 seconds of the other prompt, so when both are due this one asks for its
    // turn second.
    constexpr double delaySeconds = 3;
    if (SaveData::UserProblemJumpLoad() == 1) return;
    if (!promptDue(SaveData::UserProblemLater, SaveData::UserProblemShowCount)) return;
    screen.callAfter(delaySeconds, [this] { userProblemDialog.showInTurn(); });
}

void StageResult::ConductButton() {
    SaveData::ConductRecord(1);
    conductDialog.hide();
    Host::current().openAddress(SaveData::ConductURL());
}

void StageResult::UserProblemJumpButton() {
    constexpr float fadeSeconds = 0.05f;
    SaveData::UserProblemJumpRecord(1);
    SceneChanger::SceneChangeStart(SceneName::EditHub, fadeSeconds);
}
