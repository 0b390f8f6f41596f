/*
 * Opens the scenes of the posted problems from other screens and shows a mark for a new problem
 * and a badge for new goods. Both compare a server reply with a figure in `SaveData` that they
 * only read: the hub stores the newest id, and the player's page stores the total of goods.
 */
#include "userproblems/lists/entry.h"

#include "runtime/world.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "userproblems/handover.h"
#include "userproblems/moderation/ban_check.h"

void OpenUsrePostScane::EditScane() {
    EditorHandover::open(std::nullopt, SceneName::EditHub);
}

void OpenUsrePostScane::EditHubScane() {
    SceneChanger::SceneChangeStart(SceneName::EditHub);
}

void OpenUsrePostScane::NewUserProblemScane() {
    SceneChanger::SceneChangeStart(SceneName::NewUserProblem);
}

void TitleNewMark::onStart() {
    QB::UserProblemManager::GetUserProblemList(guarded([this](const QB::UserProblemJson& reply) {
        const Problems& newest = reply.userProblemList;
        newMark.setVisible(!newest.empty() && newest.front().id != SaveData::NewUserPostID);
    }));
}

void GoodBadge::count(const QB::UserProblemJson& ownProblems) {
    const int total = goodTotal(ownProblems, ownProblems.userProblemList);
    // A negative stored figure counts as none seen.
    const int seen = std::max(0, SaveData::MyPageGoodCount.get());
    goodIconText.text = std::to_string(total - seen);
    // With 12 goods and 9 seen the badge shows 3. If the total has dropped below the figure seen,
    // the text is negative but the panel stays hidden.
    setVisible(total > seen);
}

void MyPageIcon::onStart() {
    requestOwnProblems(guarded([this](const QB::UserProblemJson& reply) { goodIcon.count(reply); }));
}

void addTitlePostedProblems() {
    World::add<OpenUsrePostScane>();
    World::add<TitleNewMark>();
    World::add<MyPageIcon>();
    World::add<GetUserProblemNGUser>();
}
