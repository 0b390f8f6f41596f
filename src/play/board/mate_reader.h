#pragma once

#include <string>
#include <vector>

#include "engine/mate/pns_solver.h"

/// A way to mate, attack and defence in turn. Both lists are empty when there is none.
struct MateLine {
    std::vector<Te> moves;
    /// The moves in Japanese notation, "▲" before those of side 0 and "△" before those of side 1.
    std::vector<std::string> texts;
};

/// Reads a mate out move by move.
class MateReader {
public:
    /// Whether the solver can prove any mate within `depthMax` plies.
    bool canMate(Kyokumen position, int attacker, int depthMax);
    /// The first mate that the solver proves within `depthMax` plies, which need not be the shortest.
    MateLine GetCheckmate(Kyokumen position, int attacker, int depthMax);
    /// The shortest mate that it can prove.
    MateLine shortestMate(Kyokumen position, int attacker, int depthMax);

private:
    PNSSolver checkmateExplorer;
};
