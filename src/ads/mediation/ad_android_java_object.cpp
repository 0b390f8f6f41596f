/*
 * Drives one ad object on the phone through its load, show and close methods. Loads go through
 * `load`, which wraps the type's own values with the receiver's name, the bridge's `Id` and the
 * network's ids. All calls to the phone end in `Call`, which gets the object from `AJO` and turns
 * a failure into a log line and a false for `Finally`.
 */
#include "ads/mediation/ad_android_java_object.h"

#include "ads/mediation/ad_manager.h"
#include "platform/uuid.h"

namespace Quill::Android::Ad {
namespace {

using AndroidBridge::Arguments;
using AndroidBridge::toValue;
using AdType = AdKinds::AdType;
using Company = AdKinds::Company;

const AdInfomation::Nend::Spot& spotOf(const AdInfomation::Nend& nend, AdType type) {
    if (type == AdType::Banner) return nend.banner;
    if (type == AdType::Interstitial) return nend.interstitial;
    // Any type not named here, a rectangle included, takes the dialog's spot.
    return type == AdType::Icon ? nend.icon : nend.dialog;
}

// The order within each list matters, because the values are joined into one text without names.
Arguments idsOf(const AdInfomation& ids, Company company, AdType type) {
    const bool interstitial = type == AdType::Interstitial;
    switch (company) {
        case Company::Mediation:
            return {(interstitial ? ids.mediation.interstitial : ids.mediation.banner).adUnitId};
        case Company::AdMob:
            if (interstitial) return {ids.adMob.interstitial.adUnitId};
            return {ids.adMob.dialog.adUnitId, ids.adMob.dialog.size};
        case Company::Nend:
            return {spotOf(ids.nend, type).spotID, toValue(spotOf(ids.nend, type).apiKey)};
        case Company::Aster:
            return {ids.aster.icon.mediaCode};
        case Company::GameFeat:
            return interstitial ? Arguments() : Arguments(1, ids.gameFeat.icon.span);
        case Company::DirectTap:
            return Arguments(1, toValue(ids.directTap.icon.appCode));
        case Company::InMobi:
            return Arguments(1, toValue(ids.inMobi.banner.appId));
        default:
            // An empty list still lets the load go out. Holding it back takes the `nullopt` of
            // `extras`.
            return {};
    }
}

void logMissing(const std::string& operation, std::string_view name) {
    Debug::Log("Quill.Android.Ad.AdController.AdAndroidJavaObject." + operation + " : \"" +
               AdAndroidJavaObject::PackageName + "." + std::string(name) + "\" not exist.");
}

}  // namespace

AdAndroidJavaObject::AdAndroidJavaObject(Company kind, AdType type, std::function<void(bool)> finally,
                                         AndroidBridge::Text url)
    : company(kind), adType(type), Id(newUuid()), Url(std::move(url)), Finally(std::move(finally)) {}

void AdAndroidJavaObject::LoadInterstitial(const Entity* manager, bool show, bool progress, float limit,
                                           float timeOut) {
    load(manager, {show, progress, limit, timeOut});
}

void AdAndroidJavaObject::LoadPlaced(const Entity* manager, AdKinds::Square square) {
    load(manager, {square.left, square.top, square.right, square.bottom});
}

void AdAndroidJavaObject::LoadDialog(const Entity* manager) {
    load(manager, {});
}

void AdAndroidJavaObject::ShowInterstitial() {
    // This network gets no command to show; the slot's `showInterstitial` plays the reports
    // through by itself.
    if (company != Company::AppliPromotion) Call("show");
}

void AdAndroidJavaObject::ShowInterstitial(bool progress, float limit, float timeOut) {
    Call("show", {progress, limit, timeOut});
}

void AdAndroidJavaObject::ShowPlaced() {
    Call("show");
}

void AdAndroidJavaObject::ShowDialog(const std::optional<AlertDialog::Paramater>& alertDialog) {
    // Without a dialog nothing is sent, and `Finally` is not told either.
    if (alertDialog) Call("show", AlertDialog::contentsOf(*alertDialog));
}

void AdAndroidJavaObject::Close() {
    Call("close");
}

std::optional<Arguments> AdAndroidJavaObject::extras() const {
    // House ads need no ids from the manager: an interstitial carries its address, and the other
    // types send no load.
    if (company == Company::Quillbrook) {
        if (adType != AdType::Interstitial) return std::nullopt;
        return Arguments(1, toValue(Url));
    }
    const AdInfomation* ids = AdManager::AdInfomationData();
    // An empty class name means that there is no object to make for this network and type.
    if (!ids || AdKinds::classNameOf(company, adType).empty()) return std::nullopt;
    return idsOf(*ids, company, adType);
}

void AdAndroidJavaObject::load(const Entity* manager, const Arguments& values) {
    const auto extraValues = extras();
    if (!extraValues) return;
    // The phone gets the values by position. A banner's load carries the receiver's name, `Id`,
    // left, top, right, bottom and the joined ids.
    Arguments args{manager ? manager->name : "", Id};
    args.insert(args.end(), values.begin(), values.end());
    // The ids travel as a single last argument, however many there are.
    args.emplace_back(AlertDialog::joinExtras(*extraValues));
    Call("load", args);
}

const AndroidBridge::Handle* AdAndroidJavaObject::AJO() {
    const std::string_view className = AdKinds::classNameOf(company, adType);
    // A failed attempt leaves `ajo` empty, so the next call tries again. Once made, the same
    // object serves all later calls, so a show reaches the object that was loaded.
    if (!ajo) ajo = AndroidBridge::Handle::newObject(std::string(PackageName).append(".").append(className));
    if (!ajo) logMissing("AJO", className);
    return ajo ? &*ajo : nullptr;
}

bool AdAndroidJavaObject::Call(const std::string& methodName, const Arguments& args) {
    if (const AndroidBridge::Handle* object = AJO()) {
        if (object->invoke(methodName, args)) return true;
        logMissing("Call", methodName);
    }
    // A copy, because the callback may make the slot drop this bridge.
    if (const auto finally = Finally) finally(false);
    return false;
}

}  // namespace Quill::Android::Ad
