#include "platform/analytics/google_analytics.h"

#include "platform/device_identifier_custom.h"
#include "runtime/application.h"
#include "runtime/host.h"
#include "runtime/http.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/world.h"

namespace QB {
namespace {

constexpr const char* tail = "&qt=2500&z=185";

/// Without a host of its own, the game server collects the hits.
std::string endpoint() {
    const std::string host = Settings::text("analytics.host");
    return (host.empty() ? Http::serverAddress : "https://" + host) + "/collect";
}

std::string screenResolution() {
    const Vec2 size = Host::current().screenSize();
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

}  // namespace

GoogleAnalytics* GoogleAnalytics::Instance() {
    if (!_instance) _instance = World::find<GoogleAnalytics>();
    return _instance;
}

void GoogleAnalytics::LogScreen(const std::string& title) {
    GoogleAnalytics* analytics = Instance();
    if (!analytics) return;
    if (_screenUrl.empty()) _screenUrl = analytics->head("appview") + "&cd=";
    analytics->startRoutine(Thread(_screenUrl + Http::escape(title) + tail, "LogEvent : title=" + title));
}

void GoogleAnalytics::LogEvent(const std::string& eventName, const std::string& description) {
    GoogleAnalytics* analytics = Instance();
    if (!analytics) return;
    if (_eventUrl.empty()) _eventUrl = analytics->head("event") + "&ec=";
    analytics->startRoutine(Thread(_eventUrl + Http::escape(eventName) + "&ea=" + Http::escape(description) + tail,
                                   "LogEvent : eventName=" + eventName + ", description=" + description));
}

std::string GoogleAnalytics::head(const std::string& hitType) const {
    std::string url = endpoint() + "?v=1";
    url += "&ul=" + Http::escape(Application::systemLanguage());
    url += "&t=" + hitType;
    url += "&sr=" + screenResolution();
    url += "&an=" + Http::escape(Application::productName());
    url += "&a=864734774&tid=" + _trackingIdAndroid;
    url += "&aid=" + Application::packageName();
    url += "&cid=" + Http::escape(DeviceIdentifierCustom::DeviceIdentifier());
    url += "&_u=.sB&av=" + Application::version();
    return url + "&_v=ma1b3";
}

Routine GoogleAnalytics::Thread(std::string url, std::string account) {
    Debug::Log(url);
    const auto hit = Http::get(url);
    while (!hit->done) co_await nextFrame();

    if (hit->error.empty()) {
        Debug::Log(account);
    } else {
        Debug::LogError(account + "\nerror : " + hit->error);
    }
}

}  // namespace QB
