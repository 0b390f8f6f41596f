/*
 * Answers questions about ad networks from one constant table, which is searched by type and
 * number to find a company, or by type and company to find a class name. The display names come
 * from separate arrays that are indexed by the enum values.
 */
#include "ads/mediation/ad_kinds.h"

#include <array>

namespace Quill::Android::Ad {
namespace {

using enum AdKinds::AdType;
using enum AdKinds::Company;

struct Network {
    AdKinds::AdType type;
    // Counted separately for each type: 1 is Nend for an icon but Mediation for a banner.
    int choice;
    AdKinds::Company company;
    std::string_view className;
};

/// The house dialog is not drawn: it stands in whenever no other dialog is.
constexpr int neverDrawn = -1;

// Both searches take the first match, so a second row with the same type and number, or the same
// type and company, would never be found.
constexpr auto networks = std::to_array<Network>({
    {Icon, 1, Nend, "NendIcon"},
    {Icon, 2, Aster, "AsterIcon"},
    {Icon, 3, GameFeat, "GameFeatIcon"},
    {Icon, 4, DirectTap, "DirectTapIcon"},

    {Banner, 1, Mediation, "MediationBunnerManager"},
    {Banner, 2, Nend, "NendBanner"},
    {Banner, 3, InMobi, "InMobiBanner"},

    {Interstitial, 1, AdMob, "AdMobInterstitial"},
    {Interstitial, 2, GameFeat, "GameFeatInterstitial"},
    {Interstitial, 3, Nend, "NendInterstitial"},
    {Interstitial, 4, Quillbrook, "QuillbrookInterstitial"},
    {Interstitial, 5, AppliPromotion, ""},
    {Interstitial, 6, Mediation, "MediationInterstitialManager"},

    {Dialog, 1, AdMob, "AdMobDialog"},
    {Dialog, 2, Nend, "NendDialog"},
    {Dialog, neverDrawn, Quillbrook, "AdDialogNormal"},
});

}  // namespace

// For example, Banner with 3 gives InMobi. A Rectangle has no rows, so it gives None for any
// number.
AdKinds::Company AdKinds::networkOf(AdType type, int choice) {
    for (const Network& network : networks) {
        if (network.type == type && network.choice == choice) return network.company;
    }
    return None;
}

std::string_view AdKinds::classNameOf(Company company, AdType type) {
    for (const Network& network : networks) {
        if (network.type == type && network.company == company) return network.className;
    }
    return {};
}

std::string_view AdKinds::nameOf(AdType type) {
    // Must follow the order of the enum, as the value is the index. A value past the end makes
    // at() throw.
    constexpr std::array names{"Icon", "Banner", "Rectangle", "Interstitial", "Dialog"};
    return names.at(static_cast<int>(type));
}

std::string_view AdKinds::nameOf(Company company) {
    constexpr std::array names{"None",     "Mediation", "AdMob",      "Nend",           "Aster",
                               "GameFeat", "DirectTap", "Quillbrook", "AppliPromotion", "InMobi"};
    return names.at(static_cast<int>(company));
}

}  // namespace Quill::Android::Ad
