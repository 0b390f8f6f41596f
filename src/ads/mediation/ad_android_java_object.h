#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/mediation/ad_kinds.h"
#include "platform/android/alert_dialog.h"

namespace Quill::Android::Ad {

/// The bridge between one slot and one object of a network's ad class on the phone. A load names `manager` as the
/// receiver of the object's reports, each of which carries `Id`.
class AdAndroidJavaObject {
public:
    using AdType = AdKinds::AdType;
    using Company = AdKinds::Company;

    static constexpr const char* PackageName = "com.quillbrook.ad";

    /// `finally` gets false after every call that fails. `url` is the address of a house interstitial.
    AdAndroidJavaObject(Company kind, AdType type, std::function<void(bool)> finally = {},
                        AndroidBridge::Text url = {});

    // A load sends nothing for a network that needs none, nor without a manager to take the network's ids from.

    /// With `show`, the phone shows the ad as soon as it has loaded.
    void LoadInterstitial(const Entity* manager, bool show, bool progress, float limit, float timeOut);
    /// For a banner, an icon or a rectangle.
    void LoadPlaced(const Entity* manager, AdKinds::Square square);
    void LoadDialog(const Entity* manager);

    void ShowInterstitial();
    void ShowInterstitial(bool progress, float limit, float timeOut);
    void ShowPlaced();
    void ShowDialog(const std::optional<AlertDialog::Paramater>& alertDialog);
    void Close();

    const Company company;
    const AdType adType;
    const std::string Id;
    const AndroidBridge::Text Url;

private:
    /// The network's ids for this type of ad; nothing when no load is to be sent.
    std::optional<AndroidBridge::Arguments> extras() const;
    void load(const Entity* manager, const AndroidBridge::Arguments& values);

    /// Made on first use; null while that fails.
    const AndroidBridge::Handle* AJO();
    bool Call(const std::string& methodName, const AndroidBridge::Arguments& args = {});

    std::function<void(bool)> Finally;
    std::optional<AndroidBridge::Handle> ajo;
};

}  // namespace Quill::Android::Ad
