#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

#include "runtime/component.h"
#include "runtime/frame_share.h"
#include "runtime/steady_clock.h"

namespace {

using Duration = FrameShare::Duration;
using std::chrono::microseconds;
using std::chrono::milliseconds;

/// The pieces of work that one step did.
using Step = std::vector<Duration>;

Duration lengthOf(const Step& step) {
    return std::accumulate(step.begin(), step.end(), Duration{});
}

std::string text(Duration duration) {
    return std::to_string(std::chrono::duration<double, std::milli>(duration).count()) + " ms";
}

/// Does pieces of work of the given lengths in a routine paced by a share, on a clock that only they move, and
/// looks at the share between each two, as the searches do.
class Worker : public Component {
public:
    explicit Worker(Duration share) : share(share) {}

    /// The steps, one a frame, that the work took.
    std::vector<Step> work(std::vector<Duration> pieces) {
        SteadyClock::replacement = [this] { return now; };
        steps.clear();
        for (const RoutineHandle routine = startRoutine(doPieces(std::move(pieces))); routine.running();) {
            steps.emplace_back();
            stepRoutines();
        }
        return steps;
    }

private:
    Routine doPieces(std::vector<Duration> pieces) {
        share.begin();
        steps.emplace_back();  // The first step, which runs at once.
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            now += pieces[index];
            steps.back().push_back(pieces[index]);
            // Work that has ended does not pause.
            if (index + 1 < pieces.size()) co_await share.pauseWhenSpent();
        }
    }

    FrameShare share;
    SteadyClock::TimePoint now{};
    std::vector<Step> steps;
};

std::vector<Duration> repeated(const std::vector<Duration>& pattern, Duration atLeast) {
    std::vector<Duration> pieces;
    for (Duration total{}; total < atLeast;) {
        for (const Duration length : pattern) {
            pieces.push_back(length);
            total += length;
        }
    }
    return pieces;
}

/// The shares that the searches take: the mate searches' and the computer's.
const Duration shares[] = {milliseconds(8), milliseconds(14)};

TEST(FrameShare, NoStepPassesTheLimitWhereThePiecesAreLongAndEachStepIsOtherwiseFull) {
    // Short pieces, pieces longer than a third of the limit, half of it, and more than the limit alone.
    const Duration lengths[] = {microseconds(250),   milliseconds(1),  milliseconds(3),
                                microseconds(5'200), milliseconds(6),  microseconds(7'750),
                                milliseconds(9),     milliseconds(15), milliseconds(20)};
    for (const Duration share : shares) {
        for (const Duration length : lengths) {
            Worker worker(share);
            const std::vector<Step> steps = worker.work(repeated({length}, milliseconds(200)));
            for (std::size_t index = 0; index < steps.size(); ++index) {
                const Step& step = steps[index];
                const std::string where =
                    "step " + std::to_string(index) + " of pieces of " + text(length) + " in a share of " + text(share);
                ASSERT_FALSE(step.empty()) << where;
                // Only a piece that is longer than the limit on its own may carry a step past it.
                if (step.size() > 1) {
                    EXPECT_LE(lengthOf(step), FrameShare::limit) << where;
                }
                // A step ends early only where one more piece would have carried it past the limit.
                if (index + 1 < steps.size()) {
                    EXPECT_TRUE(lengthOf(step) >= share || lengthOf(step) + length >= FrameShare::limit) << where;
                }
            }
        }
    }
}

TEST(FrameShare, NoStepPassesTheLimitOnceALongPieceHasBeenMet) {
    // Long pieces among short ones, each coming back within a step's share, such as the searches meet where one move
    // has many more replies than the others.
    const std::vector<Duration> patterns[] = {
        {microseconds(500), microseconds(500), microseconds(500), microseconds(500), milliseconds(6)},
        {milliseconds(1), milliseconds(8)},
        {microseconds(200), microseconds(200), milliseconds(10), microseconds(200), milliseconds(2)},
        {milliseconds(1), milliseconds(1), milliseconds(1), milliseconds(5), milliseconds(1), milliseconds(12)},
    };
    for (const Duration share : shares) {
        for (const std::vector<Duration>& pattern : patterns) {
            const Duration longest = *std::ranges::max_element(pattern);
            Worker worker(share);
            const std::vector<Step> steps = worker.work(repeated(pattern, milliseconds(300)));
            // The step in which the longest piece first comes cannot know of it.
            const auto met = std::ranges::find_if(
                steps, [&](const Step& step) { return std::ranges::find(step, longest) != step.end(); });
            ASSERT_NE(met, steps.end());
            for (auto step = met + 1; step != steps.end(); ++step) {
                EXPECT_LE(lengthOf(*step), FrameShare::limit)
                    << "step " << step - steps.begin() << " with a longest piece of " << text(longest)
                    << " in a share of " << text(share);
            }
        }
    }
}

TEST(FrameShare, NoStepPassesTheLimitWhereALongPieceComesBackAfterAFewSteps) {
    // A long piece, then short ones that fill one to three steps' shares: as where every few frames the search meets
    // a move with many more replies than the others, or the mate search a node with a full hand of drops.
    const Duration longPieces[] = {milliseconds(3), milliseconds(5),  milliseconds(6),
                                   milliseconds(8), milliseconds(10), milliseconds(12)};
    const Duration shortPiece = microseconds(250);
    for (const Duration share : shares) {
        for (const Duration longPiece : longPieces) {
            for (int sharesBetween = 1; sharesBetween <= 3; ++sharesBetween) {
                std::vector<Duration> pattern{longPiece};
                pattern.resize(1 + sharesBetween * (share / shortPiece), shortPiece);
                Worker worker(share);
                const std::vector<Step> steps = worker.work(repeated(pattern, milliseconds(600)));
                const auto met = std::ranges::find_if(
                    steps, [&](const Step& step) { return std::ranges::find(step, longPiece) != step.end(); });
                ASSERT_NE(met, steps.end());
                for (auto step = met + 1; step != steps.end(); ++step) {
                    EXPECT_LE(lengthOf(*step), FrameShare::limit)
                        << "step " << step - steps.begin() << " with a piece of " << text(longPiece) << " after "
                        << sharesBetween << " shares of " << text(share);
                }
            }
        }
    }
}

TEST(FrameShare, APieceThatTheMachineStretchedSlowsOnlyTheStepsSoonAfterIt) {
    const Duration piece = microseconds(250);
    for (const Duration share : shares) {
        std::vector<Duration> pieces = repeated({piece}, milliseconds(20));
        pieces.push_back(milliseconds(40));
        const std::vector<Duration> after = repeated({piece}, milliseconds(600));
        pieces.insert(pieces.end(), after.begin(), after.end());
        Worker worker(share);
        const std::vector<Step> steps = worker.work(pieces);
        // Some steps after it do less than their share, and then they do their share again.
        const auto stretched = std::ranges::find_if(
            steps, [](const Step& step) { return std::ranges::find(step, milliseconds(40)) != step.end(); });
        ASSERT_NE(stretched, steps.end());
        ASSERT_GT(steps.end() - stretched, 30);
        const auto full = [&](const Step& step) { return lengthOf(step) >= share; };
        EXPECT_FALSE(full(*(stretched + 1))) << text(share);
        const auto again = std::find_if(stretched + 1, steps.end(), full);
        ASSERT_LE(again - stretched, 20) << text(share);
        EXPECT_TRUE(std::all_of(again, steps.end() - 1, full)) << text(share);
    }
}

TEST(FrameShare, AWorkThatFitsInItsShareTakesNoPause) {
    for (const Duration share : shares) {
        Worker worker(share);
        EXPECT_EQ(worker.work(std::vector<Duration>(7, milliseconds(1))).size(), 1U) << text(share);
    }
}

TEST(FrameShare, AWholeShareIsNeverSpent) {
    SteadyClock::replacement = [now = SteadyClock::TimePoint{}]() mutable { return now += std::chrono::seconds(1); };
    FrameShare whole = FrameShare::whole();
    whole.begin();
    for (int look = 0; look < 10; ++look) EXPECT_FALSE(whole.spent()) << look;
}

}  // namespace
