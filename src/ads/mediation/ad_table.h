#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/wire/record.h"

namespace Quill {

/// The placements of the game's own mediation. A value is the id of its row in the ad table.
enum class AdSetting {
    None = -1,
    BannerMediation = 1,
    InitializeInterstitial,
    ReslutInterstitial,
    ExitDialog,
    IconLeft,
    IconCenter,
    IconRight,
    TitleMore,
    ReslutInterstitialStage,
};

/// The server's word on each placement: whether it is on, and each network's share of it.
struct AdTable {
    /// Added to a placement's id, it gives that of its row for devices outside Japan.
    static constexpr int abroadOffset = 1000;

    struct Status {
        int id = 0;
        int active = 0;  ///< 0 switches the placement off.
        /// In percent, for the networks in the numbering of the slot's ad type.
        int state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0;
        int state06 = 0, state07 = 0, state08 = 0, state09 = 0, state10 = 0;
        /// The address of a house ad or of a dialog's link; the captions of the neutral, positive and negative buttons.
        std::optional<std::string> string01{}, string02{}, string03{}, string04{}, string05{};

        /// A network from 1 to 10, or 0 for no ad. Shares are cut where their running sum passes 100.
        int drawNetwork() const;

        bool operator==(const Status&) const = default;
        WIRE_FIELDS(id, active, state01, state02, state03, state04, state05, state06, state07, state08, state09,
                    state10, string01, string02, string03, string04, string05)
    };

    /// The row that decides a placement on this device, or null.
    const Status* rowFor(int setting) const;

    /// Twelve comma-separated fields a row; the last five shares are not kept, nor a text that holds a comma.
    std::string toCacheText() const;
    /// Nothing for the empty text. Fields beyond the last whole row are ignored.
    static std::optional<AdTable> fromCacheText(const std::string& text);

    /// A row that the server left out keeps its place.
    std::vector<std::optional<Status>> adList;
    bool status = false, eof = false;
    WIRE_FIELDS(adList, status, eof)
};

}  // namespace Quill
