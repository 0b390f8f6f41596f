#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Backend {

/// A calendar day.
class Date {
public:
    explicit Date(std::chrono::year_month_day day) : day(day) {}

    /// Reads yyyyMMdd; nothing when there is no such day.
    static std::optional<Date> fromNumber(int number);

    /// As 20260105.
    int number() const;

    /// As "2026-01-05".
    std::string text() const;

    /// The day on which this day's week began.
    Date monday() const;

    /// Whether it is this day at `unixTime` somewhere on Earth, where clocks run from 12 hours behind UTC to 14 ahead,
    /// or the day before or after, for a clock that is a little off.
    bool isTodaySomewhereAt(std::int64_t unixTime) const;

private:
    std::chrono::year_month_day day;
};

/// A time in the machine's time zone.
struct Moment {
    static Moment fromUnixTime(std::int64_t seconds);

    Date date;
    /// As "2026-01-05T09:00:00".
    std::string text;
    /// Seconds since 1970 (UTC).
    std::int64_t unixTime = 0;
};

}  // namespace Backend
