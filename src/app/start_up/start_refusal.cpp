/*
 * Fills the refusal screen as it starts, from the reason and place left in the static refusal, and
 * shows it.
 */
#include "app/start_up/start_refusal.h"

namespace {

using Reason = StartRefusal::Reason;

const char* sentenceOf(Reason reason) {
    switch (reason) {
        case Reason::FolderInUse:
            return "startRefusedFolderInUse";
        case Reason::LockFailed:
            return "startRefusedLockFailed";
        case Reason::DatabaseInUse:
            return "startRefusedDatabaseInUse";
        case Reason::DiskFull:
            return "startRefusedDiskFull";
        case Reason::ReadOnlyFolder:
            return "startRefusedReadOnly";
        case Reason::NoPermission:
            return "startRefusedNoPermission";
        case Reason::NotAFile:
            return "startRefusedNotAFile";
        case Reason::NotAFolder:
            return "startRefusedNotAFolder";
        case Reason::Unusable:
            // Shares the return below the switch, which also covers a value outside the
            // enumeration; with no default case, compilers can warn of a reason added without a
            // sentence.
            break;
    }
    return "startRefusedUnusable";
}

}  // namespace

void StartRefusalScreen::onStart() {
    // With no refusal set, the screen still opens, with the general sentence and an empty place.
    const StartRefusal shown = refusal.value_or(StartRefusal(Reason::Unusable, {}, {}));
    sentence = sentenceOf(shown.reason);
    place = shown.place.string();
    refusalDialog.show();
}
