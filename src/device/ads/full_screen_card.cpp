/*
 * Runs the single card that full-screen ads share. `open` claims it, starts the countdown and
 * pauses the game; `close` tells the owner and then, in a later call, resumes the game and frees
 * the card.
 */
#include "device/ads/full_screen_card.h"

#include "runtime/input.h"
#include "runtime/world.h"

namespace Device {

FullScreenCard& FullScreenCard::instance() {
    static Weak<FullScreenCard> card;
    if (!card) {
        card = &World::add<FullScreenCard>();
        card->entity().keepAcrossScenes();
    }
    return *card;
}

bool FullScreenCard::open(Listener listener) {
    // Tests and claims the card in one step; a refused call leaves the current listener untouched.
    if (std::exchange(busy_, true)) return false;
    listener_ = std::move(listener);
    video = static_cast<bool>(listener_.rewarded);
    // Set before the countdown starts, as the routine reads it. An ad without a reward starts at 0
    // and can be closed at once.
    setSecondsLeft(video ? videoSeconds : 0);
    countdown_ = startRoutine(countDown());
    sampleAd.show();

    // As on a phone, the caller gets to finish its frame before it is paused.
    World::callAfter(0, [] { World::setCovered(true); });
    if (listener_.opened) listener_.opened();
    return true;
}

void FullScreenCard::close() {
    if (!sampleAd.visible()) return;
    sampleAd.hide();
    countdown_.stop();

    // Taken out before the calls below, so the member is already empty while they run. `busy_` is
    // still set, so opening another ad from one of them is refused.
    const Listener listener = std::exchange(listener_, {});
    // A video skipped with 3 seconds left reports `closed` without `rewarded`.
    if (listener.rewarded && secondsLeft == 0) listener.rewarded();
    if (listener.closed) listener.closed();
    World::callAfter(0, guarded([this] {
                         busy_ = false;
                         World::setCovered(false);
                     }));
}

void FullScreenCard::onUpdate() {
    // The exchange uses up the key press, so code that checks the flag later does not act on it
    // too.
    if (sampleAd.visible() && std::exchange(Input::backPressed, false)) close();
}

Routine FullScreenCard::countDown() {
    while (secondsLeft > 0) {
        co_await seconds(1);
        setSecondsLeft(secondsLeft - 1);
    }
}

void FullScreenCard::setSecondsLeft(int count) {
    secondsLeft = count;
    skipAd.setVisible(count > 0);
    closeAd.setVisible(count == 0);
}

}  // namespace Device
