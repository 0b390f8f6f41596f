#include "shell/save_then_confirm.h"

#include "runtime/log.h"

namespace {

bool confirmed(Preferences::SaveResult result, const Action& confirm) {
    if (result != Preferences::SaveResult::Saved) {
        SystemLog::write("A change could not be saved, so it was not confirmed", SystemLog::Level::Error);
        return false;
    }
    if (confirm) confirm();
    return true;
}

}  // namespace

bool saveThenConfirm(const Action& confirm) {
    return confirmed(Preferences::save(), confirm);
}

bool changeThenConfirm(const Action& change, const Action& confirm) {
    return confirmed(Preferences::saveChange(change), confirm);
}
