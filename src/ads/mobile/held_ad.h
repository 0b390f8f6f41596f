#pragma once

#include <string>

#include "platform/packages/mobile_ads.h"

/// Holds at most one full-screen ad of the mobile ads package, and logs what happens to it.
class HeldAd : public Trackable {
public:
    struct Handlers {
        Action loaded{}, loadFailed{}, opened{}, rewarded{}, closed{}, failedToOpen{};
    };

    HeldAd(MobileAds::Format format, Handlers handlers) : format_(format), handlers_(std::move(handlers)) {}
    ~HeldAd() override { drop(); }

    /// Drops the ad that is held or on its way, and requests another.
    void load(const std::string& adUnitId);
    void drop();

    /// True from a successful load until the ad is dropped, also once it has been shown.
    bool held() const { return loaded_ && ad_; }
    bool canShow() const { return held() && ad_->CanShowAd(); }
    /// Does nothing unless an ad is held.
    void show() const;

private:
    void listenTo(MobileAds::FullScreenAd& ad);

    MobileAds::Format format_;
    Handlers handlers_;
    Weak<MobileAds::FullScreenAd> ad_;
    bool loaded_ = false;
};
