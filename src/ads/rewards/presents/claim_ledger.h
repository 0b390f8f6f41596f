#pragma once

#include <functional>

#include "ads/rewards/presents/present.h"
#include "shell/save_data.h"

/// Credits each present that the server accepts from this game exactly once, by what the server's answer to a claim
/// grants: also when an answer is lost or damaged and when the game is killed before it comes. The store keeps which
/// presents have been claimed and which of those credited. A game saved before it kept them has claimed nothing
/// here, so none of the presents that it claimed then is credited again.
class ClaimLedger {
public:
    /// The most diamonds that the server grants for one present.
    static constexpr int mostDiamonds = 10'000;

    enum class Answer {
        /// The present has been credited, now or before.
        Accepted,
        /// The server took the claim, but its answer does not agree with the row; nothing has been credited yet.
        Doubtful,
        /// No answer came, or the server refused the claim.
        Refused,
    };

    /// Claims `present`, a row of one of the server's lists. `answered` may outlive the screen that asked.
    static Quill::Request claim(const Present& present, std::function<void(Answer)> answered);

    /// Whether a claim has been sent whose grant is not credited yet.
    static bool anyOwed() { return SaveData::PresentOwed > 0; }

    /// Claims again, quietly, every present of `claimed`, the player's claimed presents, that was claimed here and is
    /// not credited yet.
    static void settle(const PresentList& claimed);

private:
    static Answer credit(const Present& row, const PresentGrant* grant);
};
