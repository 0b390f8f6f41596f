/*
 * Carries the behaviour that the problem lists have in common and the requests and totals they
 * share. A derived screen calls the base onStart and then startLoading, which ties the list to the
 * error dialog and to Reload. A tap on a row ends in ItemPush, which passes the record on together
 * with the screen's own scene.
 */
#include "userproblems/lists/problem_screen.h"

#include <algorithm>
#include <limits>

#include "platform/utility.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "userproblems/handover.h"
#include "util/escape_manager.h"

ProblemScreen::ProblemScreen(SceneName scene, std::string backName, SceneName parent)
    : scene_(scene), back(*this, std::move(backName), [parent] { SceneChanger::SceneChangeStart(parent); }) {}

void ProblemScreen::onStart() {
    // The back key runs the button's own click, so both leave by the same way.
    EscapeManager::add(*this, [this] { back.onClick(); });
}

void ProblemScreen::ItemPush(const QB::UserProblemDto& data) const {
    SolvingHandover::open(data, scene_);
}

void ProblemScreen::Reload() {
    // Hidden before the loads start again, so that a new failure can show the dialog without its
    // being closed straight after.
    errorDialog.hide();
    onReload();
}

void requestOwnProblems(ProblemsCallback success, Action failure) {
    QB::UserProblemManager::GetUserProblemListMatchGenerateID(Utility::GenerateId(), std::move(success),
                                                              std::move(failure));
}

void requestNewestProblems(int page, ProblemsCallback success, Action failure) {
    // The hidden posters are read at each request, so one added since the last load is left out of
    // the next.
    QB::UserProblemManager::GetUserProblemListRemoveNG(page, SaveData::NGUserListString(), std::move(success),
                                                       std::move(failure));
}

std::size_t postCount(const QB::UserProblemJson& reply) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    return reply.post_count ? static_cast<std::size_t>(std::max(0, *reply.post_count)) : reply.userProblemList.size();
}

int goodTotal(const QB::UserProblemJson& reply, const Problems& counted) {
    return reply.good_total ? std::max(0, *reply.good_total) : totalGoods(counted);
}

int totalGoods(const Problems& problems) {
    // Summed in 64 bits and clamped at the end: two problems with 2000000000 goods each give
    // 2147483647 rather than an overflow, and a negative sum gives 0.
    std::int64_t total = 0;
    for (const QB::UserProblemDto& problem : problems) total += problem.good_count;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}
