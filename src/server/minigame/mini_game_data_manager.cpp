/*
 * Reports the mini game's progress as six figures, each with its own `Service` call.
 */
#include "server/minigame/mini_game_data_manager.h"

#include "server/services/service.h"

void MiniGameDataManager::SendUserData() {
    using Quill::WebService::Service;
    int unlocked = 0;
    // Any value but 0 counts as one unlocked stage, so a stored 2 adds 1.
    for (int stage = 0; stage < GameMax; ++stage) unlocked += RockLoad(stage) != 0;

    Service::UpdateInt02(TotalSendCoin);
    Service::UpdateInt03(TotalSendRepair);
    Service::UpdateInt04(TotalSendRetry);
    Service::UpdateInt05(TotalSendRelease);
    Service::UpdateInt06(unlocked);
    Service::UpdateInt07(Grade);
}
