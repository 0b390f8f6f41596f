/*
 * Shows the ranking of one period at a time and lets the player switch between periods. TypeChange
 * stores the period, updates the buttons and loads again; the request reads the stored type, and
 * showRanking numbers the reply. The ranks are worked out here from neighbouring good counts, so
 * they rely on the reply being in ranking order.
 */
#include "userproblems/lists/user_problem_ranking.h"

#include "server/ranking/standings.h"

UserProblemRankingItem::UserProblemRankingItem(Bindable& owner, int place, QB::UserProblemDto problem, Action push)
    : PostItem(owner, std::move(problem), std::move(push)), rank(*this, "rank", place) {
    rankText.text = ordinal(place);
}

UserProblemRanking::UserProblemRanking()
    : ProblemScreen(SceneName::UserProblemRanking, "EditHubButton", SceneName::EditHub),
      userProblemRankingItemList(
          *this, "userProblemRankingItemList",
          [this](auto success, auto failure) {
              QB::UserProblemManager::GetGoodRankingListType(type, success, failure);
          },
          [this](const auto& reply) { showRanking(reply.userProblemList); }) {
    // The buttons must be added in the order of the enum, because hideButtonOfPeriod uses the
    // period as the index: All is 0, Week 1 and Day 2.
    for (const RankingType period : {All, Week, Day}) {
        changeButtonList.add("TypeChange", [this, period] { TypeChange(period); });
    }
    hideButtonOfPeriod();
}

void UserProblemRanking::onStart() {
    ProblemScreen::onStart();
    startLoading(userProblemRankingItemList);
}

void UserProblemRanking::TypeChange(RankingType period) {
    // Has to be set before the load, whose request reads it.
    type = period;
    hideButtonOfPeriod();
    userProblemRankingItemList.load();
}

void UserProblemRanking::hideButtonOfPeriod() {
    // The period on display has no button, so only the other two can be chosen.
    for (const RankingType period : {All, Week, Day}) changeButtonList[period].setVisible(period != type);
}

void UserProblemRanking::showRanking(const Problems& problems) {
    int rank = 1;
    for (int index = 0; index < std::ssize(problems) && index < rowsPerReply; ++index) {
        const QB::UserProblemDto& problem = problems[index];
        // Equal counts keep the rank, and the next lower count takes its position in the list.
        // Goods of 9, 7, 7 and 4 give the ranks 1, 2, 2 and 4.
        if (index > 0 && problem.good_count != problems[index - 1].good_count) rank = index + 1;
        userProblemRankingItemList.add(rank, problem, solving(problem)).offerReport(ngUserDialog);
    }
}
