#pragma once

#include "runtime/singleton.h"

namespace Quill::Android {

/// Quits the app when the phone sends it the message `Finish`. It lives for the whole run.
class AndroidManager : public SingletonDontDestroy<AndroidManager> {
public:
    AndroidManager() {
        onMessage("Finish", [](const std::string&) { Finish(); });
    }

    static void Finish() { World::requestQuit(); }
};

}  // namespace Quill::Android
