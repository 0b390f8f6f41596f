/*
 * Keeps the live hosts as a stack linked through `previous_`, so they must be destroyed in the
 * reverse order of their making.
 */
#include "runtime/host.h"

#include <utility>

namespace {
Host* newest = nullptr;
}

Host& Host::current() {
    if (!newest) {
        // Its constructor sets `newest`, so the return below finds it.
        static Host bare;
    }
    return *newest;
}

Host::Host() : previous_(std::exchange(newest, this)) {}

Host::~Host() {
    newest = previous_;
}

void Host::captureScreen(Rect /*area*/, std::filesystem::path /*file*/, std::function<void(bool written)> done) {
    done(false);
}

void Host::send(const std::shared_ptr<Http::Transfer>& transfer) {
    transfer->error = "There is no network.";
    transfer->unsent = true;
    transfer->done = true;
}
