#pragma once

#include <string>
#include <vector>

namespace QB {

/// Schedules notifications on the phone, and remembers their ids so that all can be cancelled together.
/// The three operations that call the phone throw `PhoneFailure`, and then leave the ids as they were.
class LocalNotification {
public:
    static constexpr const char* IdsKey = "QB.LocalNotification.IdsKey";

    /// `delayTime` is in seconds.
    static void SetNotificationAndroid(int id, const std::string& title, const std::string& text,
                                       const std::string& subText, const std::string& info, int delayTime,
                                       bool timestamp);
    static void CancelLocalNotification(int id);
    static void CancelAllLocalNotifications();

    /// In the order they were added.
    static std::vector<int> Ids();
    static void AddIds(int id);
    static void RemoveIds(int id);

    // Android has no counterpart of these three.
    static void RegisterForNotifications() {}
    static void SetNotificationIOS(int /*id*/, const std::string& /*text*/, int /*delayTime*/, int /*badgeNumber*/) {}
    static void ClearBadge() {}

private:
    static void setIds(const std::vector<int>& ids);
};

}  // namespace QB
