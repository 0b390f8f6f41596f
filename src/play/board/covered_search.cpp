/*
 * Alternates one search step with one frame of waiting.
 */
#include "play/board/covered_search.h"

#include "shell/scene_changer.h"

Routine CoveredSearch::raise() {
    cover.show();
    co_await seconds(coverSeconds);
}

RoutineOf<bool> CoveredSearch::run(SpreadMateSearch& search) {
    const auto token = std::make_shared<const int>();
    running = token;
    cover.show();
    while (!search.step()) {
        co_await nextFrame();
        // The cover stays up on this way out, so the board takes no taps while the scene changes.
        if (SceneChanger::changing()) co_return false;
    }
    cover.hide();
    co_return true;
}
