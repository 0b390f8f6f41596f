/*
 * Gives a back press to a claim first and, if none takes it, to the handlers.
 */
#include "util/escape_manager.h"

#include "runtime/input.h"
#include "runtime/run_modes.h"
#include "util/ui/back_key_claim.h"

void EscapeManager::add(const Trackable& owner, Action handler) {
    if (instance && handler) instance->escapeAction += owner.guarded(std::move(handler));
}

void EscapeManager::onUpdate() {
    // With a deleted account, not even a claim is asked.
    if (!Input::backPressed || RunModes::accountDeleted) return;
    if (!BackKeyClaim::takeBackKey()) escapeAction();
}
