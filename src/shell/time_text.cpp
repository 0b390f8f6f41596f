/*
 * Drops the fraction of a number of seconds and writes the hours, when there are some, the minutes
 * and the seconds with two digits each.
 */
#include "shell/time_text.h"

#include <algorithm>
#include <chrono>

namespace {
std::string twoDigits(long long number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}
}  // namespace

std::string GetTimeString(float time, bool result) {
    // A negative time becomes 0, so it reads "00:00"; 59.9 reads "00:59".
    const std::chrono::seconds whole(static_cast<long long>(std::max(time, result ? 1.f : 0.f)));
    const std::chrono::hh_mm_ss clock(whole);
    const std::string text = twoDigits(clock.minutes().count()) + ":" + twoDigits(clock.seconds().count());
    return clock.hours().count() > 0 ? twoDigits(clock.hours().count()) + ":" + text : text;
}
