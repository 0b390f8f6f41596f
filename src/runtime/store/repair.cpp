#include "runtime/store/repair.h"

#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/store/untold.h"

namespace fs = std::filesystem;

namespace {

/// Keeps a damaged copy under another name, and says where it went.
std::error_code keepAside(const fs::path& damaged, std::string& keptAs) {
    const auto aside = Files::keepAside(damaged);
    if (!aside) return std::make_error_code(std::errc::io_error);
    SystemLog::write("Damaged saved data was kept as " + aside->string(), SystemLog::Level::Warning);
    keptAs = aside->filename().string();
    return {};
}

/// The repair's findings, each with the name under which its damaged copy is kept.
std::vector<Recovery::Finding> namedFindings(const Repair& repair, const std::string& mainKeptAs,
                                             const std::string& backupKeptAs) {
    std::vector<Recovery::Finding> findings = repair.findings;
    for (Recovery::Finding& finding : findings) {
        finding.keptAs = finding.kind == Recovery::Finding::Kind::Backup ? backupKeptAs : mainKeptAs;
        if (finding.kind == Recovery::Finding::Kind::BackupUsed && finding.keptAs.empty()) {
            finding.keptAs = backupKeptAs;
        }
    }
    return findings;
}

}  // namespace

void Repair::report() {
    for (Recovery::Finding& finding : namedFindings(*this, mainKeptAs, backupKeptAs)) {
        Recovery::report(std::move(finding));
    }
    findings.clear();
}

Written writeRepair(StoreFile& store, Repair& repair,
                    const std::function<std::string(const std::vector<Recovery::Finding>&)>& textOf,
                    std::vector<Recovery::Finding>& untoldWritten) {
    const fs::path& file = store.path;
    const fs::path backup = store.backup();
    const auto isFile = [](const fs::path& path) {
        std::error_code ignored;
        return fs::is_regular_file(fs::symlink_status(path, ignored));
    };
    std::error_code error;
    // What is not a file, as a folder, holds nothing to lose, and no file can be renamed over it.
    if (repair.mainAside && !isFile(file)) error = keepAside(file, repair.mainKeptAs);
    if (!error && repair.backupAside && !isFile(backup)) error = keepAside(backup, repair.backupKeptAs);
    if (error) return {error};
    // A damaged file takes its second name only once the repaired text is on the disk, which already tells it.
    const auto futureName = [](bool aside, const std::string& keptAs, const fs::path& damaged) {
        return aside && keptAs.empty() ? Files::keptAsideAs(damaged).filename().string() : keptAs;
    };
    std::vector<Recovery::Finding> findings =
        Untold::toKeep(namedFindings(repair, futureName(repair.mainAside, repair.mainKeptAs, file),
                                     futureName(repair.backupAside, repair.backupKeptAs, backup)));
    const std::string text = textOf(findings);
    const Files::Replaced outcome = Files::replace(
        file, {.fill =
                   [&](const fs::path& draft) {
                       const std::error_code written = Files::writeThrough(draft, text);
                       return written ? written : readBack(draft, text);
                   },
               .beforeRename =
                   [&] {
                       std::error_code aside;
                       if (repair.mainAside && repair.mainKeptAs.empty()) aside = keepAside(file, repair.mainKeptAs);
                       if (!aside && repair.backupAside && repair.backupKeptAs.empty()) {
                           aside = keepAside(backup, repair.backupKeptAs);
                       }
                       return aside;
                   },
               .afterRename =
                   [&] {
                       store.written = text;
                       untoldWritten = std::move(findings);
                       repair.written = true;
                       // The store is on the disk, whatever becomes of its backup: a damaged one is kept aside, and
                       // the next start finds it again.
                       if ((repair.newBackup || store.backupOutdated) && copyToBackup(store)) {
                           SystemLog::write("Could not write " + backup.string(), SystemLog::Level::Error);
                       } else {
                           store.backupOutdated = false;
                       }
                   }});
    return {outcome.error, outcome.inPlace};
}
