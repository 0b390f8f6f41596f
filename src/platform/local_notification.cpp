/*
 * Forwards notification requests to the phone and keeps the ids of those set in the preferences,
 * as one comma-separated text. The phone is called before the ids change, because an exception
 * from `require` must skip the bookkeeping. Changes to the list go through `setIds`, which saves
 * at once.
 */
#include "platform/local_notification.h"

#include <algorithm>

#include "platform/packages/phone_class.h"
#include "runtime/preferences.h"
#include "runtime/text_fields.h"

namespace QB {
namespace {
constexpr PhoneClass notifications("com.quillbrook.notification.local.LocalNotification");
}

void LocalNotification::SetNotificationAndroid(int id, const std::string& title, const std::string& text,
                                               const std::string& subText, const std::string& info, int delayTime,
                                               bool timestamp) {
    notifications.require("setNotification", {id, title, text, subText, info, delayTime, timestamp});
    AddIds(id);
}

void LocalNotification::CancelLocalNotification(int id) {
    notifications.require("cancelNotification", {id});
    RemoveIds(id);
}

void LocalNotification::CancelAllLocalNotifications() {
    // The count of 1 passes the whole list as a single argument instead of one argument per id.
    notifications.require("cancelNotification", AndroidBridge::Arguments(1, Ids()));
    setIds({});
}

std::vector<int> LocalNotification::Ids() {
    std::vector<int> ids;
    for (const std::string& field : TextFields::split(Preferences::getString(IdsKey), ',')) {
        // A field that is no number is dropped, as is the stored text when it is missing.
        if (const auto id = TextFields::toInt(field)) ids.push_back(*id);
    }
    return ids;
}

void LocalNotification::AddIds(int id) {
    std::vector<int> ids = Ids();
    // An id that is set again keeps its place and is not stored twice.
    if (std::ranges::find(ids, id) != ids.end()) return;
    ids.push_back(id);
    setIds(ids);
}

void LocalNotification::RemoveIds(int id) {
    std::vector<int> ids = Ids();
    if (std::erase(ids, id) > 0) setIds(ids);
}

void LocalNotification::setIds(const std::vector<int>& ids) {
    std::vector<std::string> fields;
    for (const int id : ids) fields.push_back(std::to_string(id));

    // The ids 3 and 7 are stored as "3,7"; an empty list removes the key.
    if (fields.empty()) {
        Preferences::remove(IdsKey);
    } else {
        Preferences::setString(IdsKey, TextFields::join(fields, ','));
    }
    Preferences::save();
}

}  // namespace QB
