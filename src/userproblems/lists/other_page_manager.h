/*
 * Declares a screen that takes its poster from the handover it inherits, so selectUserProblem has
 * to be set before the screen starts.
 */
#pragma once

#include "userproblems/handover.h"
#include "userproblems/lists/poster_summary.h"
#include "userproblems/lists/problem_screen.h"
#include "userproblems/lists/rows/post_item.h"

/// The published problems of whoever posted `selectUserProblem`.
class OtherPageManager : public ProblemScreen, public OtherPageHandover {
public:
    OtherPageManager();

protected:
    void onStart() override;

private:
    void showPosts(const QB::UserProblemJson& reply);

    PosterSummary summary{*this};
    FetchedList<OtherPostItem> postItemList;
};
