/*
 * Checks three text helpers of the problem lists and comments with plain values, without a world
 * or a server.
 */
#include <gtest/gtest.h>

#include "userproblems/comments/comment_text.h"
#include "userproblems/lists/new_user_problem_manager.h"

namespace {

// Tags compare whole and by case, so x finds neither X nor xy. An empty search finds everything,
// and a tag searched twice is not satisfied by one occurrence under AND.
TEST(TagSearch, NeedsAllTagsOrOne) {
    const struct {
        const char *tag, *search;
        bool all, any;
    } cases[]{
        {"x/y/z", "x/y", true, true}, {"x", "x/y", false, true}, {"", "x", false, false},
        {"X/xy", "x", false, false},  {"x", "x/x", false, true}, {"", "", true, true},
    };
    for (const auto& [tag, search, all, any] : cases) {
        EXPECT_EQ(NewUserProblemManager::matches(tag, search, NewUserProblemManager::AND), all) << tag << ' ' << search;
        EXPECT_EQ(NewUserProblemManager::matches(tag, search, NewUserProblemManager::OR), any) << tag << ' ' << search;
    }
}

TEST(CommentText, AnUnreadableTimeStaysAsItCame) {
    EXPECT_EQ(CommentText::shortTime("2026-01-05T09:07:30.5"), "2026/01/05 09:07");
    for (const char* odd : {"", "yesterday", "2026-01T09:00", "2026-01-05T09"}) {
        EXPECT_EQ(CommentText::shortTime(odd), odd);
    }
}

// 𠮷 takes two UTF-16 units, so it is dropped whole rather than halved. Short texts get the dots
// too.
TEST(CommentText, APreviewNeverEndsInsideACharacter) {
    EXPECT_EQ(CommentText::preview("好手"), "好手……");
    EXPECT_EQ(CommentText::preview("abcd𠮷e"), "abcd……");
}

}  // namespace
