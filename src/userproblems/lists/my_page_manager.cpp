/*
 * Runs the player's page from one local copy of their problems. The reply is reversed into
 * `userProblemList`, and `buildPage` makes the rows of the current page from it; deleting and
 * commenting change the copy first, so the page is right without another fetch. A tap on a row
 * stores the selection that editing, playing and deleting use. The name field is written back from
 * the saved name whenever a change is refused or answered.
 */
#include "userproblems/lists/my_page_manager.h"

#include "server/ranking/ranking_counters.h"
#include "shell/save_data.h"
#include "shell/save_then_confirm.h"
#include "userproblems/handover.h"

MyPageManager::MyPageManager()
    : ProblemScreen(SceneName::MyPage, "BackButton", SceneName::EditHub),
      postItemList(*this, "postItemList", requestOwnProblems, [this](const auto& reply) { showPosts(reply); }) {
    commentDialog.onSent += [this] { countOwnComment(); };
    userNameInput.onChange += [this](const std::string& name) { rename.enabled = InputNameDialog::NameAllowed(name); };
}

void MyPageManager::onStart() {
    ProblemScreen::onStart();
    writeName();
    challengeCountText.text = std::to_string(SaveData::UserProblemAnswerCount);
    startLoading(postItemList);
}

void MyPageManager::showPosts(const QB::UserProblemJson& reply) {
    const Problems& problems = reply.userProblemList;
    userProblemList.assign(problems.rbegin(), problems.rend());
    buildPage();

    const int goods = goodTotal(reply, problems);
    const int gain = goods - std::max(0, SaveData::MyPageGoodCount.get());
    summary.write(postCount(reply), goods);
    goodAddObj.setVisible(gain > 0);
    // The stored total only rises. With 9 stored and 12 now, the page shows +3 and stores 12; if
    // the total then falls to 10, 12 stays stored, and a later 13 shows +1.
    if (gain <= 0) return;
    goodAddText.text = "+" + std::to_string(gain);
    SaveData::MyPageGoodCount = goods;
}

void MyPageManager::buildPage() {
    const int count = static_cast<int>(userProblemList.size());
    // Page 1 covers indices 100 to 199. With 250 problems the next button shows there, as 250 >
    // 200, and is hidden on page 2, where `end` is 300.
    const int end = (nowPage + 1) * ListMax;
    postItemList.clear();
    for (int index = end - ListMax; index < std::min(end, count); ++index) {
        const QB::UserProblemDto& problem = userProblemList[index];
        // The callback holds its own copy of the problem, because erasing from the list moves its
        // elements.
        postItemList.add(
            problem, [this, problem] { ItemSelectProblem(problem); }, commentDialog);
    }
    nextButton.setVisible(count > end);
}

void MyPageManager::NextProblem() {
    ++nowPage;
    buildPage();
    postItemList.scrollToTop();
}

void MyPageManager::countOwnComment() {
    const int id = SolvingHandover::selectUserProblem.id;
    // Both copies are updated: the rows for what is on screen, the list because a later
    // `buildPage` makes new rows from it.
    for (QB::UserProblemDto& problem : userProblemList) problem.comment_count += problem.id == id ? 1 : 0;
    for (const auto& row : postItemList) {
        if (row->data.id == id) row->countOwnComment();
    }
}

void MyPageManager::ItemSelectProblem(const QB::UserProblemDto& data) {
    nowSelectProblem = data;
    selectedTitle.text = data.title;
    play.enabled = data.active != QB::UserProblemDto::unfinished;
    problemCover.setVisible(!play.enabled);
    selectDialog.show();
}

void MyPageManager::EditScane() const {
    // The check matters because the editor takes an empty optional as a new problem.
    if (nowSelectProblem) EditorHandover::open(nowSelectProblem, SceneName::MyPage);
}

void MyPageManager::GamePlayScane() const {
    if (nowSelectProblem) ItemPush(*nowSelectProblem);
}

void MyPageManager::askToDelete() {
    selectDialog.hide();
    deleteTitle.text = selectedTitle.text.get();
    deleteDialog.show();
}

void MyPageManager::ProblemDelete() {
    deleteDialog.hide();
    if (!nowSelectProblem) return;
    // Taking the selection away makes a second press return at the check above.
    const int id = std::exchange(nowSelectProblem, std::nullopt)->id;
    std::erase_if(userProblemList, [id](const auto& problem) { return problem.id == id; });
    buildPage();
    // The row is already gone when the server is asked. On failure the list is marked as failed,
    // so that `Reload` fetches the server's state again.
    QB::UserProblemManager::UpDateUserProblemChangeActive(id, {}, guarded([this] { postItemList.fail(); }));
}

void MyPageManager::writeName() {
    userNameInput.text = RankingCounters::RankingUserName.get();
    summary.userNameText.text = userNameInput.text;
    rename.enabled = InputNameDialog::NameAllowed(userNameInput.text.get());
}

void MyPageManager::ChangeUserName() {
    if (!InputNameDialog::NameAllowed(userNameInput.text.get())) return;
    // A name that fails to reach the server is taken back, and shown so.
    const auto done = guarded([this](auto&&...) {
        loding_name.hide();
        writeName();
    });
    // A refused request sends no answer to wait for, so the saved name is shown at once and the
    // overlay stays hidden.
    if (!RankingCounters::rename(userNameInput.text, {.success = done, .failure = done})) return writeName();
    writeName();
    loding_name.show();
}

void MyPageManager::UnlockNGList() {
    SaveData::NGUserListDelete();
    SaveData::NGCommentListDelete();
    saveThenConfirm([this] { unlockDialog.hide(); });
}
