// The driver itself: a touch that a finger on the phone could not make is refused rather than lost.

#include "tests/journeys/journey.h"

namespace {

using testing::HasSubstr;

using Driving = Journey;

TEST_F(Driving, RefusesATouchOrADragThatWouldFallOutsideTheWindow) {
    reachTitle();
    struct Case {
        const char* command;
        bool inside;
    };
    // The window is 450 by 800, and a touch lands on the nearest whole pixel.
    const Case cases[] = {{"touch 0 0", true},
                          {"touch 449 799", true},
                          {"touch 225 799.4", true},
                          {"touch 225 800", false},
                          {"touch 225 799.5", false},
                          {"touch 450 400", false},
                          {"touch -1 400", false},
                          {"touch 225 1000", false},
                          {"drag NormalTaikyoku 0 -30", true},
                          {"drag NormalTaikyoku 0 900", false}};
    for (const auto& [command, inside] : cases) {
        const Json answer = attempt(command);
        EXPECT_EQ(answer["ok"], inside) << command;
        if (!inside) {
            EXPECT_THAT(answer.value("error", ""), HasSubstr("outside the window")) << command;
        }
        EXPECT_EQ(scene(), "Title") << command;
    }
}

}  // namespace
