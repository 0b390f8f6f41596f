/*
 * Runs a timed series of random problems, whose clock and counts carry over from one problem's
 * screen to the next. start counts in before the first problem, tick runs the clock down,
 * problemEnded adds the bonus, and RandomModeResult closes the run with the score, the ranking and
 * the history. A restart resets the shared values while the old screen is still up, so the methods
 * that could disturb them check for a scene change first.
 */
#include "play/problem/time_attack.h"

#include <algorithm>
#include <utility>

#include "play/board/board_texts.h"
#include "server/ranking/ranking_counters.h"
#include "server/services/history.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/time_text.h"

namespace {

std::string scoreText(int score) {
    return std::to_string(score) + BoardTexts::monnseikaiString.str();
}

bool named() {
    return !std::string(RankingCounters::RankingUserName).empty();
}

}  // namespace

// `leave` is copied because two buttons use it, while `nextProblem` has a single user and is
// moved.
TimeAttack::TimeAttack(Component& owner, Action nextProblem, const Action& leave)
    : screen(owner),
      next(owner, "RandomNext", std::move(nextProblem), hidden),
      confirmGiveUp(stageSelectConfirmDialog, "StageSelect", leave),
      toTitle(randomModeResultDialog, "StageSelect", leave) {}

std::string TimeAttack::solvedText() {
    return BoardTexts::seikaiString.str() + " " + std::to_string(RandomModeClearCount);
}

bool TimeAttack::nearlyOver() {
    constexpr float lastSeconds = 10;
    return RandomModeTimer < lastSeconds;
}

void TimeAttack::restart() {
    // A second tap during the change must not reset the run again or open another stage.
    if (SceneChanger::changing()) return;
    RandomModeInitialize();
    openRandomStage();
}

void TimeAttack::start(std::vector<Widget*> duringCountIn) {
    // problemEnded raises the play count, so the count-in belongs to the first problem of a run.
    if (RandomModePlayCount == 0) screen.startRoutine(RandomFirstEffect(std::move(duringCountIn)));
}

Routine TimeAttack::RandomFirstEffect(std::vector<Widget*> duringCountIn) {
    constexpr double totalSeconds = 2.9;
    constexpr int beats = 3;
    // While this is visible tick leaves the clock alone, so the count-in costs no playing time.
    randomModeStartEffect.show();
    for (Widget* widget : duringCountIn) widget->hide();
    for (int beat = beats; beat > 0; --beat) {
        countText.text = std::to_string(beat);
        co_await seconds(totalSeconds / beats);
    }
    randomModeStartEffect.hide();
    // Shows each widget in the list, even one that was hidden before the count-in, so callers
    // should pass only those that belong on the screen.
    for (Widget* widget : duringCountIn) widget->show();
}

bool TimeAttack::tick() {
    // A restart has already wound the clock up for the next screen.
    if (randomModeStartEffect.visible() || SceneChanger::changing()) return true;
    // Held at 0: with 0.01 seconds left and a frame of 0.02, the timer becomes 0 and the false
    // result says that time is up.
    RandomModeTimer = std::max(0.f, RandomModeTimer - Time::deltaTime);
    return RandomModeTimer > 0;
}

void TimeAttack::problemEnded(bool solved) {
    constexpr int halfBonusFrom = 100;
    constexpr double bonusDelaySeconds = 1.8;
    if (solved) {
        // Raised before it is compared, so the 100th solve already earns half a second, while the
        // 99th still earns a full one.
        const bool half = ++RandomModeClearCount >= halfBonusFrom;
        RandomModeTimer += half ? 0.5f : 1.f;
        randomModeResultBonusuTimeText.text = (half ? "+0.5" : "+1") + BoardTexts::byouString.str();
        screen.callAfter(bonusDelaySeconds, [this] { randomModeResultBonusuTimeText.show(); });
    }
    // Failed problems count as plays too.
    ++RandomModePlayCount;
    randomModeRestTimeText.text = GetTimeString(RandomModeTimer);
    randomButtons.show();
    next.show();
    giveUp.show();
    raiseBests();
}

void TimeAttack::raiseBests() {
    for (const Saved<int>* best :
         {&SaveData::RandomBestScore, &RankingCounters::RankingDaily2, &RankingCounters::RankingWeek2}) {
        // Each record is compared on its own: a score of 12 against 20, 8 and 12 changes only the
        // second.
        if (RandomModeClearCount > *best) *best = RandomModeClearCount;
    }
    Preferences::save();
}

void TimeAttack::RandomModeResult(float gameTime) {
    // Long enough that a last hurried tap cannot start the next run.
    constexpr double endTimer = 2;
    // Comes before the labels are filled, so the best score shown takes this run into account.
    raiseBests();
    randomModeResultScoreText.text = scoreText(RandomModeClearCount);
    randomModeResultBestText.text = scoreText(SaveData::RandomBestScore);
    randomModeResultDialog.show();
    again.enabled = false;
    screen.callAfter(endTimer, [this] {
        again.enabled = true;
        offerRankingName();
    });

    if (named()) RankingCounters::InsertRanking();
    History::send(History::Type::RandomModeResult,
                  {0, StageNumber, 0, static_cast<int>(gameTime), static_cast<int>(currentDifficulty),
                   RandomModePlayCount, RandomModeClearCount});
}

void TimeAttack::offerRankingName() {
    if (named() || SaveData::RankingCheck != 0) return;
    // Set before the dialog opens, so closing it without a name does not bring it back after a
    // later run.
    SaveData::RankingCheck = 1;
    rankingNameInputDialog.show();
}
