#include "shell/save_failure_notice.h"

#include "runtime/world.h"

void SaveFailureNotice::tell(Preferences::SaveResult result, bool takenBack) {
    // A change that the file may hold is never taken back, and is saved again until the disk says that it is there.
    const bool held = result == Preferences::SaveResult::Unconfirmed;
    show(result, takenBack && !held, false);
}

void SaveFailureNotice::listen() {
    Preferences::onUnattendedFailure([](Preferences::SaveResult result) { show(result, false, true); });
}

void SaveFailureNotice::show(Preferences::SaveResult result, bool takenBack, bool keptUntilSaved) {
    using enum Preferences::SaveResult;
    if (result == Saved) return;
    if (!instance) {
        instance = &World::add<SaveFailureNotice>();
        instance->entity().keepAcrossScenes();
    }
    instance->reason = result == DiskFull      ? "saveFailedDiskFull"
                       : result == NotWritable ? "saveFailedNotWritable"
                       : result == Unconfirmed ? "saveFailedUnconfirmed"
                                               : "saveFailedOther";
    instance->takenBack = takenBack;
    // The file holds what was done, so closing the game does not lose it; the reason's own text says what is held.
    instance->keptUntilSaved = keptUntilSaved && result != Unconfirmed;
    instance->dialog.show();
}
