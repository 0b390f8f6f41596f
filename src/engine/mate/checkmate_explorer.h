#pragma once

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

/// The mate searchers' interface, and a full-width search that finds the shortest mate.
///
/// The attacker plays only checks, the defender any legal move, and a defender without one is mated. Ties go to the
/// move generated first. A search plays on the caller's position and leaves it as it was.
class CheckmateExplorer {
public:
    CheckmateExplorer() = default;
    /// With `stopsAtFirstMate`, the full-width search takes the first attack that mates, not the quickest one.
    explicit CheckmateExplorer(bool stopsAtFirstMate) : stopsAtFirstMate(stopsAtFirstMate) {}
    virtual ~CheckmateExplorer() = default;

    /// The ply at which the defender is mated, or 0 when there is no mate within `depthMax` plies. An even bound
    /// searches the odd one below it. `sengo` is to move at ply `depth`: the attacker when that is even.
    /// `countVal` receives the number of equally short mating lines; `onRoot` marks the outermost call.
    virtual int ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int& countVal, int depth, bool onRoot);
    int ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int depth = 0, bool onRoot = true);

    Te GetAttackTe() const { return firstTe; }
    Te GetDefenseTe() const { return secondTe; }
    int GetCheckmateCount() const { return checkmateCount; }

    Te firstTe;              ///< The first move of the last mate found.
    Te secondTe;             ///< The longest defence to it; meaningful from three plies on.
    int checkmateCount = 0;  ///< The `countVal` of the last full-width search.

protected:
    static constexpr int oddBound(int plies) { return plies % 2 == 0 ? plies - 1 : plies; }

private:
    struct Mate {
        int ply = 0;  ///< 0 for no mate.
        int lines = 0;
    };

    Mate attack(int sengo, Kyokumen& k, int depthMax, int depth);
    Mate defend(int sengo, Kyokumen& k, int depthMax, int depth, Te& chosenReply);

    bool stopsAtFirstMate = false;
    Te secondTe_work;
};
