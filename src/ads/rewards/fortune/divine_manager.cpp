/*
 * Runs the fortune draw and its video bonus. A draw saves the prize's index and restarts the wait
 * before the animations begin, and the prize is credited when the slip opens. DivinePrizeOwed
 * links the two steps: whatever it still holds is paid on opening the screen or on the next
 * permitted press of the draw button. After payment lastDivine remembers the prize, so that a
 * video can pay it once more.
 */
#include "ads/rewards/fortune/divine_manager.h"

#include "ads/mobile/admob_video_mediation_manager.h"
#include "ads/rewards/fortune/game_history.h"
#include "server/services/history.h"
#include "shell/save_then_confirm.h"
#include "shell/time_text.h"

namespace {

constexpr float shakeSeconds = 1.4f;
constexpr float unfoldSeconds = 1.4f;

constexpr LocalizedText videoRestString{"おみくじ\n引けます!", "Let's draw\nFortune slip!", "它可以減去財富！"};
constexpr LocalizedText videoShowMessageString{"動画を見ておみくじを\n引こう!",
                                               "Look at the movies.\nLet's draw Fortune slip!", "要繪製財富看視頻！"};
constexpr LocalizedText countdownPrefix{"次に引けるまであと\n", "Next time until you can dwam ",
                                        "接下来的时间之后，直到\n"};

nlohmann::json prizeChart() {
    nlohmann::json chart;
    for (const Divine& prize : divineList) {
        chart.push_back(
            {{"luck", prize.luck.str()}, {"art", prize.currency().art}, {"amount", quantityText(prize.giftNum)}});
    }
    return chart;
}

}  // namespace

DivineManager::DivineManager(AdmobVideoMediationManager& video) : admobVideoManager(&video) {}

void DivineManager::onStart() {
    coolTime.setUp();
    prizes = prizeChart();
}

void DivineManager::onUpdate() {
    // The flag is cleared as it is read, so raising it once leads to one VideoResult, run from the
    // update.
    if (std::exchange(VideoFlg, false)) VideoResult();
    RouletVideoTimerCheck();
    noVideoNotice.setVisible(!videoReady());
}

// The draw

void DivineManager::DirectDivineButton() {
    // The guard is visible while the wait runs, the filter while a slip is being animated; either
    // one blocks a draw.
    if (videoButtonGuarud.visible() || backFilter.visible()) return;
    // A prize that could not be paid when its slip opened is still owed; a new draw would take its place.
    if (prizeOwed()) return payOwedPrize();
    Animation1Start();
}

void DivineManager::showOnly(const Animator* animation) {
    for (Animator* each : {&divineAnimation1, &divineAnimation2, &divineAnimation3})
        each->setVisible(each == animation);
}

void DivineManager::Animation1Start() {
    const int drawn = Lottery();
    // On the disk before the slip can be seen: a game that is left during the draw neither draws it again nor loses
    // its prize, which the next opening of this screen pays.
    const bool kept = changeThenConfirm(
        [drawn] {
            SaveData::DivinePrizeOwed = drawn;
            DivineCoolTime::restart();
        },
        {});
    // If the draw could not be saved, no slip is shown, since its prize could not be paid later.
    if (!kept) return;
    itemDialog.hide();
    showSlip(drawn);
    backFilter.show();
    // Stays disabled through both animations; ItemDialogOpen enables it again. Each animation
    // starts the next step from its end callback.
    closeButton.enabled = false;
    Animation2Start();
}

// Does not check the index: callers pass a result of Lottery or one that prizeOwed has accepted.
void DivineManager::showSlip(int drawn) {
    divNum = drawn;
    luck = divineList[divNum].luck.str();
    saying = divineList[divNum].saying.str();
}

void DivineManager::Animation2Start() {
    showOnly(&divineAnimation2);
    divineAnimation2.play("shake", shakeSeconds, [this] { Animation3Start(); });
}

void DivineManager::Animation3Start() {
    showOnly(&divineAnimation3);
    divineAnimation3.play("unfold", unfoldSeconds, [this] { ItemDialogOpen(); });
}

void DivineManager::ItemDialogOpen() {
    AnimationIOSStart();
    backFilter.hide();
    closeButton.enabled = true;
    payOwedPrize();
}

void DivineManager::OpenDivine() {
    screen.show();
    payOwedPrize();
}

// Payment stores -1 for nothing owed. The upper bound keeps a saved index that the list does not
// have from being used.
bool DivineManager::prizeOwed() {
    const int owed = SaveData::DivinePrizeOwed;
    return owed >= 0 && owed < static_cast<int>(divineList.size());
}

void DivineManager::payOwedPrize() {
    if (!prizeOwed()) return;
    const int owed = SaveData::DivinePrizeOwed;
    const Divine& prize = divineList[static_cast<std::size_t>(owed)];
    // The credit and the clearing of the mark belong to one change, so a prize is neither paid
    // twice nor cleared unpaid. If the write fails, it stays owed for a later call.
    const auto pay = [&prize] {
        Gift(prize);
        SaveData::DivinePrizeOwed = -1;
    };
    changeThenConfirm(pay, [this, owed, &prize] {
        // Set again here because a prize owed from an earlier run has had no animation to fill in
        // the slip, and the history entry below reads divNum.
        showSlip(owed);
        // Points into the constant prize list, so it stays valid after this call.
        lastDivine = &prize;
        itemDialog.present(prize);
        History::send(History::Type::FortuneDrawn, {divNum, prize.giftType, prize.giftNum, prize.rateNum},
                      prize.message());
    });
}

void DivineManager::Gift(const Divine& prize) {
    prize.currency().credit(prize.giftNum);
    // Counts down for the video bonus as well as for the draw, and stops at zero.
    if (SaveData::DivineWatchLimit > 0) SaveData::DivineWatchLimit -= 1;
}

void DivineManager::RouletVideoTimerCheck() {
    // An empty value means that the next draw is ready, so the mark and the guard are never
    // visible together.
    const auto remaining = coolTime.remaining();
    readyMark.setVisible(!remaining);
    videoButtonGuarud.setVisible(remaining.has_value());
    if (remaining) {
        const std::string countdown = GetTimeString(static_cast<float>(*remaining));
        videoRestNumUILabel.text = countdown;
        videoShowMessageUILabel.text = countdownPrefix.str() + countdown;
    } else {
        videoRestNumUILabel.text = videoRestString.str();
        videoShowMessageUILabel.text = videoShowMessageString.str();
    }
}

// The video bonus

void DivineManager::VideoShow() {
    SetVideoRiwardEndAction(VideoIncentive);
    ShowVideoRiward();
}

void DivineManager::SetVideoRiwardEndAction(Action action) const {
    if (admobVideoManager) admobVideoManager->SetAction(std::move(action));
}

bool DivineManager::videoReady() const {
    return admobVideoManager && admobVideoManager->ready();
}

void DivineManager::ShowVideoRiward() {
    // Also covers a null manager, which makes the call to Show below possible without another
    // check.
    if (!videoReady()) return;
    videoConfirmDialog.hide();
    IsAdPlayinDevine = true;
    admobVideoManager->Show();
}

void DivineManager::VideoResult() {
    IsAdPlayinDevine = false;
    // Without a prize paid since the last bonus there is nothing to repeat.
    if (!lastDivine) return;

    // On a failed write lastDivine is kept and the dialogs stay as they are, so the bonus is not
    // used up.
    if (!changeThenConfirm([this] { Gift(*lastDivine); }, {})) return;
    QB::GameHistory::InsertVideo({.type_name = QB::GameHistory::VideoTitleArray[0],
                                  .type_id = QB::GameHistory::Omikuji,
                                  .get_type = lastDivine->giftType,
                                  .get_num = lastDivine->giftNum});
    videoResultDialog.present(*lastDivine);
    videoConfirmDialog.hide();
    itemDialog.hide();
    // Cleared last, as the lines above still read it. Another video then pays nothing until a new
    // prize has been paid.
    lastDivine = nullptr;
}
