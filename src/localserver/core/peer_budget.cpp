/*
 * Keeps, for each peer, how much of every allowance it has spent, and lowers those amounts as time
 * passes. A spend first gives back what has come due since the peer was last looked at, then
 * checks every allowance, and only then charges them all. The peers are shared between threads
 * under one mutex, which the two private helpers expect their caller to hold. Peers that owe
 * nothing are swept out when a new one arrives and the map has grown large enough.
 */
#include "localserver/core/peer_budget.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace Backend {
namespace {

/// Peers are forgotten only once they have all that they may have, so a crowd of addresses is swept now and then.
constexpr std::size_t FirstSweep = 1024;

std::string countText(std::size_t count) {
    std::string digits = std::to_string(count);
    // The index is signed, so that a short number gives zero or less and gets no comma: 600 starts
    // at 0, while 10000 starts at 2 and becomes 10,000.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

std::string periodText(std::chrono::seconds period) {
    using namespace std::chrono;
    const auto named = [](auto count, const char* unit) {
        return count == 1 ? std::string(unit == std::string_view("hour") ? "an " : "a ") + unit
                          : std::to_string(count) + " " + unit + "s";
    };
    // The largest unit that divides the period exactly is named: 600 seconds are 10 minutes, and
    // 90 stay 90 seconds.
    if (period % days(1) == 0s) return named(duration_cast<days>(period).count(), "day");
    if (period % hours(1) == 0s) return named(duration_cast<hours>(period).count(), "hour");
    if (period % minutes(1) == 0s) return named(duration_cast<minutes>(period).count(), "minute");
    return named(period.count(), "second");
}

}  // namespace

PeerBudget::PeerBudget(std::vector<Allowance> allowances) : allowances(std::move(allowances)), nextSweep(FirstSweep) {}

bool PeerBudget::spend(const std::string& peer, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    auto found = peers.find(peer);
    if (found == peers.end()) {
        // Swept before the new entry goes in, since that has spent nothing and would be erased at
        // once.
        if (peers.size() >= nextSweep) forgetUnheld(now);
        found = peers.emplace(peer, Spent{std::vector<double>(allowances.size(), 0.0), now}).first;
    }
    Spent& spent = found->second;
    giveBack(spent, now);
    // All are checked before one is charged, so a refusal costs nothing. Of 600, a peer that has
    // spent 599.5 is refused, as it would reach 600.5.
    for (std::size_t index = 0; index < allowances.size(); ++index) {
        if (spent.spent[index] + 1 > double(allowances[index].most)) return false;
    }
    for (double& ofAllowance : spent.spent) ofAllowance += 1;
    return true;
}

std::string PeerBudget::text() const {
    std::string text;
    for (std::size_t index = 0; index < allowances.size(); ++index) {
        if (index > 0) text += index + 1 == allowances.size() ? " and " : ", ";
        text += countText(allowances[index].most) + " in " + periodText(allowances[index].period);
    }
    return text;
}

std::size_t PeerBudget::peersHeld() const {
    const std::scoped_lock lock(mutex);
    return peers.size();
}

void PeerBudget::giveBack(Spent& spent, Clock::time_point now) const {
    // A caller reads the clock before it gets the lock, so `now` can be earlier than `at`; that
    // counts as no time passed.
    const std::chrono::duration<double> passed = std::max(now - spent.at, Clock::duration::zero());
    for (std::size_t index = 0; index < allowances.size(); ++index) {
        const Allowance& allowance = allowances[index];
        // 600 in 10 minutes gives back one a second, and 10,000 in a day about 0.116 a second.
        const double given = passed.count() * double(allowance.most) / double(allowance.period.count());
        spent.spent[index] = std::max(spent.spent[index] - given, 0.0);
    }
    // Never moved back, or the same stretch of time would be given back twice.
    spent.at = std::max(spent.at, now);
}

void PeerBudget::forgetUnheld(Clock::time_point now) {
    for (auto entry = peers.begin(); entry != peers.end();) {
        giveBack(entry->second, now);
        const bool held = std::ranges::any_of(entry->second.spent, [](double spent) { return spent > 0.0; });
        entry = held ? std::next(entry) : peers.erase(entry);
    }
    // Doubling keeps sweeps rare while many peers are held: 800 left put the next one at 1,600,
    // and 100 left put it at 1,024.
    nextSweep = std::max(FirstSweep, 2 * peers.size());
}

}  // namespace Backend
