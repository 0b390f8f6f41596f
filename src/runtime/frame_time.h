#pragma once

#include <cstdint>

/// Game time, which moves only when a frame is stepped.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float deltaTime = 1.0f / framesPerSecond;

    static std::int64_t frame() { return frame_; }
    static double sinceStart() { return static_cast<double>(frame_) / framesPerSecond; }

private:
    friend class World;

    static inline std::int64_t frame_ = 0;
};
