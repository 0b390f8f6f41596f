#include "shell/save_failure_notice.h"

#include "runtime/world.h"

void SaveFailureNotice::tell(Preferences::SaveResult result, bool takenBack) {
    // A change that the file may hold is never taken back, and is saved again until the disk says that it is there.
    const bool held = result != Preferences::SaveResult::Saved && Preferences::inFile(result);
    if (result != Preferences::SaveResult::Saved) show(result, takenBack && !held);
}

void SaveFailureNotice::listen() {
    Preferences::onHeldChange([](Preferences::SaveResult result) { show(result, false); });
}

void SaveFailureNotice::show(Preferences::SaveResult result, bool takenBack) {
    using enum Preferences::SaveResult;
    if (!instance) {
        instance = &World::add<SaveFailureNotice>();
        instance->entity().keepAcrossScenes();
    }
    instance->title = result == Saved                               ? "saveHeldSavedTitle"
                      : result == Unconfirmed || result == Unsynced ? "saveUnconfirmedTitle"
                                                                    : "saveFailedTitle";
    instance->reason = result == Saved         ? "saveHeldSaved"
                       : result == DiskFull    ? "saveFailedDiskFull"
                       : result == NotWritable ? "saveFailedNotWritable"
                       : result == Unconfirmed ? "saveFailedUnconfirmed"
                       : result == Unsynced    ? "saveFolderUnsynced"
                                               : "saveFailedOther";
    instance->takenBack = takenBack;
    // What waits to be written is lost with the game, unless the file already holds it, which the reason's own text
    // then says.
    instance->keptUntilSaved = !Preferences::inFile(result) && Preferences::unsaved();
    instance->dialog.show();
}

void SaveFailureNotice::dismiss() {
    dialog.hide();
    if (Preferences::unsaved()) Preferences::save();
}
