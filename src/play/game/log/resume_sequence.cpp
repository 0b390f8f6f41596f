/*
 * Books a stored pause record as a finished game at start, then clears it so that the next start
 * does not book the same game again.
 */
#include "play/game/log/resume_sequence.h"

#include "play/game/log/taikyoku_log_manager.h"
#include "runtime/log.h"
#include "shell/save_data.h"

void ResumeSequence::GameRecord() {
    const std::vector<TaikyokuLogData> interrupted = TaikyokuLogData::readAll(SaveData::GamePause.get());
    if (interrupted.empty()) return;
    Debug::Log("中断データ適用");
    TaikyokuLogManager::SetKyokumenLogData(interrupted.front());
    GamePauseDelete();
}

void ResumeSequence::GamePauseDelete() {
    SaveData::GamePause = "";
    Preferences::save();
}
