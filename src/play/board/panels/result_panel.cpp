/*
 * Announces a result with text and sound, and moves the panel a frame at a time.
 */
#include "play/board/panels/result_panel.h"

#include <algorithm>

#include "runtime/frame_time.h"
#include "shell/sound_manager.h"

void ResultPanel::present(GameResult result, std::string text) {
    result_ = result;
    endText.text = std::move(text);
    show();
    SoundManager::play(SoundManager::piece);
    // Every result but `personWon` takes the other sound, a draw included.
    SoundManager::play(result == personWon ? SoundManager::win : SoundManager::loss);
}

void ResultPanel::ResutlDialogMoveCheck() {
    constexpr float journeySeconds = 0.7f;
    constexpr float step = Time::deltaTime / journeySeconds;
    // Reversing midway continues from the current place, without a jump.
    travel_ = std::clamp(travel_ + (resultDialogUp ? step : -step), 0.f, 1.f);
}
