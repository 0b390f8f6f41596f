#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Backend {

/// At most `most` in any `period`: that many at once, each given back `period / most` after it was spent.
struct Allowance {
    std::size_t most;
    std::chrono::seconds period;
};

/// What each peer (an IPv4 address, or an IPv6 network, that requests come from) has left of its allowances. A peer may
/// spend one only while every allowance has one left. Thread-safe.
class PeerBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit PeerBudget(std::vector<Allowance> allowances);

    /// Spends one of `peer`'s, and false when it has none left of some allowance, which then spends nothing.
    bool spend(const std::string& peer, Clock::time_point now);

    /// As "600 in 10 minutes and 10,000 in a day", for a refusal's reason.
    std::string text() const;

    /// Peers that are not held, because they have all that they may have, are forgotten.
    std::size_t peersHeld() const;

private:
    /// How much of each allowance the peer has spent, worked out at `at`.
    struct Spent {
        std::vector<double> spent;
        Clock::time_point at;
    };

    void giveBack(Spent& spent, Clock::time_point now) const;
    void forgetUnheld(Clock::time_point now);

    const std::vector<Allowance> allowances;
    mutable std::mutex mutex;
    std::map<std::string, Spent> peers;
    /// When `peers` reaches it, those that are no longer held are forgotten.
    std::size_t nextSweep;
};

/// What one peer may store. For the router: a request whose transaction adds any row spends one of its writes, or one
/// of its registrations if it makes an account; a change to rows that are there spends nothing, since each row is
/// bounded. Past either, a request is refused (429) and changes nothing. The game itself, however fast it is played,
/// stays well within both.
struct Budgets {
    std::vector<Allowance> writes = {{600, std::chrono::minutes(10)}, {10'000, std::chrono::days(1)}};
    std::vector<Allowance> registrations = {{20, std::chrono::hours(1)}, {100, std::chrono::days(1)}};
};

}  // namespace Backend
