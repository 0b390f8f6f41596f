/*
 * Checks which clips the sound manager starts and when, using the test host, which lists the
 * started sounds in order and holds the music now playing.
 */
#include "shell/sound_manager.h"

#include <gmock/gmock.h>

#include "runtime/files.h"
#include "shell/game_setting.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sound = WorldTest;

TEST_F(Sound, MusicIsNotRestartedByAnotherSceneOrASecondManager) {
    // Each round adds a further manager and caller, yet the music may start just once.
    for (int scene = 0; scene < 2; ++scene) {
        World::add<SoundManager>();
        World::add<BGMCaller>();
        step();
    }
    EXPECT_THAT(host.sounds, ElementsAre("music"));
    EXPECT_EQ(host.music, "music");
}

TEST_F(Sound, TheTwoSwitchesActApart) {
    GameSetting::soundBGM = false;
    SoundManager& sound = World::add<SoundManager>();
    sound.CallBGM(SoundManager::theme);
    sound.CallSE(SoundManager::win);
    EXPECT_THAT(host.sounds, ElementsAre("win"));

    sound.SettingChengeSE(false);
    // Turning music on starts the theme by itself, with no new CallBGM, so "music" follows "win"
    // although it was asked for first.
    sound.SettingChengeBGM(true);
    sound.CallSE(SoundManager::loss);
    EXPECT_THAT(host.sounds, ElementsAre("win", "music"));
    sound.SettingChengeBGM(false);
    EXPECT_THAT(host.music, IsEmpty());
}

TEST_F(Sound, EveryClipIsShippedAndOtherIndicesAreSkipped) {
    SoundManager& sound = World::add<SoundManager>();
    // Seven indices, each tried as an effect and as music, make fourteen calls; five give a sound
    // and the others must pass silently.
    for (int index = -1; index < 6; ++index) {
        sound.CallSE(index);
        sound.CallBGM(index);
    }
    EXPECT_THAT(host.sounds, ElementsAre("press", "music", "piece", "win", "loss"));
    for (const std::string& clip : host.sounds) {
        // A WAV file begins with the letters RIFF. A missing file reads as an empty text here and
        // fails the same check.
        EXPECT_TRUE(Files::read(Files::asset("sound/" + clip + ".wav")).value_or("").starts_with("RIFF")) << clip;
    }
}

}  // namespace
