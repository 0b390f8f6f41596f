/*
 * Lists one poster's problems with the totals above them. onStart writes the name from the
 * selected problem at once, then starts the load. The reply goes to showPosts, which builds the
 * rows and replaces the zeros in the summary.
 */
#include "userproblems/lists/other_page_manager.h"

OtherPageManager::OtherPageManager()
    : ProblemScreen(SceneName::OtherPage, "BackButton", SceneName::EditHub),
      postItemList(
          *this, "postItemList",
          [](auto success, auto failure) {
              QB::UserProblemManager::GetUserProblemListMatchGenerateID(selectUserProblem.generate_id, success,
                                                                        failure);
          },
          [this](const auto& reply) { showPosts(reply); }) {}

void OtherPageManager::onStart() {
    ProblemScreen::onStart();
    summary.userNameText.text = selectUserProblem.user_name;
    startLoading(postItemList);
}

void OtherPageManager::showPosts(const QB::UserProblemJson& reply) {
    const Problems& problems = reply.userProblemList;
    // A reversed copy, so the last problem of the reply becomes the top row. The reply itself is
    // const and keeps its order.
    Problems published(problems.rbegin(), problems.rend());
    std::erase_if(published, [](const auto& problem) { return problem.active != QB::UserProblemDto::published; });
    for (const QB::UserProblemDto& problem : published) postItemList.add(problem, solving(problem));
    // The goods are added up from the published rows only when the reply carries no total of its
    // own.
    summary.write(postCount(reply), goodTotal(reply, published));
}
