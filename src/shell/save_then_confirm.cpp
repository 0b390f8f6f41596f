#include "shell/save_then_confirm.h"

#include "runtime/log.h"
#include "shell/save_failure_notice.h"

namespace {

bool confirmed(Preferences::SaveResult result, bool takenBack, const Action& confirm) {
    if (result != Preferences::SaveResult::Saved) {
        SystemLog::write("A change could not be saved, so it was not confirmed", SystemLog::Level::Error);
        SaveFailureNotice::tell(result, takenBack);
        return false;
    }
    if (confirm) confirm();
    return true;
}

}  // namespace

bool saveThenConfirm(const Action& confirm) {
    return confirmed(Preferences::save(), false, confirm);
}

bool changeThenConfirm(const Action& change, const Action& confirm) {
    return confirmed(Preferences::saveChange(change), true, confirm);
}
