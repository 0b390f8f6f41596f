/*
 * Keeps one player across scenes, which copies the music and effect settings when it wakes and
 * afterwards follows only its own setters. The two callers reach it through `instance` and do
 * nothing when there is none.
 */
#include "shell/sound_manager.h"

#include <array>

#include "runtime/entity.h"
#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/ui/widgets.h"
#include "shell/game_setting.h"

namespace {
constexpr std::array bgmClip{"sound/music.wav"};
// In the order of `Effect`, whose values are the indexes here: `win` is 2 and plays the third
// clip.
constexpr std::array seClip{"sound/press.wav", "sound/piece.wav", "sound/win.wav", "sound/loss.wav"};
}  // namespace

void SoundManager::onWake() {
    if (instance) {
        entity().destroy();
        return;
    }
    instance = this;
    entity().keepAcrossScenes();
    bgmState = GameSetting::soundBGM;
    seState = GameSetting::soundKoma;
    Control::onAnyUsed += guarded([this] { CallSE(press); });
}

void SoundManager::onDestroy() {
    // A duplicate destroyed in `onWake` also comes through here, and must not stop the music of
    // the one that stays.
    if (instance == this) Host::current().stopMusic();
}

void SoundManager::play(int effect) {
    if (instance) instance->CallSE(effect);
}

void SoundManager::CallBGM(int index) {
    if (index < 0 || index >= std::ssize(bgmClip) || music == index) return;
    // Remembered even while music is switched off, so that switching it on starts this piece.
    music = index;
    restartMusic();
}

void SoundManager::CallSE(int index) const {
    if (seState && index >= 0 && index < std::ssize(seClip)) Host::current().playSound(Files::asset(seClip[index]));
}

void SoundManager::SettingChengeBGM(bool s) {
    if (s == bgmState) return;
    bgmState = s;
    restartMusic();
}

void SoundManager::restartMusic() const {
    // `music` is tested for holding a value, not for being non-zero, so `theme`, which is 0,
    // plays.
    if (bgmState && music) {
        Host::current().playMusic(Files::asset(bgmClip[*music]));
    } else {
        Host::current().stopMusic();
    }
}

void BGMCaller::Call(int seIndex) {
    if (SoundManager::instance) SoundManager::instance->CallBGM(seIndex);
}

void SECaller::Call(int seIndex) const {
    // `endIni` is set by the first `onUpdate`, so calls made before it are silent.
    if (endIni) SoundManager::play(seIndex);
}
