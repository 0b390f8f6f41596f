#include "app/start_up/recovery_notice.h"

#include <algorithm>

#include "app/start_up/saved_value_names.h"
#include "runtime/preferences.h"
#include "runtime/recovery.h"
#include "runtime/utf8.h"

namespace {

using Kind = Recovery::Finding::Kind;

/// A damaged key can be of any length; the notice names the first few, each within a line.
std::string listed(const std::vector<std::string>& names) {
    constexpr std::size_t mostNames = 10, longestName = 40;
    std::string list;
    for (std::size_t index = 0; index < names.size() && index < mostNames; ++index) {
        const std::string& name = names[index];
        const std::string shown = Utf8::length(name) > longestName ? Utf8::left(name, longestName) + "…" : name;
        list += (list.empty() ? "" : ", ") + shown;
    }
    if (names.size() > mostNames) list += ", … (+" + std::to_string(names.size() - mostNames) + ")";
    return list;
}

}  // namespace

RecoverySentence::RecoverySentence(Bindable& owner, std::string key, std::string detail)
    : Panel(owner, "sentence"),
      sentence(*this, "sentence", std::move(key)),
      detail(*this, "detail", std::move(detail)) {}

void RecoveryNotice::tellOfSavedValues(const Recovery::Finding& finding) {
    if (finding.kind == Kind::BackupUsed) {
        sentences.add("recoveryBackupUsed");
    } else {
        sentences.add(finding.wentBack ? "recoveryWentBack" : "recoverySavedValues");
    }
    if (finding.wentBack) return;
    sentences.add(finding.startsAfresh ? "recoveryNothingRead" : "recoveryPartlyRead");
    if (finding.fromBackup) sentences.add("recoveryFromBackup");
    if (finding.togetherFromBackup) sentences.add("recoveryEconomyFromBackup");
    if (finding.togetherDoubtful) sentences.add("recoveryEconomyDoubtful");
    // The store's keys are the game's own; the player hears what they hold.
    if (!finding.lost.empty())
        sentences.add("recoveryLost", SavedValueNames::listed(finding.lost, Language::NowLanguage));
}

void RecoveryNotice::onStart() {
    if (Recovery::findings().empty()) return;
    for (const Recovery::Finding& finding : Recovery::findings()) {
        const int first = sentences.size();
        switch (finding.kind) {
            case Kind::SavedValues:
            case Kind::BackupUsed:
                tellOfSavedValues(finding);
                break;
            case Kind::Backup:
                sentences.add("recoveryBackupDamaged");
                break;
            case Kind::ServerData:
                // Starting afresh with nothing kept, the data was missing. Without starting afresh, only something
                // that stood in its way was moved, or, when nothing was, only the registration is made again.
                if (!finding.startsAfresh) {
                    if (finding.keptAs.empty()) {
                        sentences.add("recoveryServerDataWithoutPlayer");
                    } else {
                        sentences.add("recoveryServerDataInTheWay", finding.keptAs);
                    }
                    sentences[first].opens = true;
                    continue;
                }
                sentences.add(finding.keptAs.empty() ? "recoveryServerDataMissing" : "recoveryServerData");
                break;
            case Kind::Settings:
                if (finding.line > 0) {
                    sentences.add("recoverySettingsLine", std::to_string(finding.line));
                } else if (!finding.lost.empty()) {
                    sentences.add("recoverySettingsValues", listed(finding.lost));
                } else {
                    sentences.add("recoverySettingsUnreadable");
                }
                break;
        }
        if (!finding.keptAs.empty()) sentences.add("recoveryKeptAs", finding.keptAs);
        sentences[first].opens = true;
    }
    const bool settingsAlone = std::ranges::all_of(
        Recovery::findings(), [](const Recovery::Finding& finding) { return finding.kind == Kind::Settings; });
    title = settingsAlone ? "recoverySettingsTitle" : "recoveryTitle";
    recoveryDialog.showInTurn();
}

void RecoveryNotice::Close() {
    // The store kept the findings until now, for a start that comes before the player has read them.
    Recovery::forget();
    Preferences::save();
    recoveryDialog.hide();
}
