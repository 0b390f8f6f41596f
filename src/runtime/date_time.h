#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A local date and time, in whole seconds since 0001-01-01 00:00:00. The default value is that minimum.
class DateTime {
public:
    static constexpr std::int64_t secondsPerDay = 86'400;

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    constexpr DateTime() = default;
    static DateTime fromSeconds(std::int64_t seconds);
    /// Nothing when there is no such date or time.
    static std::optional<DateTime> fromFields(const Fields& fields);

    /// Reads `2026/01/05 09:00:00` or `2026-01-05T09:00:00`. The seconds or the whole time may be left out,
    /// and a fraction of a second is dropped.
    static std::optional<DateTime> parse(std::string_view text);

    /// Replaces `yyyy`, `MM`, `dd`, `HH`, `mm` and `ss` in `pattern`. The default form is the one that is stored.
    std::string format(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    std::int64_t seconds() const { return seconds_; }
    Fields fields() const;
    /// The midnight at which this day began.
    DateTime date() const { return fromSeconds(seconds_ - seconds_ % secondsPerDay); }
    /// 0 for Monday to 6 for Sunday.
    int daysSinceMonday() const { return static_cast<int>(seconds_ / secondsPerDay % 7); }

    /// Both stay within the years 1 to 9999.
    DateTime addSeconds(std::int64_t count) const { return fromSeconds(seconds_ + count); }
    DateTime addDays(std::int64_t count) const { return addSeconds(count * secondsPerDay); }

    /// The difference in seconds.
    std::int64_t operator-(DateTime other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t seconds_ = 0;
};

/// The device's clock.
namespace Clock {

DateTime now();
/// Seconds since 1970-01-01 00:00:00 UTC.
std::int64_t unixTime();

/// Leaves the system's clock: from here on, time is `time` plus the game time that passes.
void set(DateTime time);
void followSystem();

}  // namespace Clock
