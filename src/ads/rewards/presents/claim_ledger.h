#pragma once

#include <functional>

#include "ads/rewards/presents/present.h"

/// Credits each present that the server grants an account exactly once, by what the server granted: also when an
/// answer is lost or damaged, when the game is killed before it comes, and when the store goes back to an older copy.
/// The store keeps, for each account (`presentAccount`), which presents have been credited to it, in the one value
/// `SaveData::PresentLedger`. Whatever the server's list of claimed presents holds that the ledger has not credited is
/// credited, so a new account that the server numbers from 1 again is credited like any other. The ledger holds only
/// accounts in the server's form of an id: no claim is sent and nothing is credited for another.
class ClaimLedger {
public:
    /// The most diamonds that the server grants for one present.
    static constexpr int mostDiamonds = 10'000;

    enum class Answer {
        /// The present has been credited, now or before.
        Accepted,
        /// The server took the claim, but its answer does not agree with the row; nothing has been credited yet.
        Doubtful,
        /// The server took the claim, but its credit could not be saved, and the player has been told why. The list
        /// of claimed presents credits it later: at the next start of the title menu, or on the tab of claimed
        /// presents, once the disk takes the save.
        Uncredited,
        /// The claim could not be noted in the store, so it was not sent; the player has been told why.
        Unsent,
        /// No answer came, or the server refused the claim.
        Refused,
    };

    /// Gives a store that has no ledger one, before the player can be registered. A store that already holds a player
    /// was written by a version that credited every present as it was claimed: what that account has claimed by the
    /// time the server's list of claimed presents first comes counts as credited, save what the earlier version
    /// noted as not credited yet.
    static void carryOver();

    /// The balances and the ledger were taken from a copy of the store that no digest vouches for: the ledger starts
    /// again as one carried over, so that all that the server's list of claimed presents holds by the time it comes
    /// counts as credited, and no present is credited twice, whatever the damage made of the ledger.
    static void distrust();

    /// Gets the answer, and for one that is `Refused`, how the request failed.
    using Answered = std::function<void(Answer, const Wire::Failure&)>;

    /// Claims `present`, a row of one of the server's lists. `answered` may outlive the screen that asked.
    static Quill::Request claim(const Present& present, Answered answered);

    /// Claims again, quietly, every present of `claimed`, the account's claimed presents, that the ledger has not
    /// credited, and credits each once its answer agrees with the list.
    static void settle(const PresentList& claimed);

private:
    static Answer credit(const std::string& account, const Present& row, const PresentGrant* grant);
};
