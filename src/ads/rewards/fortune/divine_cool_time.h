#pragma once

#include <cstdint>
#include <optional>

/// The wait between two fortune draws. It runs on the device's clock and is kept over restarts.
class DivineCoolTime {
public:
    /// Stores "never drawn" for a new player.
    void setUp() const;
    static void restart();

    /// The seconds to count down, never more than the cool time, or nothing once the next draw is ready.
    std::optional<std::int64_t> remaining() const;

    /// Seconds taken off the server's cool time.
    int videoTimeCorrect = 0;

private:
    std::int64_t length() const;
};
