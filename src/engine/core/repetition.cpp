#include "engine/core/repetition.h"

namespace Repetition {

Verdict verdictOfMove(const Log& log, const Kyokumen& before, int mover, const Te& te) {
    // Every instance gives the same keys, so the scene's and this one agree.
    static const ZobristKeys keys;
    if (log.empty()) return Verdict::goesOn;
    Kyokumen after = before;
    after.Move(mover, te);
    const auto seen = log.find(keyOf(keys, after, mover));
    return verdictOf((seen == log.end() ? 0 : seen->second) + 1, after.inCheck(1 - mover));
}

}  // namespace Repetition
