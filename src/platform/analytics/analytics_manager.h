#pragma once

#include <string>

#include "platform/android/android_base.h"

namespace Quill::Android::Analytics {

/// Passes events and screen views to the phone's analytics class. Without a tracking id nothing is passed.
class AnalyticsManager : public AndroidBase<AnalyticsManager> {
public:
    explicit AnalyticsManager(std::string trackingId = {}) : id(std::move(trackingId)) {}

    std::string ClassName() const override { return "com.quillbrook.analytics.AnalyticsManager"; }

    static void SendEvent(const std::string& category, const std::string& action, const std::string& label) {
        if (ready()) CallStatic("sendEvent", instance->id, category, action, label);
    }
    static void SendScreenView(const std::string& page) {
        if (ready()) CallStatic("sendScreenView", instance->id, page);
    }

    std::string id;

private:
    static bool ready() { return instance && !instance->id.empty() && ExistAndroidJavaObject(); }
};

class AnalyticsButton : public Component {
public:
    void OnClick() const { AnalyticsManager::SendEvent(category, action, label); }

    std::string category = "Title", action = "Click", label = "Title_Play";
};

/// Reports a screen view whenever its object becomes active.
class AnalyticsPageView : public Component {
public:
    explicit AnalyticsPageView(std::string pageName = "Title") : page(std::move(pageName)) {}

    std::string page;

protected:
    void onEnable() override { AnalyticsManager::SendScreenView(page); }
};

}  // namespace Quill::Android::Analytics
