#include <gmock/gmock.h>

#include <span>
#include <vector>

#include "runtime/component.h"
#include "runtime/frame_share.h"
#include "runtime/steady_clock.h"

using testing::ElementsAreArray;

namespace {

using std::chrono::milliseconds;

/// Does pieces of work of the given lengths, on a clock that only they move, and looks at the share after each.
class Worker : public Component {
public:
    FrameShare share{milliseconds(14), std::chrono::microseconds(15'500)};
    SteadyClock::TimePoint now{};
    /// How many pieces each step did.
    std::vector<int> steps;

    /// Each work ends with the step it ends in.
    std::vector<int> work(std::vector<int> pieces) {
        SteadyClock::replacement = [this] { return now; };
        steps.clear();
        for (const RoutineHandle routine = startRoutine(doPieces(std::move(pieces))); routine.running();) {
            steps.push_back(0);
            stepRoutines();
        }
        return steps;
    }

private:
    Routine doPieces(std::vector<int> pieces) {
        share.begin();
        steps.push_back(0);  // The first step, which runs at once.
        for (const int length : pieces) {
            now += milliseconds(length);
            ++steps.back();
            co_await share.pauseWhenSpent();
        }
    }
};

std::vector<int> ones(int count) {
    return std::vector<int>(count, 1);
}

TEST(FrameShare, AStepEndsWhenItsShareIsUsedUpOrItsLongestPieceWouldCarryItPastTheLimit) {
    Worker worker;
    // 14 ms a step, where each piece is short.
    EXPECT_THAT(worker.work(ones(30)), ElementsAreArray({14, 14, 2}));
    // After a piece of 5 ms, a step ends once 10.5 ms are done, so that another would end it by 15.5; the next step
    // minds 3.75 ms.
    std::vector<int> pieces{1, 1, 5};
    pieces.insert(pieces.end(), 20, 1);
    EXPECT_THAT(worker.work(pieces), ElementsAreArray({7, 12, 4}));
    // A piece of 4 ms: 3 ms, 2.25 and 1.7 are minded in the steps after it, less the more time passes.
    pieces = {4};
    pieces.insert(pieces.end(), 40, 1);
    EXPECT_THAT(worker.work(pieces), ElementsAreArray({9, 13, 14, 5}));
    // One of 8 ms is taken for a wait, and not minded.
    pieces = {8};
    pieces.insert(pieces.end(), 19, 1);
    EXPECT_THAT(worker.work(pieces), ElementsAreArray({7, 13}));
}

TEST(FrameShare, AWorkThatFitsInItsShareTakesNoPause) {
    Worker worker;
    EXPECT_THAT(worker.work(ones(13)), ElementsAreArray({13}));
}

}  // namespace
