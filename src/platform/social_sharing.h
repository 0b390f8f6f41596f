#pragma once

#include <string>

#include "runtime/android_bridge.h"

namespace SocialSharing {

/// Opens the phone's sharing sheet. Nothing happens on a phone without one.
inline void Share(const std::string& text, const std::string& link, const std::string& imagePath) {
    if (const auto package = AndroidBridge::Handle::ofClass("SocialSharing")) {
        package->call("share", text, link, imagePath);
    }
}

}  // namespace SocialSharing
