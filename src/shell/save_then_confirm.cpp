#include "shell/save_then_confirm.h"

#include "runtime/log.h"
#include "shell/save_failure_notice.h"

namespace {

bool confirmed(Preferences::SaveResult result, bool takenBack, const Action& confirm) {
    using enum Preferences::SaveResult;
    if (!Preferences::inFile(result)) {
        SystemLog::write("A change could not be saved, so it was not confirmed", SystemLog::Level::Error);
        SaveFailureNotice::tell(result, takenBack);
        return false;
    }
    // A change that the file took in stands, in the game as in the file: the screen goes on with it, or a purchase
    // left on the screen could be paid again. The player is told, over what the screen shows, that the disk has not
    // said it is kept.
    if (confirm) confirm();
    if (result == Unconfirmed || result == Unsynced) {
        SystemLog::write("A change was written, but the disk did not confirm it", SystemLog::Level::Error);
        SaveFailureNotice::tell(result, takenBack);
    }
    return true;
}

}  // namespace

bool saveThenConfirm(const Action& confirm) {
    return confirmed(Preferences::save(), false, confirm);
}

bool changeThenConfirm(const Action& change, const Action& confirm) {
    return confirmed(Preferences::saveChange(change), true, confirm);
}
