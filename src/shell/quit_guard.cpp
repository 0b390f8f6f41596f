/*
 * Holds back a quit while a change cannot be written. `mayQuit` tries the save and, if that fails,
 * opens the dialog and returns false; the player's choice then quits through `leaveWithout`.
 */
#include "shell/quit_guard.h"

#include "runtime/log.h"
#include "runtime/world.h"

namespace {

const char* reasonOf(Preferences::SaveResult result) {
    using enum Preferences::SaveResult;
    switch (result) {
        case DiskFull:
            return "saveFailedDiskFull";
        case NotWritable:
            return "saveFailedNotWritable";
        default:
            return "saveFailedOther";
    }
}

}  // namespace

bool QuitGuard::mayQuit() {
    // A quit already requested passes at once, so the dialog cannot come up again after the
    // player's choice.
    if (World::quitRequested() || !Preferences::unsaved()) return true;
    const Preferences::SaveResult result = Preferences::save();
    if (Preferences::inFile(result)) return true;
    SystemLog::write("A change that could not be saved waits as the player asks to quit", SystemLog::Level::Error);
    if (!instance) {
        instance = &World::add<QuitGuard>();
        instance->entity().keepAcrossScenes();
    }
    // Set at each failure, since the cause may have changed.
    instance->reason = reasonOf(result);
    instance->dialog.show();
    return false;
}

void QuitGuard::quit() {
    if (mayQuit()) World::requestQuit();
}

void QuitGuard::leaveWithout() {
    SystemLog::write("The player quits without a change that could not be saved", SystemLog::Level::Error);
    World::requestQuit();
}
