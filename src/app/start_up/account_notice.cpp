#include "app/start_up/account_notice.h"

#include <utility>

#include "runtime/entity.h"
#include "runtime/world.h"
#include "server/wire/secret_refusal.h"

void AccountNotice::onWake() {
    if (std::exchange(made, true)) {
        entity().destroy();
    } else {
        entity().keepAcrossScenes();
    }
}

void AccountNotice::onUpdate() {
    // Not over the splash, whose start the notice would hold up; the title menu is the first screen after it.
    if (World::sceneName() == "Main") return;
    if (Wire::SecretRefusal::takeUntold()) {
        title = Wire::SecretRefusal::missing ? "accountSecretMissing" : "accountSecretRefused";
        note = Wire::SecretRefusal::missing ? "accountSecretMissingNote" : "accountSecretRefusedNote";
        accountNoticeDialog.show();
        return;
    }
    if (registeredAnew == NewAccount::None || accountNoticeDialog.visible()) return;
    title = "accountRegisteredAnew";
    note = registeredAnew == NewAccount::ForLost ? "accountRegisteredForLostNote" : "accountRegisteredAnewNote";
    registeredAnew = NewAccount::None;
    accountNoticeDialog.show();
}
