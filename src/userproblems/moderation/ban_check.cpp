#include "userproblems/moderation/ban_check.h"

#include "runtime/log.h"
#include "server/userproblems/moderation_services.h"

void GetUserProblemNGUser::onWake() {
    IsRanning = true;
    IsNG = false;
    // The flags belong to the whole run, so the answer is taken even after this scene has been left.
    QB::UserProblemNGUserManager::GetUserProblemNGUserList(
        [](const QB::UserProblemNGUserJson& reply) {
            IsRanning = false;
            if (reply.userProblemNGUserList.empty()) return;
            IsNG = true;
            Debug::Log("isNG : True");
        },
        [] { IsRanning = false; });
}

BanSwitch::BanSwitch(Widget& target, bool forBanned) : target_(target), forBanned_(forBanned) {
    apply();
}

void BanSwitch::onUpdate() {
    if (BanFlags::IsRanning) return;
    apply();
    setEnabled(false);
}
