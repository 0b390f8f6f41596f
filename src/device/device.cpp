#include "device/device.h"

#include "device/ads/ad_packages.h"
#include "device/analytics_packages.h"
#include "device/device_facts.h"
#include "device/system_dialogs.h"
#include "device/system_services.h"

void Device::install() {
    installDeviceFacts();
    // The order is that in which they see the back key.
    installMobileAds();
    installSystemDialogs();

    installSecondAdNetwork();
    installMediationClasses();
    installAnalytics();
    installSystemServices();
}
