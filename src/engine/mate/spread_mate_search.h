#pragma once

#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "runtime/frame_share.h"

/// A mate search that can be spread over calls, so that a caller can share it out over frames, and what it found.
/// Where its steps fall decides nothing: searched within a share that is never spent, it is the same search made in
/// one go.
class SpreadMateSearch {
public:
    enum Verdict : char {
        Mate,     ///< `line` holds it.
        TooHard,  ///< A search ran out of budget undecided, where that matters to the verdict.
        NoMate,
    };

    /// A frame's share of the work: enough to be done soon, and little enough to leave the frame its time.
    static constexpr std::chrono::milliseconds frameShare{8};

    SpreadMateSearch() = default;
    SpreadMateSearch(const SpreadMateSearch&) = delete;
    SpreadMateSearch& operator=(const SpreadMateSearch&) = delete;
    virtual ~SpreadMateSearch() = default;

    /// Starts on a copy of `position`, with `attacker` to move, for a mate within `depthMax` plies.
    virtual void start(const Kyokumen& position, int attacker, int depthMax) = 0;
    /// Searches on until the verdict is in or `share` is spent, and answers whether the verdict is in.
    virtual bool resume(FrameShare& share) = 0;
    /// A frame's step, paced by the search's own share, which minds the pieces of work of the steps before.
    bool step() {
        pacer.begin();
        return resume(pacer);
    }
    /// The rest of the search in one go.
    void finishNow() {
        FrameShare whole = FrameShare::whole();
        resume(whole);
    }

    /// Meaningful once `resume` has answered true.
    Verdict verdict() const { return verdict_; }
    /// The mate, attack and defence in turn, each move with what it takes; empty unless the verdict is `Mate`.
    const std::vector<Te>& line() const { return line_; }

protected:
    void conclude(Verdict verdict, std::vector<Te> line = {}) {
        verdict_ = verdict;
        line_ = std::move(line);
    }

private:
    FrameShare pacer{frameShare};
    Verdict verdict_ = NoMate;
    std::vector<Te> line_;
};
