/*
 * Keeps process-wide lists of the living overlays and dialogs, and a queue of dialogs waiting for
 * their turn. `showInTurn` adds to the queue, and `showNext` shows the front one when nothing is
 * in the way, then schedules itself again while others wait. A dialog leaves the queue through its
 * own `onShown`.
 */
#include "runtime/ui/dialog.h"

#include <algorithm>

#include "runtime/world.h"

namespace {
std::vector<Overlay*> overlays;
std::vector<Dialog*> dialogs;
std::vector<Dialog*> waiting;
RoutineHandle nextLook;
}  // namespace

Overlay::Overlay(Bindable& owner, std::string name, std::string view, Layer layer)
    : Panel(owner, std::move(name), hidden), view_(std::move(view)), layer_(layer) {
    overlays.push_back(this);
}

Overlay::~Overlay() {
    std::erase(overlays, this);
}

const std::vector<Overlay*>& Overlay::all() {
    return overlays;
}

Dialog::Dialog(Bindable& owner, std::string name, std::string view, Layer layer)
    : Overlay(owner, std::move(name), std::move(view), layer) {
    dialogs.push_back(this);
    onShown += [this] {
        closing = false;
        // However the dialog came to be shown, its wait is over; otherwise it would come up a
        // second time.
        std::erase(waiting, this);
    };
}

Dialog::~Dialog() {
    std::erase(dialogs, this);
    std::erase(waiting, this);
}

void Dialog::showInTurn() {
    if (visible() || awaitingTurn()) return;
    waiting.push_back(this);
    showNext();
}

bool Dialog::awaitingTurn() const {
    return std::ranges::find(waiting, this) != waiting.end();
}

bool Dialog::anyOpen() {
    return std::ranges::any_of(dialogs, &Widget::onScreen);
}

void Dialog::showNext() {
    // Each `showInTurn` calls this as well, so the look already scheduled is dropped to keep a
    // single chain running.
    nextLook.stop();
    if (!waiting.empty() && !anyOpen() && !World::loadPending()) waiting.front()->show();
    // Tested again because `show` may just have emptied the queue.
    if (!waiting.empty()) nextLook = World::callAfter(0, showNext);
}
