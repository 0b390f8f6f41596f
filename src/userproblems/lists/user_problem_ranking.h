#pragma once

#include "userproblems/lists/problem_screen.h"
#include "userproblems/lists/rows/post_item.h"

class UserProblemRankingItem : public PostItem {
public:
    UserProblemRankingItem(Bindable& owner, int place, QB::UserProblemDto problem, Action push);

    Property<int> rank;

private:
    Label rankText{*this, "rankText"};
};

/// The problems with the most goods in a period. Those with as many share a rank.
class UserProblemRanking : public ProblemScreen {
public:
    /// As the server numbers them.
    enum RankingType { All, Week, Day };

    UserProblemRanking();

    void TypeChange(RankingType period);

protected:
    void onStart() override;

private:
    void hideButtonOfPeriod();
    void showRanking(const Problems& problems);

    RankingType type = Day;
    FetchedList<UserProblemRankingItem> userProblemRankingItemList;
    /// By `RankingType`.
    List<Button> changeButtonList{*this, "changeButtonList"};
    /// The ranking is everybody's, so a report hides the poster only from the other lists.
    NgUserDialog ngUserDialog{*this, [] {}};
};
