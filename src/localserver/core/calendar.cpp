/*
 * Converts days between yyyyMMdd numbers, text and calendar arithmetic, and turns Unix times into
 * local moments. Numbers from outside pass through `fromNumber`, which checks them; the
 * constructor takes its day as it is.
 */
#include "localserver/core/calendar.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace chrono = std::chrono;

namespace Backend {
namespace {

// The separators mark year, month and day: this is 10101, the first day of year 1.
constexpr int FirstDate = 1'01'01;
constexpr int LastDate = 9999'12'31;
constexpr int TmBaseYear = 1900;

std::string formatThree(const char* format, int first, int second, int third) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), format, first, second, third);
    return text.data();
}

chrono::year_month_day dayOf(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

}  // namespace

std::optional<Date> Date::fromNumber(int number) {
    if (number < FirstDate || number > LastDate) return std::nullopt;
    // 20260105 splits into 2026, 1 and 5. 20260230 splits just as well, and only `ok` turns it
    // down.
    const chrono::year_month_day day = dayOf(number / 10000, number / 100 % 100, number % 100);
    return day.ok() ? std::optional(Date(day)) : std::nullopt;
}

int Date::number() const {
    return int(day.year()) * 10000 + int(unsigned(day.month()) * 100 + unsigned(day.day()));
}

std::string Date::text() const {
    return formatThree("%04d-%02d-%02d", int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

Date Date::monday() const {
    const chrono::sys_days days(day);
    // Weekday differences wrap to 0 to 6, so a Monday stays and a Sunday goes back six days:
    // 2026-01-11 gives 2026-01-05.
    return Date(days - (chrono::weekday(days) - chrono::Monday));
}

bool Date::isTodaySomewhereAt(std::int64_t unixTime) const {
    const chrono::sys_seconds now{chrono::seconds(unixTime)};
    // At 12:00 UTC on 2026-01-05 the clocks furthest behind show the 5th and those furthest ahead
    // the 6th, so the 4th to the 7th pass.
    const chrono::sys_days earliest = chrono::floor<chrono::days>(now - chrono::hours(12)) - chrono::days(1);
    const chrono::sys_days latest = chrono::floor<chrono::days>(now + chrono::hours(14)) + chrono::days(1);
    const chrono::sys_days days(day);
    return earliest <= days && days <= latest;
}

Moment Moment::fromUnixTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    // `std::tm` counts years from 1900 and months from 0.
    const Date date(dayOf(local.tm_year + TmBaseYear, local.tm_mon + 1, local.tm_mday));
    return {date, date.text() + formatThree("T%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec), seconds};
}

}  // namespace Backend
