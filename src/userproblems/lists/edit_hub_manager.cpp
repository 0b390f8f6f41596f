/*
 * Fills the hub's two short lists, one with the player's own problems and one with the newest
 * posted ones. `onStart` first clears the mode flags of solving, editing and test play, then
 * starts both requests, and each reply is turned into rows by its own method. The own problems are
 * read from the back of their reply and the newest from the front, because the two replies are
 * ordered in opposite ways.
 */
#include "userproblems/lists/edit_hub_manager.h"

#include "runtime/entity.h"
#include "shell/save_data.h"
#include "userproblems/moderation/ban_check.h"

EditHubManager::EditHubManager()
    : ProblemScreen(SceneName::EditHub, "TitleButton", SceneName::Title),
      postItemList(*this, "postItemList", requestOwnProblems, [this](const auto& reply) { showOwn(reply); }),
      newProblemItemList(*this, "newProblemItemList", std::bind_front(requestNewestProblems, 0),
                         [this](const auto& reply) { showNewest(reply.userProblemList); }) {}

void EditHubManager::onWake() {
    entity().add<NGUserButton>(banNotice);
    entity().add<NGUserButton2>(composing);
    entity().add<GetUserProblemNGUser>();
}

void EditHubManager::onStart() {
    ProblemScreen::onStart();
    SolvingHandover::UPMode = EditorHandover::EditMode = TestPlayHandover::EditTestMode = false;
    startLoading(postItemList);
    startLoading(newProblemItemList);
}

void EditHubManager::showOwn(const QB::UserProblemJson& reply) {
    const Problems& problems = reply.userProblemList;
    // Of eight problems, those at indices 7 down to 3 become rows.
    for (auto problem = problems.rbegin(); problem != problems.rend() && postItemList.size() < ListMax; ++problem) {
        const Action edit = [data = *problem] { ItemEdit(data); };
        // A draft cannot be solved yet, so its whole row leads to the editor.
        const bool draft = problem->active == QB::UserProblemDto::unfinished;
        postItemList.add(*problem, draft ? edit : solving(*problem)).offerEdit(edit);
    }
    // Counts the goods over the whole reply, not just over the rows shown.
    goodIcon.count(reply);
}

void EditHubManager::showNewest(const Problems& problems) {
    if (problems.empty()) return;
    // `TitleNewMark` compares against this id, so its mark stays hidden until a newer problem
    // appears. An empty reply leaves the old id in place.
    SaveData::NewUserPostID = problems.front().id;
    problemList = problems;
    for (const QB::UserProblemDto& problem : problems) {
        if (newProblemItemList.size() == ListMax) break;
        PostItem& row = newProblemItemList.add(problem, solving(problem));
        row.offerPosterPage([problem] { OtherPush(problem); });
        row.offerReport(ngUserDialog);
    }
}
