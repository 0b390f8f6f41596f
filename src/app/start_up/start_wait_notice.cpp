/*
 * Each frame, matches the splash's waiting text to what the start still awaits.
 */
#include "app/start_up/start_wait_notice.h"

#include "app/start_up/main_manager.h"

void StartWaitNotice::onUpdate() {
    using Awaited = MainManager::Awaited;
    const MainManager* manager = MainManager::instanceS.get();
    const Awaited awaited = manager ? manager->awaited() : Awaited::nothing;
    if (awaited != Awaited::nothing)
        sentence = awaited == Awaited::server ? "startWaitServer" : "startWaitAdvertisement";
    // Without a manager nothing is awaited, so the null pointer is not followed here.
    startWait.setVisible(awaited != Awaited::nothing && manager->secondsWaited() >= silentSeconds);
}
