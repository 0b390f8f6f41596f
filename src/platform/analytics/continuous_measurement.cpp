#include "platform/analytics/continuous_measurement.h"

#include <cmath>

#include "platform/analytics/firebase.h"
#include "runtime/preferences.h"

namespace {
constexpr double secondsPerHour = 3600;
}

ContinuousMeasurement::ContinuousMeasurement(int next, int period, std::string eventName,
                                             std::optional<std::string> saveKey)
    : ContinuousMeasurement(next * secondsPerHour, period * secondsPerHour, std::move(eventName), std::move(saveKey)) {}

ContinuousMeasurement::ContinuousMeasurement(double next, double period, std::string eventName,
                                             std::optional<std::string> saveKey)
    : Next(next), Period(period), EventName(std::move(eventName)), SaveKey(std::move(saveKey).value_or(EventName)) {}

void ContinuousMeasurement::Measure() const {
    if (IsFinish()) return;

    const DateTime now = Clock::now();
    if (FirstTime() == DateTime()) Preferences::setString(SaveKey + FirstTimeSaveKey, now.format());

    const DateTime start = FirstTime().addSeconds(std::llround(Next));
    if (IsBetween(now, start, start.addSeconds(std::llround(Period)))) {
        QB::Firebase::LogEvent(EventName);
        Preferences::setInt(SaveKey + IsFinishSaveKey, 1);
    }
    Preferences::save();
}

DateTime ContinuousMeasurement::FirstTime() const {
    return DateTime::parse(Preferences::getString(SaveKey + FirstTimeSaveKey)).value_or(DateTime());
}

bool ContinuousMeasurement::IsFinish() const {
    return Saved<bool>(SaveKey + IsFinishSaveKey);
}
