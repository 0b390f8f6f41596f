/*
 * Keeps a game's positions twice, in playing order in `line` and as counts by key in `seen`;
 * starting, counting and taking back must change both together. A verdict looks at the count first
 * and walks the line only once the final occurrence is reached.
 */
#include "engine/core/repetition.h"

#include <algorithm>

namespace Repetition {

namespace {

/// Every instance gives the same keys, so a scene's and this one agree.
const ZobristKeys& sharedKeys() {
    static const ZobristKeys keys;
    return keys;
}

}  // namespace

void Log::start(std::uint64_t first) {
    line.assign(1, Position{first, -1, false});
    seen.clear();
    seen[first] = 1;
}

Verdict Log::count(std::uint64_t key, int mover, bool check) {
    // The verdict is taken before the position is added, because `verdictOf` adds the new
    // occurrence itself: three counted so far make four.
    const Verdict verdict = verdictOf(key, mover, check);
    line.push_back({key, mover, check});
    ++seen[key];
    return verdict;
}

Verdict Log::verdictOf(std::uint64_t key, int mover, bool check) const {
    if (!started() || occurrences(key) + 1 < finalOccurrence) return Verdict::goesOn;
    // The moves since the first occurrence, this one included. A side that made none gave no check.
    bool moverChecked = check;
    bool otherChecked = true;
    bool otherMoved = false;
    // Earlier occurrences are certain here, so the search finds one. Its own move led into the
    // repetition and is skipped.
    const auto first = std::ranges::find(line, key, &Position::key);
    for (auto played = first + 1; played != line.end(); ++played) {
        const bool byMover = played->mover == mover;
        (byMover ? moverChecked : otherChecked) &= played->check;
        otherMoved = otherMoved || !byMover;
    }
    otherChecked = otherChecked && otherMoved;
    // Equal flags mean that both sides checked throughout or that neither did.
    if (moverChecked == otherChecked) return Verdict::draw;
    return moverChecked ? Verdict::moverLoses : Verdict::moverWins;
}

void Log::takeBack(std::uint64_t key) {
    if (line.size() < 2 || line.back().key != key) return;
    line.pop_back();
    // A key left with a count of zero would make this log differ from an equal one that never saw
    // the position.
    if (--seen[key] == 0) seen.erase(key);
    if (line.size() == 1) *this = Log();
}

int Log::occurrences(std::uint64_t key) const {
    const auto found = seen.find(key);
    return found == seen.end() ? 0 : found->second;
}

Verdict verdictOfMove(const Log& log, const Kyokumen& before, int mover, const Te& te) {
    if (!log.started()) return Verdict::goesOn;
    Kyokumen after = before;
    after.Move(mover, te);
    return log.verdictOf(keyOf(sharedKeys(), after, mover), mover, after.inCheck(1 - mover));
}

}  // namespace Repetition
