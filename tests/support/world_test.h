/*
 * Gives tests a world that starts alike each time: a fixed seed and time before the test, and a
 * cleared world, a closed store and empty settings after it. Frames pass when a test steps them,
 * and requests wait in the host's queue until the test answers them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <nlohmann/json.hpp>

#include "runtime/date_time.h"
#include "runtime/host.h"
#include "runtime/preferences.h"
#include "runtime/random.h"
#include "runtime/settings.h"
#include "runtime/ui/widget.h"
#include "runtime/world.h"
#include "tests/support/fresh_statics_runtime.h"

/// A machine that records what it is asked for. The test answers its transfers.
class RecordingHost : public Host {
public:
    void send(const std::shared_ptr<Http::Transfer>& transfer) override { transfers.push_back(transfer); }
    void playSound(const std::filesystem::path& clip) override { sounds.push_back(clip.stem()); }
    // music holds the track now playing and sounds the whole record, so stopMusic clears only the
    // former.
    void playMusic(const std::filesystem::path& clip) override { sounds.push_back(music = clip.stem()); }
    void stopMusic() override { music.clear(); }
    void openAddress(const std::string& url) override { addresses.push_back(url); }

    /// Ends the oldest open transfer, and gives it back.
    Http::Transfer answer(std::string text, std::string error = {}) {
        // at() throws std::out_of_range when no transfer is open.
        const auto transfer = transfers.at(0);
        transfers.pop_front();
        transfer->text = std::move(text);
        transfer->error = std::move(error);
        transfer->done = true;
        return *transfer;
    }

    std::deque<std::shared_ptr<Http::Transfer>> transfers;
    std::vector<std::string> sounds;
    std::vector<std::string> addresses;
    std::string music;
};

/// Components without views, in an empty world with an empty store.
class WorldTest : public testing::Test {
protected:
    WorldTest() {
        Random::seed(1);
        Clock::set(*DateTime::parse("2026-01-05 09:00:00"));
    }

    ~WorldTest() override {
        // Members are destroyed after this body, so host still exists while the components are
        // cleared.
        World::clear();
        Preferences::close();
        Settings::load({});
    }

    static void step(int frames = 1) {
        while (frames-- > 0) World::step();
    }
    // Rounded to the nearest frame: at 60 frames a second, 0.33 would be 19.8 and so 20 steps, not
    // 19.
    static void wait(double duration) { step(static_cast<int>(std::lround(duration * Time::framesPerSecond))); }

    static void click(Widget& control) {
        for (const char* event : {"press", "release", "click"}) control.receive(event, {});
    }

    RecordingHost host;
};
