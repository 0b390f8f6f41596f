#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace Quill::Android::Ad {

/// The types of ad and the networks that serve each. `AdController` derives from this for the names.
struct AdKinds {
    enum class AdType { Icon, Banner, Rectangle, Interstitial, Dialog };
    enum class Company { None, Mediation, AdMob, Nend, Aster, GameFeat, DirectTap, Quillbrook, AppliPromotion, InMobi };

    /// In screen pixels from the top left.
    struct Square {
        int left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Square&) const = default;
    };

    /// The nominal sizes of the placed ads.
    struct Scale {
        static constexpr Vec3 Icon{80, 80, 1}, Banner{450, 80, 1}, Rectangle{300, 250, 1};
    };

    /// The network that a type counts as number `choice`, from 1, in the ad table's shares; `None` when it has none.
    static Company networkOf(AdType type, int choice);
    /// The phone's class for that network and type, without its package; empty when there is none.
    static std::string_view classNameOf(Company company, AdType type);

    static std::string_view nameOf(AdType type);
    static std::string_view nameOf(Company company);
};

}  // namespace Quill::Android::Ad
