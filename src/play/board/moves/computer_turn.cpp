/*
 * Finds a computer player's move across frames. `chooseMove` asks the opening book first, and
 * hands over to `search` when the book has no line or the repetition rule would end the game on
 * its move. Both paths drive one meter, emptied at the start and filled before a move is returned.
 */
#include "play/board/moves/computer_turn.h"

#include <algorithm>

namespace {

constexpr int leastRateShown = 40;

// How fast the meter rises, in whole meters a second.
constexpr float searchingSpeed = 0.3f;
constexpr float foundSpeed = 3;
constexpr float bookSpeed = 4;

}  // namespace

// `position` is copied into the coroutine, but `ai` and `game` are references and must outlive
// every suspension.
RoutineOf<Te> ComputerTurn::chooseMove(AIBase& ai, Kyokumen position, const GameTurnSource& game) {
    setMeter(0);
    const int side = ai.GetTurn();
    std::vector<OpeningBookManager::BookLine> lines;
    // Without a book manager `lines` stays empty, which leads to the search just as an unknown
    // position does.
    if (openingBookManager) lines = openingBookManager->GetOpeningBook(position, side, game.GetFullGameTurn());
    if (lines.empty()) co_return co_await search(ai, position, game);

    co_await fillMeter(bookSpeed);
    const Te te = OpeningBookManager::playedMove(lines);
    // The book knows nothing of the game's repetitions: where the rule would end the game, the player decides.
    const Repetition::Log* log = game.repetitionLog();
    if (log && Repetition::verdictOfMove(*log, position, side, te) != Repetition::Verdict::goesOn) {
        co_return co_await search(ai, position, game);
    }
    co_return te;
}

RoutineOf<Te> ComputerTurn::search(AIBase& ai, Kyokumen position, const GameTurnSource& game) {
    ai.Think(position, &game, openingBookManager.get());
    for (int progress = 0; progress < AIBase::fullProgress;) {
        co_await nextFrame();
        // Taking the maximum keeps a lower reading from pulling the meter's target back.
        progress = std::max(progress, ai.GetProgressRate());
        UpdateProgressGauge(progress, leastRateShown);
    }
    co_await fillMeter(foundSpeed);
    co_return ai.GetChoice().move;
}

Routine ComputerTurn::fillMeter(float perSecond) {
    while (thinkMeterImage && thinkMeterImage->fill() < 1) {
        // At 4 a second an empty meter fills in about a quarter of a second.
        setMeter(thinkMeterImage->fill() + perSecond * Time::deltaTime);
        co_await nextFrame();
    }
}

void ComputerTurn::UpdateProgressGauge(int progressRate, int minRate) {
    if (!thinkMeterImage) return;
    const float target = static_cast<float>(std::max(progressRate, minRate)) / AIBase::fullProgress;
    setMeter(std::min(target, thinkMeterImage->fill() + searchingSpeed * Time::deltaTime));
}

void ComputerTurn::setMeter(float fill) {
    if (thinkMeterImage) thinkMeterImage->setFill(fill);
}
