/*
 * Saves the chosen theme and passes the stored value to every living follower.
 */
#include "shell/global.h"

void Global::setTheme(Theme value) {
    theme = value;
    stored = value;
    Preferences::save();
    UpdateTheme();
}

void Global::UpdateTheme() {
    // A copy is walked, so a handler may register without upsetting the loop.
    for (const Follower& follower : std::vector(registerTheme)) {
        if (follower.owner) follower.handler(stored);
    }
}

void Global::RegisterTheme(const Trackable& owner, Event<Theme>::Handler handler) {
    std::erase_if(registerTheme, [&owner](const Follower& known) { return !known.owner || known.owner == &owner; });
    registerTheme.push_back({&owner, std::move(handler)});
}
