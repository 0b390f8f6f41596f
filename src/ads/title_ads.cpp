/*
 * Builds the banner's camera and strip, then adds the ad managers and the measurement components.
 * The strip and the camera come before the controller, whose settings point to both.
 */
#include "ads/title_ads.h"

#include "ads/install/reward_first_throw.h"
#include "ads/mediation/ad_controller.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mobile/admob_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/google_analytics.h"
#include "runtime/settings.h"
#include "util/scene/camera_fitting.h"

namespace {

using namespace Quill::Android;

/// What the title's view leaves free.
constexpr float stripHeight = 50;

void addBannerSlot() {
    auto& camera = World::addNamed<Camera>("AdCamera");
    auto& fitting = camera.entity().add<Quill::Adjust2dCamera>();

    Entity& strip = World::create("BannerStrip");
    // Turns design pixels into world units; the position and the scale below must both use it to
    // agree.
    const float unit = 1 / fitting.pixcelsPerUnit;
    // The position is the strip's centre. With a design height of 1000, say, it lies at (50 -
    // 1000) / 2 = -475, so the strip covers -500 to -450, the lowest 50 pixels of a screen centred
    // on zero.
    strip.transform.position = {0, (stripHeight - designSize.y) / 2 * unit, 0};
    strip.transform.scale = {designSize.x * unit, stripHeight * unit, 1};
    // The window may be resized before the ad is placed.
    fitting.update = true;

    World::add<Ad::AdManager>();
    strip.add<Ad::AdController>(Ad::AdSlotSettings{.adSetting = Quill::AdSetting::BannerMediation,
                                                   .adType = Ad::AdKinds::AdType::Banner,
                                                   .target = &strip,
                                                   .camera = &camera,
                                                   .load = true,
                                                   .show = true});
}

void addMeasurement() {
    const std::string trackingId = Settings::text("analytics.trackingId");
    World::add<QB::GoogleAnalytics>(trackingId).entity().add<QB::GoogleAnalyticsScreen>();
    World::add<Analytics::AnalyticsManager>(trackingId).entity().add<Analytics::AnalyticsPageView>();
    World::add<RewardFirstThrow>();
}

}  // namespace

void addTitleAds() {
    addBannerSlot();
    World::add<AdMobManager>();
    addMeasurement();
}
