/*
 * Runs the ranking screen: uploads the player's figures, then fetches and shows one list at a
 * time. A change of tab, page or type goes through GenerateItem, which clears the old list, raises
 * listSerial and sends the request for the current page and tab. List replies come back through
 * forThisList, which drops those of an earlier serial, and end in showList, showNotice or
 * showFailure. RelodeListData just sets a flag that onUpdate turns into a GenerateItem call.
 * onWake has to run before Open, since showTitle uses the title made there.
 */
#include "server/ranking/ranking_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <concepts>
#include <utility>

#include "platform/utility.h"
#include "runtime/application.h"
#include "runtime/entity.h"
#include "server/wire/own_storage.h"
#include "shell/localization.h"
#include "shell/localized_components.h"
#include "shell/save_data.h"
#include "shell/save_then_confirm.h"

using Quill::WebService::RankingService;
using TimeAttack = Quill::WebService::Ranking;

namespace {

constexpr int stageTitleKey = 264;
constexpr int timeAttackTitleKey = 69;
constexpr float slideSeconds = 0.2f;

constexpr const char* ownUnit = "勝";
constexpr LocalizedText stageUnit{"ステージ", "stage", "关卡"};
constexpr LocalizedText winUnit{"勝", "Wins", "勝"};
constexpr LocalizedText loading{"読み込み中…", "Loading…", "加载中…"};
constexpr LocalizedText failed{"通信できませんでした", "Could not reach the server", "无法连接服务器"};
constexpr LocalizedText nobody{"まだ記録がありません", "No scores yet", "暂无记录"};

/// What one tab ranks by on each page.
struct Tab {
    int stageListType;
    int QB::Ranking::*stageColumn;
    const Saved<int>& ownStage;
    Wire::Number TimeAttack::Status::*timeAttackColumn;
    const Saved<int>& ownBest;
};

// The rows stand in the order of DayType, whose value is the index: Week is 1 and gives the row
// that ranks by `three`. The array is static, so a callback may hold a reference to a row long
// after the request was sent. The own figures are references too, read when a list arrives.
const Tab& tabOf(RankingManager::DayType dayType) {
    static const std::array tabs{
        Tab{2, &QB::Ranking::five, RankingCounters::RankingDaily, &TimeAttack::Status::daily,
            RankingCounters::RankingDaily2},
        Tab{1, &QB::Ranking::three, RankingCounters::RankingWeek, &TimeAttack::Status::score,
            RankingCounters::RankingWeek2},
        Tab{0, &QB::Ranking::one, RankingCounters::RankingTotal, &TimeAttack::Status::total, SaveData::RandomBestScore},
    };
    return tabs.at(static_cast<int>(dayType));
}

std::string upperCase(std::string text) {
    // The parameter is unsigned because std::toupper is undefined for negative values other than
    // EOF, which a plain char can yield for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

template <class Callback>
auto RankingManager::forThisList(Callback callback) {
    // The serial is taken at wrapping, so wrap after clearLists has raised it. A reply wrapped at
    // serial 7 is dropped if another tab has made it 8 meanwhile. The requires clause lets the
    // wrapper accept just the arguments that the callback itself accepts.
    return guarded([ this, serial = listSerial, callback ](
        const auto&... arguments) requires std::invocable<const Callback&, decltype(arguments)...> {
        if (serial == listSerial && isOpen()) callback(arguments...);
    });
}

RankingManager::RankingManager()
    : stagePage(screen, "stagePage", stageUnit, [this](DayType tab) { chooseTab(tab); }),
      timeAttackPage(screen, "timeAttackPage", winUnit, [this](DayType tab) { chooseTab(tab); }) {}

void RankingManager::onWake() {
    title = &entity().add<LocalizationVGUICustom>(titleText, stageTitleKey);
}

void RankingManager::onUpdate() {
    if (!isOpen()) return;
    // The flag is lowered as it is read, so several reload calls within one frame lead to a single
    // request.
    if (std::exchange(generateFlg, false)) GenerateItem(dayType);
    registerName.enabled = !registerInputField.text->empty();
    setName.enabled = !inputField.text->empty();
}

// Opening and closing

void RankingManager::Open() {
    page = StageProgressPage;
    // Drops a reload asked for while the screen was closed, when onUpdate leaves the flag
    // standing.
    generateFlg = false;
    showTitle();
    placePages();
    clearLists();
    nowLoadingText.hide();
    screen.show();
    if (RankingUserName.get().empty()) {
        registerNameDialog.show();
    } else {
        startUp();
    }
}

void RankingManager::Close() {
    registerNameDialog.hide();
    screen.hide();
}

void RankingManager::startUp() {
    clearLists();
    showNotice(loading);
    // Tied to the list in view now: if the player picks another tab during the upload, a failure
    // does not cover that tab's list. The success callback is only guarded, so whichever list is
    // current by then is fetched again.
    const auto refused = forThisList([this](const Wire::Failure& failure) { showFailure(failure); });
    const auto uploadStages = [this, refused](Quill::JsonOperation*) {
        // The last three figures fill `one`, `three` and `five`, hence Total, Week, Daily: the
        // same pairing as in tabOf.
        QB::RankingServerManager::InsertRankingList(
            Utility::GenerateId(), Application::systemLanguage(), RankingUserName.get(), RankingTotal, RankingWeek,
            RankingDaily, guarded([this](const QB::RankingJson&) { RelodeListData(); }), refused);
    };
    InsertRanking({.finally = guarded(uploadStages)});
}

// The name

void RankingManager::NameRegistration() {
    if (registerInputField.text->empty()) return;
    // Uploaded only once the file holds it, as a rename is: else the rankings would show a name that the device lost.
    changeThenConfirm([this] { RankingUserName = registerInputField.text.get(); },
                      [this] {
                          registerNameDialog.hide();
                          startUp();
                      });
}

void RankingManager::NameChangeWindowOpen() {
    inputField.text = RankingUserName.get();
    renameDialog.show();
}

void RankingManager::NameSetButton() {
    const std::string name = inputField.text;
    if (name.empty()) return;
    renameDialog.hide();
    showNotice(loading);
    const bool sent =
        RankingCounters::rename(name, {.success = guarded([this](Quill::JsonOperation*) { FinishNameSet(); }),
                                       .failure = forThisList([this](Quill::JsonOperation* request) {
                                           showFailure(Quill::JsonOperation::failureOf(request));
                                       })});
    // The list was not cleared for the rename, so taking the notice away brings it back into view.
    if (!sent) nowLoadingText.hide();
}

void RankingManager::FinishNameSet() {
    // GenerateItem puts up the loading notice itself, so the notice can only be hidden after it.
    GenerateItem(dayType);
    nowLoadingText.hide();
}

// Tabs and pages

void RankingManager::chooseTab(DayType tab) {
    if (tab != dayType) GenerateItem(tab);
}

void RankingManager::chooseType(RankingType type) {
    if (std::exchange(rankingType, type) != type) GenerateItem(DayType::Daily);
}

void RankingManager::turnPage(int direction) {
    // Adding pageCount keeps the remainder from going negative: back from page 0 gives (0 - 1 + 2)
    // % 2 = 1. That differs from from + direction, which is -1, so no slide starts; back from page
    // 1 gives 0 and slides.
    const int from = std::exchange(page, (page + direction + pageCount) % pageCount);
    showTitle();
    GenerateItem(DayType::Total);
    // Stops a slide still under way, so it has to come before the new one starts.
    placePages();
    // Going round the end is a jump.
    if (page == from + direction) slide = startRoutine(MoveModeObjCol(static_cast<float>(from)));
}

void RankingManager::showTitle() {
    title->key = page == StageProgressPage ? stageTitleKey : timeAttackTitleKey;
    title->CahngeKey();
}

void RankingManager::placePages() {
    slide.stop();
    position = static_cast<float>(page);
    stagePage.setVisible(page == StageProgressPage);
    timeAttackPage.setVisible(page == TimeAttackPage);
}

Routine RankingManager::MoveModeObjCol(float from) {
    // placePages has hidden the page being left, so both are shown for the slide. Going from page
    // 0 to 1 at 0.1 s a frame, position takes 0 and 0.5; the closing placePages then sets 1 and
    // hides page 0.
    stagePage.show();
    timeAttackPage.show();
    for (float elapsed = 0; elapsed < slideSeconds; elapsed += Time::deltaTime) {
        position = std::lerp(from, static_cast<float>(page), elapsed / slideSeconds);
        co_await nextFrame();
    }
    placePages();
}

// Lists

void RankingManager::GenerateItem(DayType tab) {
    // Set first, because clearLists highlights this tab and the request functions look up their
    // row by it.
    dayType = tab;
    clearLists();
    showNotice(loading);
    if (page == StageProgressPage) {
        requestStageList();
    } else if (rankingType == RankingType::CPUWinScore) {
        requestTimeAttackList();
    }
}

void RankingManager::clearLists() {
    // Makes replies to earlier requests stale, so a late one cannot fill the emptied list.
    ++listSerial;
    for (RankingPage* each : {&stagePage, &timeAttackPage}) {
        each->rankingItemList.clear();
        each->highlight(dayType);
    }
    errorDialog.hide();
    // The dash stays on the stage page, as Standings::ofStages gives no own position.
    userYourNumberText.text = "-";
    userYourCountryText.text = upperCase(Utility::CountryCode().value_or(""));
    userYourNameText.text = RankingItem::shownName(RankingUserName);
    userScoreText.text = "";
}

void RankingManager::requestStageList() {
    const Tab& tab = tabOf(dayType);
    const auto arrived = [this, &tab](const QB::RankingJson& reply) {
        if (reply.rankingList.empty()) return RelodeListData();
        showList(Standings::ofStages(reply.rankingList, tab.stageColumn), tab.ownStage);
    };
    const auto refused = [this](const Wire::Failure& failure) {
        showFailure(failure);
        errorDialog.show();
    };
    QB::RankingServerManager::GetRankingList(tab.stageListType, forThisList(arrived), forThisList(refused));
}

void RankingManager::requestTimeAttackList() {
    const Tab& tab = tabOf(dayType);
    const auto arrived = forThisList([this, &tab](const TimeAttack* reply, const Wire::Failure& failure) {
        if (!reply) return showFailure(failure);
        const Standings standings = Standings::ofTimeAttack(*reply, tab.timeAttackColumn);
        if (standings.lines.empty()) return showNotice(nobody);
        showList(standings, tab.ownBest);
    });
    if (dayType == DayType::Daily) {
        RankingService::LoadRankingDaily(arrived);
    } else if (dayType == DayType::Week) {
        RankingService::LoadRankingWeek(arrived);
    } else {
        RankingService::LoadRankingTotal(arrived);
    }
}

// Since forThisList let the reply through, `page` is still the page that asked for it. The
// player's figure is the one saved on the device, so it is shown even when no row of the list is
// the player's.
void RankingManager::showList(const Standings& standings, int ownValue) {
    (page == StageProgressPage ? stagePage : timeAttackPage).fill(standings);
    if (standings.ownPosition) userYourNumberText.text = ordinal(*standings.ownPosition);
    userScoreText.text = std::to_string(ownValue) + ownUnit;
    nowLoadingText.hide();
}

void RankingManager::showFailure(const Wire::Failure& failure) {
    showNotice(failed);
    // The game's own server could not write for the device's storage, which no connection mends.
    if (failure.storage != Wire::OwnStorage::Sound)
        nowLoadingText.text = Localization::GetText(Wire::failureKey(failure, ""));
}

void RankingManager::showNotice(const LocalizedText& text) {
    nowLoadingText.text = text.str();
    // Compares addresses, not words: only the `loading` constant itself turns `waiting` on, and a
    // copy of it would not.
    waiting = &text == &loading;
    nowLoadingText.show();
}
