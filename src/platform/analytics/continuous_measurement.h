#pragma once

#include <optional>
#include <string>

#include "runtime/date_time.h"

/// Logs one analytics event per installation: for a start that falls into a window of time after the first one.
class ContinuousMeasurement {
public:
    static constexpr const char* FirstTimeSaveKey = ".FirstTime";
    static constexpr const char* IsFinishSaveKey = ".IsFinish";

    /// The window opens `next` hours after the first start and lasts `period` hours.
    ContinuousMeasurement(int next, int period, std::string eventName, std::optional<std::string> saveKey = {});
    /// The same in seconds.
    ContinuousMeasurement(double next, double period, std::string eventName, std::optional<std::string> saveKey = {});

    void Measure() const;

    static bool IsBetween(DateTime input, DateTime start, DateTime end) { return start <= input && input <= end; }

    /// The minimum date until a start has been measured.
    DateTime FirstTime() const;
    bool IsFinish() const;

    const double Next, Period;
    const std::string EventName, SaveKey;
};
