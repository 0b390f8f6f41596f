#include "engine/ai/ai_base.h"

#include <algorithm>
#include <cmath>

void AIBase::Init(int aiLevel, int turn) {
    this->turn = turn;
    this->aiLevel = aiLevel;
    Configure(aiLevel);
}

void AIBase::Think(const Kyokumen& position, const GameTurnSource* game, const OpeningBookManager* book) {
    // A search that the screen gave up on must not go on playing in the new position.
    stopRoutines();
    kyokumen = position.Clone();
    gameOfThought = game;
    bookOfThought = book;
    progressRate = 0;
    chosen = {};
    startRoutine(chooseAndKeep());
}

Choice AIBase::thinkNow(const Kyokumen& position, const GameTurnSource* game, const OpeningBookManager* book) {
    Think(position, game, book);
    while (stepRoutines()) {
    }
    return chosen;
}

Routine AIBase::chooseAndKeep() {
    const Choice choice = co_await DetermineMove();
    chosen = choice;
    progressRate = fullProgress;
}

int AIBase::GetProgressRate() const {
    return std::min(progressRate, fullProgress);
}

void AIBase::SetProgressRate(int p, int q) {
    progressRate = static_cast<int>(std::ceil(static_cast<float>(fullProgress * p) / static_cast<float>(q)));
    // With more than a hundred steps, rounding up would report the end before the last one.
    if (p < q) progressRate = std::min(progressRate, fullProgress - 1);
}

void AIBase::SetProgressRate(float rate) {
    progressRate = static_cast<int>(std::ceil(fullProgress * rate));
}

Repetition::Verdict AIBase::repetitionVerdict(const Kyokumen& position, const Te& te) const {
    const Repetition::Log* log = gameOfThought ? gameOfThought->repetitionLog() : nullptr;
    return log ? Repetition::verdictOfMove(*log, position, turn, te) : Repetition::Verdict::goesOn;
}
