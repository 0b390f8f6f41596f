#include "app/start_up/account_notice.h"

void AccountNotice::onUpdate() {
    if (!found) return;
    const bool refused = *std::exchange(found, std::nullopt) == Finding::SecretRefused;
    title = refused ? "accountSecretRefused" : "accountRegisteredAnew";
    note = refused ? "accountSecretRefusedNote" : "accountRegisteredAnewNote";
    accountNoticeDialog.show();
}
