#pragma once

#include <string>

#include "runtime/component.h"

namespace QB {

/// Sends screen views and events to the collection endpoint, each as one plain get. A failed hit is logged and dropped.
class GoogleAnalytics : public Component {
public:
    explicit GoogleAnalytics(std::string trackingId) : _trackingIdAndroid(std::move(trackingId)) {}

    static GoogleAnalytics* Instance();

    /// Both do nothing without an instance.
    static void LogScreen(const std::string& title);
    static void LogEvent(const std::string& eventName, const std::string& description);

protected:
    void onWake() override { _instance = this; }

private:
    /// The address up to the hit's own values.
    std::string head(const std::string& hitType) const;
    static Routine Thread(std::string url, std::string account);

    static inline Weak<GoogleAnalytics> _instance;
    /// Each is built for the first hit of its kind and kept for the run.
    static inline std::string _screenUrl, _eventUrl;

    std::string _trackingIdAndroid;
};

/// Reports a screen view whenever its object becomes active.
class GoogleAnalyticsScreen : public Component {
public:
    explicit GoogleAnalyticsScreen(std::string screenTitle = "Title") : title(std::move(screenTitle)) {}

    std::string title;
    bool sendsOnEnable = true;

protected:
    void onEnable() override {
        if (sendsOnEnable) GoogleAnalytics::LogScreen(title);
    }
};

/// Reports an event on a click, and if so set whenever its object becomes active.
class GoogleAnalyticsEvent : public Component {
public:
    void OnClick() const { GoogleAnalytics::LogEvent(_eventName, _description); }

    std::string _eventName = "Click";
    std::string _description;
    bool _onEnable = false;

protected:
    void onEnable() override {
        if (_onEnable) OnClick();
    }
};

}  // namespace QB
