/*
 * Fetches the newest problems page by page and filters the page in hand by tags without a new
 * request. A page change stores nowPage first and then runs ListUpdate, whose load reads nowPage
 * when it asks the server. The reply reaches showPage, which fills page_, and showMatching builds
 * the rows from page_. Because a search works on page_ alone, it finds nothing that lies on
 * another page.
 */
#include "userproblems/lists/new_user_problem_manager.h"

#include <algorithm>

#include "runtime/run_modes.h"
#include "runtime/text_fields.h"
#include "shell/handover.h"
#include "shell/language.h"
#include "userproblems/lists/comment_bubbles.h"
#include "userproblems/lists/edit_hub_manager.h"
#include "userproblems/tags/tag_text.h"

namespace {

/// By `SaerchMode`.
constexpr std::array<LocalizedText, 2> saerchText{
    {{"完全\n一致", "Perfect\nmatching", "完全\n匹配"}, {"部分\n一致", "Partial\nmatching", "广泛\n匹配"}}};

}  // namespace

// Counts the search words found among the tags. With tags a, b and a search for a, c there is one
// hit of two words: OR accepts it, AND does not. The bound on the number of tags only comes into
// play when a search repeats a word, since distinct words that are all found cannot outnumber the
// tags.
bool NewUserProblemManager::matches(std::string_view tag, std::string_view search, SaerchMode mode) {
    if (search.empty()) return true;
    const auto tags = TextFields::split(tag, TagText::separator);
    const auto words = TextFields::split(search, TagText::separator);
    const auto hits =
        std::ranges::count_if(words, [&](const auto& word) { return std::ranges::count(tags, word) > 0; });
    return mode == OR ? hits > 0 : hits == std::ssize(words) && hits <= std::ssize(tags);
}

NewUserProblemManager::NewUserProblemManager()
    : ProblemScreen(SceneName::NewUserProblem, "EditHubButton", SceneName::EditHub),
      userProblemItemList(
          *this, "userProblemItemList",
          [this](auto success, auto failure) { requestNewestProblems(nowPage, success, failure); },
          [this](const auto& reply) { showPage(reply.userProblemList); }),
      myPage(*this, "MyPageScane", EditHubManager::MyPageScane) {
    tagChooser.onHidden += [this] { TagSearchList(); };
}

void NewUserProblemManager::onStart() {
    ProblemScreen::onStart();
    debugObj.setVisible(RunModes::debug);
    ProblemHandover::TumeshogiMode = SolvingHandover::UPMode = false;
    startLoading(userProblemItemList);
    writeSaerchMode();
}

// Drops the old page before asking for the new one, and keeps the next button hidden until a reply
// shows that it is wanted. The number shown counts from one, so nowPage 0 reads 1.
void NewUserProblemManager::ListUpdate() {
    page_.clear();
    nextButton.hide();
    pager.setVisible(nowPage > 0);
    pageText.text = std::to_string(nowPage + 1);
    previous.enabled = nowPage > 0;
    userProblemItemList.load();
}

void NewUserProblemManager::turnTo(int page) {
    // Must come before ListUpdate, which reads nowPage for both the pager and the request.
    nowPage = page;
    ListUpdate();
}

void NewUserProblemManager::ProvProblem() {
    if (nowPage > 0) turnTo(nowPage - 1);
}

void NewUserProblemManager::showPage(const Problems& problems) {
    if (problems.empty()) {
        previous.enabled = --nowPage > 0;
        return;
    }
    page_.clear();
    // Each entry starts with a fresh, empty set of previewed comments.
    for (int index = 0; index < std::ssize(problems) && index < rowsPerReply; ++index)
        page_.push_back({problems[index]});
    showMatching("");
    // Only a full page suggests that another follows; a shorter one is the last.
    nextButton.setVisible(std::ssize(problems) == ListMax);
    // The routine of the page before is stopped first, so that two never float comments over the
    // same list.
    corComment.stop();
    corComment = startRoutine(floatComments(&userProblemItemList));
}

void NewUserProblemManager::showMatching(std::string_view search) {
    userProblemItemList.clear();
    for (const auto& [problem, previewed] : page_) {
        if (!matches(problem.tag, search, saerchMode)) continue;
        // The row gets the entry's own set by shared pointer, so what it marks as previewed
        // outlives the row.
        userProblemItemList.add(problem, solving(problem), previewed).offerReport(ngUserDialog);
    }
    userProblemItemList.scrollToTop();
}

void NewUserProblemManager::TagSearchList() {
    showMatching(targetTagText.text.get());
    if (!targetTagText.text->empty()) nextButton.hide();
}

// Leaves the rows as they are and changes only the label; the new mode takes effect when
// showMatching runs again.
void NewUserProblemManager::ChangeSaerchMode() {
    saerchMode = saerchMode == AND ? OR : AND;
    writeSaerchMode();
}

void NewUserProblemManager::writeSaerchMode() {
    saerchModeText.text = saerchText[saerchMode].str();
}

void NewUserProblemManager::DebugUserProblemGame() const {
    QB::UserProblemDto problem;
    problem.id = 14;
    problem.te = 1;
    problem.board_data =
        "0,0,0,0,0,0,0,0,0,0,18,4,4,4,4,2,0,1,_64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,23,64,_"
        "64,0,0,0,0,0,0,0,0,23,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_"
        "64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,24,0,0,0,0,64,_"
        "64,64,64,64,64,64,64,64,64,64,64,_";
    ItemPush(problem);
}
