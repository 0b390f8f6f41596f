#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "localserver/local_server.h"
#include "runtime/date_time.h"
#include "runtime/files.h"
#include "tests/journeys/player.h"

/// A game server whose tables and clock the test can set.
class JourneyServer {
protected:
    JourneyServer() { setServerTime("2026-01-05T09:00:00"); }

    void setServerTime(const std::string& time) {
        Clock::set(DateTime::parse(time).value());
        unixTime_ = Clock::unixTime();
    }

private:
    std::atomic<std::int64_t> unixTime_ = 0;

protected:
    LocalServer server{{.assetsFolder = Files::asset(""), .clock = [this] { return unixTime_.load(); }}};
};

/// A player on a server of their own. For company, add `Player other{server.url()}`.
class Journey : public testing::Test, protected JourneyServer, public Player {
protected:
    /// An address at which nothing answers.
    static constexpr const char* deadAddress = "http://127.0.0.1:1";

    Journey() : Player(server.url()) {}

    void openFirstStage() {
        save("StageSelectTutorialF", 1);
        reachTitle();
        tap("StageSelectTutorial");
        await("StageSelect");
        tap("stage", 0);
        await("TumeshogiGame");
        wait(1);
    }
};
