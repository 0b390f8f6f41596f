/*
 * Groups the ids by ad network and then by type of ad, so that the nesting of the records and
 * their field lists together spell out the shape of the decoded setting.
 */
#pragma once

#include <optional>
#include <string>

#include "server/wire/record.h"

namespace Quill::Android::Ad {

/// The ids under which each ad network knows this game. The setting `ads.mediation` has the same shape.
struct AdInfomation {
    using Text = std::optional<std::string>;

    static AdInfomation fromSettings();

    struct Unit {
        std::string adUnitId;
        // A member added to a record also needs its name in that record's field list, since the
        // list is what presents it to the wire code.
        WIRE_FIELDS(adUnitId)
    };

    struct Mediation {
        Unit banner, interstitial;
        WIRE_FIELDS(banner, interstitial)
    } mediation;

    struct AdMob {
        // Counted from 0, so MediumRectangle is 1. The order matters because a dialog holds its
        // size as a plain number.
        enum Size { Banner, MediumRectangle, FullBanner, Leaderboad, SmartBanner };

        Unit interstitial;
        struct Dialog : Unit {
            int size = MediumRectangle;
            // The base is named too, so a dialog carries its adUnitId beside the size.
            WIRE_FIELDS_WITH(Unit, size)
        } dialog;
        WIRE_FIELDS(interstitial, dialog)
    } adMob;

    struct Nend {
        struct Spot {
            // Optional, so a missing key can be told from an empty one. The spotID has no such
            // mark and is simply 0 until set.
            Text apiKey;
            int spotID = 0;
            WIRE_FIELDS(apiKey, spotID)
        } banner, interstitial, icon, dialog;
        WIRE_FIELDS(banner, interstitial, icon, dialog)
    } nend;

    struct Aster {
        struct Icon {
            std::string mediaCode;
            WIRE_FIELDS(mediaCode)
        } icon;
        WIRE_FIELDS(icon)
    } aster;

    struct GameFeat {
        Text androidManifest;
        std::string siteId;
        struct Icon {
            int span = 30;
            WIRE_FIELDS(span)
        } icon;
        WIRE_FIELDS(androidManifest, siteId, icon)
    } gameFeat;

    struct DirectTap {
        struct Icon {
            Text appCode;
            WIRE_FIELDS(appCode)
        } icon;
        WIRE_FIELDS(icon)
    } directTap;

    struct AppliPromotion {
        struct Interstitial {
            Text androidAppKey;
            WIRE_FIELDS(androidAppKey)
        } interstitial;
        WIRE_FIELDS(interstitial)
    } appliPromotion;

    struct InMobi {
        struct Banner {
            Text appId;
            WIRE_FIELDS(appId)
        } banner;
        WIRE_FIELDS(banner)
    } inMobi;

    WIRE_FIELDS(mediation, adMob, nend, aster, gameFeat, directTap, appliPromotion, inMobi)
};

}  // namespace Quill::Android::Ad
