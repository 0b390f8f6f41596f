#include "ads/rewards/fortune/divine_cool_time.h"

#include <algorithm>

#include "runtime/date_time.h"
#include "runtime/log.h"
#include "server/settings/server_key_get.h"
#include "shell/save_data.h"

namespace {
/// A draw that the clock has not reached yet, as after the clock was put back, counts as made now, and from then on
/// the wait runs from there: no countdown is ever longer than the cool time.
std::int64_t secondsSinceDraw() {
    const DateTime now = Clock::now();
    const DateTime drawn = DateTime::parse(SaveData::DivineTime.get()).value_or(DateTime());
    if (drawn <= now) return now - drawn;
    SaveData::DivineTime = now.format();
    return 0;
}
}  // namespace

void DivineCoolTime::setUp() const {
    if (SaveData::DivineTime.get().empty()) {
        SaveData::DivineTime = DateTime().format();
        Preferences::save();
    }
    Debug::Log("通知まであと" + std::to_string(length() - secondsSinceDraw()));
}

void DivineCoolTime::restart() {
    SaveData::DivineTime = Clock::now().format();
}

std::optional<std::int64_t> DivineCoolTime::remaining() const {
    const std::int64_t elapsed = secondsSinceDraw();
    if (elapsed > length()) return std::nullopt;
    // The second of the draw has already begun, so ten minutes count down from 09:59.
    return std::max<std::int64_t>(length() - (elapsed == 0 ? 1 : elapsed), 0);
}

std::int64_t DivineCoolTime::length() const {
    return std::int64_t{ServerKeyGet::ServerDivineCoolTime.get()} - videoTimeCorrect;
}
