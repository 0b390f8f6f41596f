#include "runtime/store/choice.h"

#include "runtime/log.h"
#include "runtime/store/copy.h"
#include "runtime/store/piecing.h"

namespace fs = std::filesystem;

namespace {

/// A copy that one changed bit had damaged is as the store wrote it: nothing is lost, so the player is told nothing,
/// and the log keeps that the disk held it so.
void logMended(const Copy& copy, const fs::path& path) {
    if (!copy.mendedFrom.empty()) SystemLog::write("One changed bit of " + path.string() + " was changed back");
}

/// The findings that an earlier start kept untold are told before those of this one.
void tellAgain(const std::string& untold) {
    for (const Recovery::Finding& finding : Recovery::fromText(untold)) Recovery::report(finding);
}

}  // namespace

Choice choose(const fs::path& stored) {
    const StoreFile names{.path = stored};
    Copy main = readCopy(stored);
    Copy backup = readCopy(names.backup());
    Choice choice;
    // A backup that is another name of the file, as an earlier version left it, is no copy: one damage took both.
    std::error_code error;
    const bool oneFile = main.present && backup.present && fs::equivalent(stored, names.backup(), error);
    if (oneFile) backup = {};
    logMended(main, stored);
    logMended(backup, names.backup());
    // A backup that one changed bit had damaged is made again from the store, before a second bit takes it.
    const bool backupMended = !backup.mendedFrom.empty();
    if (main.refused) {
        choice.refusal = {stored, main.refused};
        return choice;
    }
    // A whole file needs no backup, but one without a digest may be `{}` beside a sound backup.
    if (backup.refused && !(main.whole(backup) && main.digest == Copy::Digest::Matches)) {
        choice.refusal = {names.backup(), backup.refused};
        return choice;
    }
    if (main.whole(backup)) {
        choice.values = std::move(main.read.members);
        choice.written = std::move(main.text);
        choice.untoldWritten = Recovery::fromText(main.untold);
        tellAgain(main.untold);
        if (oneFile) choice.repair = Repair{.newBackup = true};
        // A file that one changed bit had damaged is written again as it was, with nothing lost to tell.
        if (!main.mendedFrom.empty() && !choice.repair) choice.repair.emplace();
        if (backupMended) choice.repair = Repair{.newBackup = true};
        if (backup.damaged()) {
            choice.repair = Repair{.backupAside = true, .newBackup = true};
            choice.repair->findings.push_back({.kind = Recovery::Finding::Kind::Backup});
        }
        return choice;
    }
    if (!main.present && !backup.present) return choice;

    Repair& repair = choice.repair.emplace(Repair{.mainAside = main.present});
    Recovery::Finding finding{.kind = main.present ? Recovery::Finding::Kind::SavedValues
                                                   : Recovery::Finding::Kind::BackupUsed};
    if (backup.whole(main)) {
        choice.values = std::move(backup.read.members);
        tellAgain(backup.untold);
        finding.wentBack = true;
        repair.newBackup = backupMended;
    } else {
        Pieced pieced = pieceTogether(main, backup, finding);
        choice.values = std::move(pieced.values);
        choice.unvouched = std::move(pieced.unvouched);
        choice.lost = std::move(pieced.lost);
        repair.backupAside = backup.damaged();
        repair.newBackup = true;
    }
    repair.findings.push_back(std::move(finding));
    if (main.present && repair.backupAside) repair.findings.push_back({.kind = Recovery::Finding::Kind::Backup});
    return choice;
}
