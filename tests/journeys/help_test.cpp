/*
 * Walks through the help scene and checks the moves marked on its small board, the paging of the
 * rules, and the fit of the texts. The squares are read from the driver's description of the
 * screen, and a piece is chosen by its index in the selector.
 */
#include "tests/journeys/journey.h"

namespace {

using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class HelpJourney : public Journey {
protected:
    static constexpr int pieceCount = 14, ruleCount = 11;
    // Positions in the selector, counted from 0, so the dragon is the last of the 14.
    enum Selector { knight = 2, dragon = 13 };

    /// As 76: file, then rank.
    std::vector<int> markedSquares() {
        std::vector<int> marked;
        // `screen` is held for the whole loop because `each` refers into it.
        for (Json screen = look(); Json & each : screen["controls"]) {
            Json& square = each["state"];
            if (each["name"] == "square" && square["goAble"] == true) {
                marked.push_back(square["file"].get<int>() * 10 + square["rank"].get<int>());
            }
        }
        return marked;
    }
};

TEST_F(HelpJourney, EachPieceShowsItsOwnMovesAndNoOthers) {
    reachTitle();
    tap("Help");
    await("Help");
    EXPECT_THAT(text("helpText"), StartsWith("歩 (fu/Pawn)"));
    // The piece stands on 55, so a pawn reaches 54 and a knight 43 and 63. The dragon has 16
    // squares along its lines and 4 diagonal ones, 20 in all.
    EXPECT_THAT(markedSquares(), UnorderedElementsAre(54));
    tap("HelpSelect", dragon);
    EXPECT_THAT(text("helpText"), StartsWith("龍 (ryuu"));
    EXPECT_EQ(markedSquares().size(), 20);
    tap("HelpSelect", knight);
    EXPECT_THAT(markedSquares(), UnorderedElementsAre(43, 63));
    back();
    await("Title");
}

TEST_F(HelpJourney, RulePagesGoRoundAtBothEnds) {
    startScene = "Help";
    await("Help");
    tap("HelpModeChangeButton");
    EXPECT_FALSE(shows("helpText"));
    tap("rulePrevButton");
    EXPECT_EQ(text("pageText"), "11/11");
    tap("ruleNextButton");
    EXPECT_EQ(text("pageText"), "1/11");
}

TEST_F(HelpJourney, EveryPageHasATextThatFitsInEveryLanguage) {
    startScene = "Help";
    const auto expectPage = [this](const std::string& label) {
        const std::string page = state(label)["text"];
        EXPECT_THAT(page, testing::HasSubstr("\n\n")) << language;
        EXPECT_THAT(look()["cut"], IsEmpty()) << page;
    };
    for (const char* each : {"ja", "en", "zh"}) {
        language = each;
        await("Help");
        for (int piece = 0; piece < pieceCount; ++piece) {
            tap("HelpSelect", piece);
            expectPage("helpText");
        }
        tap("HelpModeChangeButton");
        // Eleven steps lead round to the first page again, so each page is checked once.
        for (int rule = 0; rule < ruleCount; ++rule) {
            expectPage("ruleText");
            tap("ruleNextButton");
        }
        // The next language takes effect at a new start.
        quit();
    }
}

}  // namespace
