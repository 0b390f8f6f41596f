/*
 * Converts between a count of seconds, calendar fields and text, and runs the device's clock. Text
 * goes through parse to fromFields, which checks it, and then to fromSeconds, which keeps the
 * count in range. The clock follows the system's local time until lastSet holds a value, and then
 * counts frames from there.
 */
#include "runtime/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "runtime/frame_time.h"

namespace chrono = std::chrono;

namespace {

constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days dayAfterLast = chrono::year{10'000} / 1 / 1;
// The second before year 10000 begins, 9999-12-31 23:59:59; fromSeconds clamps to it.
constexpr std::int64_t lastSecond = chrono::seconds(dayAfterLast - firstDay).count() - 1;

/// Takes one to `mostDigits` digits off the front of `text`.
bool takeNumber(std::string_view& text, std::size_t mostDigits, int& number) {
    // The smallest of three limits: the first non-digit (npos if there is none), the end of the
    // text and the caller's maximum. With a maximum of 4, "20260105" yields 2026 and leaves
    // "0105". At most 9 digits are asked for, which fits an int.
    const std::size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), mostDigits});
    number = 0;
    for (const char digit : text.substr(0, digits)) number = number * 10 + (digit - '0');
    text.remove_prefix(digits);
    return digits > 0;
}

bool takeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

DateTime DateTime::fromSeconds(std::int64_t seconds) {
    DateTime time;
    time.seconds_ = std::clamp<std::int64_t>(seconds, 0, lastSecond);
    return time;
}

std::optional<DateTime> DateTime::fromFields(const Fields& fields) {
    const auto within = [](int value, int least, int most) { return least <= value && value <= most; };
    // The ranges are checked before the chrono types are built, since those hold month and day in
    // small types that cannot represent every int.
    if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
        !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year{fields.year} / fields.month / fields.day;
    // Catches days that their month lacks: 2026-02-30 passes the ranges above but is refused here.
    if (!date.ok()) return std::nullopt;
    const auto timeOfDay = chrono::hours(fields.hour) + chrono::minutes(fields.minute) + chrono::seconds(fields.second);
    return fromSeconds((chrono::sys_days(date) - firstDay + timeOfDay).count());
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Fields read;
    // Takes one separator and then one or two digits, so "2026/1/5" reads as well as "2026/01/05".
    const auto next = [&text](std::string_view separators, int& number) {
        return takeOneOf(text, separators) && takeNumber(text, 2, number);
    };
    if (!takeNumber(text, 4, read.year) || !next("/-", read.month) || !next("/-", read.day)) return std::nullopt;
    // An hour needs its minute. After "2026/01/05 09:00" the text is used up, and the second keeps
    // its default of 0.
    if (!text.empty() && (!next(" T", read.hour) || !next(":", read.minute))) return std::nullopt;
    if (!text.empty() && !next(":", read.second)) return std::nullopt;
    // A fraction can follow only the seconds, because anything after the minutes had to begin with
    // a colon.
    if (int fraction = 0; !text.empty() && (!takeOneOf(text, ".") || !takeNumber(text, 9, fraction))) {
        return std::nullopt;
    }
    // Left-over characters make the whole text invalid.
    return text.empty() ? fromFields(read) : std::nullopt;
}

std::string DateTime::format(std::string_view pattern) const {
    const Fields f = fields();
    const std::array<std::pair<std::string_view, int>, 6> tokens{
        {{"yyyy", f.year}, {"MM", f.month}, {"dd", f.day}, {"HH", f.hour}, {"mm", f.minute}, {"ss", f.second}}};
    std::string text(pattern);
    for (const auto& [token, number] : tokens) {
        std::string digits = std::to_string(number);
        // Pads to the token's width, so year 7 becomes "0007". The subtraction cannot wrap, as
        // years have at most four digits and the other fields at most two.
        digits.insert(0, token.size() - digits.size(), '0');
        if (const std::size_t at = text.find(token); at != std::string::npos) text.replace(at, token.size(), digits);
    }
    return text;
}

DateTime::Fields DateTime::fields() const {
    const chrono::year_month_day date = firstDay + chrono::days(seconds_ / secondsPerDay);
    // The count is never negative, so division and remainder need no correction. 32707 gives 32707
    // / 3600 = 9 hours, 545 % 60 = 5 minutes and 7 seconds: 09:05:07.
    const int second = static_cast<int>(seconds_ % secondsPerDay);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

namespace Clock {
namespace {

struct SetTime {
    DateTime time;
    std::int64_t frame;
};
std::optional<SetTime> lastSet;

}  // namespace

DateTime now() {
    // Time moves on by the frames counted since set, so it stands still while the frame count
    // does.
    if (lastSet) return lastSet->time.addSeconds((Time::frame() - lastSet->frame) / Time::framesPerSecond);
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // A leap second may be reported as 60, which fromFields would refuse, so it is held at 59.
    return DateTime::fromFields({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 std::min(local.tm_sec, 59)})
        .value_or(DateTime{});
}

std::int64_t unixTime() {
    if (!lastSet) return std::time(nullptr);
    // The set time is local, so mktime has to turn it into UTC. The -1 for tm_isdst lets the C
    // library decide whether daylight saving applies on that date.
    const DateTime::Fields f = now().fields();
    std::tm local{.tm_sec = f.second,
                  .tm_min = f.minute,
                  .tm_hour = f.hour,
                  .tm_mday = f.day,
                  .tm_mon = f.month - 1,
                  .tm_year = f.year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

void set(DateTime time) {
    lastSet = SetTime{time, Time::frame()};
}

void followSystem() {
    lastSet.reset();
}

}  // namespace Clock
