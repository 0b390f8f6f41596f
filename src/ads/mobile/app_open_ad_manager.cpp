/*
 * Keeps one app-open ad in stock. Closing an ad, or failing to open one, requests the next, while
 * a failed load is only noted and waits for another call of LoadAd.
 */
#include "ads/mobile/app_open_ad_manager.h"

#include "runtime/log.h"
#include "runtime/settings.h"

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return instance;
}

AppOpenAdManager::AppOpenAdManager()
    : ad(MobileAds::Format::AppOpen, {
                                         .loaded = [this] { everLoaded_ = true; },
                                         .loadFailed = [this] { failedToLoad_ = true; },
                                         .opened = [this] { opened(); },
                                         .closed = [this] { closed(); },
                                         .failedToOpen = [this] { LoadAd(); },
                                     }) {}

void AppOpenAdManager::LoadAd() {
    failedToLoad_ = false;
    ad.load(Settings::text("ads.units.appOpen"));
}

void AppOpenAdManager::ShowAdIfAvailable() const {
    // HeldAd still counts an ad as held once it has been shown, so this flag is what keeps an open
    // ad from being shown a second time.
    if (!isShowingAd) ad.show();
}

void AppOpenAdManager::opened() {
    Debug::Log("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::closed() {
    Debug::Log("Closed app open ad");
    isShowingAd = false;
    LoadAd();
}
