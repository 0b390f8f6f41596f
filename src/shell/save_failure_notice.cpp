#include "shell/save_failure_notice.h"

#include "runtime/world.h"

void SaveFailureNotice::tell(Preferences::SaveResult result, bool takenBack) {
    using enum Preferences::SaveResult;
    if (result == Saved) return;
    if (!instance) {
        instance = &World::add<SaveFailureNotice>();
        instance->entity().keepAcrossScenes();
    }
    instance->reason = result == DiskFull      ? "saveFailedDiskFull"
                       : result == NotWritable ? "saveFailedNotWritable"
                                               : "saveFailedOther";
    instance->takenBack = takenBack;
    instance->dialog.show();
}
