#pragma once

#include <optional>

#include "runtime/component.h"

/// Plays the music and the effects of the whole run, as far as the play settings allow. An index that has no clip
/// is skipped.
class SoundManager : public Component {
public:
    enum Effect : int { press, piece, win, loss };
    enum Music : int { theme };

    static inline Weak<SoundManager> instance;

    /// `CallSE`, when there is a sound manager.
    static void play(int effect);

    /// Music that is already playing goes on undisturbed.
    void CallBGM(int index);
    void CallSE(int index) const;

    void SettingChengeBGM(bool s);
    void SettingChengeSE(bool s) { seState = s; }

protected:
    void onWake() override;
    void onDestroy() override;

private:
    void restartMusic() const;

    std::optional<int> music;
    bool bgmState = false;
    bool seState = false;
};

/// Asks for a piece of music when its scene opens.
class BGMCaller : public Component {
public:
    explicit BGMCaller(int music = SoundManager::theme) : index(music) {}

    static void Call(int seIndex);

protected:
    void onStart() override { Call(index); }

private:
    int index;
};

/// Plays effects for a screen's controls, but none while the screen is still setting itself up.
class SECaller : public Component {
public:
    void Call(int seIndex) const;

protected:
    void onUpdate() override { endIni = true; }

private:
    bool endIni = false;
};
