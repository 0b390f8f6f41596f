#include "platform/utility.h"

std::string Utility::DeviceId() {
    for (const auto source : {UserData::DeviceId, UserData::MacAddress}) {
        if (const Text id = source(); id && !id->empty()) return *id;
    }
    return storedDeviceId;
}

void Utility::setDeviceId(const std::string& id) {
    storedDeviceId = id;
    Preferences::save();
}
