/*
 * Shows the stages of the chosen difficulty and starts the one that is tapped. A change of
 * difficulty or page ends in `showPage`, which limits the page number and refills the list of
 * nodes. A tap spans several frames: `ButtonDown` holds a node, then `ButtonUpCheck` runs on every
 * update until the node is started or let go. The chosen difficulty is a global shared with the
 * catalogue.
 */
#include "catalogue/stage_list/stage_select_manager.h"

#include <algorithm>

#include "runtime/input.h"
#include "runtime/run_modes.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"
#include "shell/sound_manager.h"
#include "util/escape_manager.h"

namespace {

constexpr LocalizedText stageString{"ステージ", "stage", "關卡"};
constexpr int titleSceneIndex = 1;
/// A pointer that gets further than this from its press is dragging.
constexpr float tapReach = 30;

// Indexed by `Difficulty`, so the order must follow the enum. Easy needs no stars.
constexpr std::array releaseStarsByDifficulty{0, StageSelectManager::NormalReleaseStarNum,
                                              StageSelectManager::HardReleaseStarNum,
                                              StageSelectManager::MasterReleaseStarNum};

StageManager& catalogue() {
    return *ShogiSingleton::instance->stageManager;
}

int pageCount() {
    // Rounds up: 100 stages make one page, 101 make two. An empty table still counts as one page,
    // which keeps the range in `showPage` valid.
    return std::max(1,
                    (catalogue().STAGE_MAX() + StageSelectManager::SplitNumber - 1) / StageSelectManager::SplitNumber);
}

}  // namespace

StageSelectManager::DifficultyTab::DifficultyTab(Bindable& owner, Difficulty level, Action choose)
    : Button(owner, "DifficultChange", std::move(choose)),
      difficulty(level),
      releaseStars(*this, "releaseStars", releaseStarsByDifficulty.at(static_cast<std::size_t>(level))) {}

StageSelectManager::StageSelectManager() {
    for (const Difficulty difficulty : allDifficulties) {
        difficultChangeButtonList.add(difficulty, [this, difficulty] {
            // Choosing the current difficulty again does nothing, so the page and the scroll
            // position stay as they are.
            if (difficulty != NowDifficulty) DifficultChange(difficulty);
        });
    }
}

void StageSelectManager::onStart() {
    DifficultChange(NowDifficulty);
    // Opens the page of the next stage to play: 99 cleared stages give page 1, 100 give page 2,
    // which starts at stage 101. It has to follow `DifficultChange`, which selects the table and
    // goes to page 1.
    showPage(StageClear() / SplitNumber + 1);
    EscapeManager::add(*this, Home);
}

void StageSelectManager::Home() {
    SceneChanger::SceneChangeStart(titleSceneIndex);
}

void StageSelectManager::DifficultChange(Difficulty dif) {
    // `NowDifficulty` is a reference to `currentDifficulty`, which `DifficulteChange` reads, so it
    // must be set first.
    NowDifficulty = dif;
    catalogue().DifficulteChange();

    const int stars = SaveData::StarSum();
    starNumText.text = std::to_string(stars);
    difficultNameText.text = std::string(difficultyName(dif));
    difficultNumText.text = "x " + std::to_string(DifficultGetStarArray.at(static_cast<std::size_t>(dif)));
    for (const auto& tab : difficultChangeButtonList) {
        tab->selected = tab->difficulty == dif;
        tab->locked = stars < tab->releaseStars;
    }
    showPage(1);
    stageNodeList.scrollToTop();
}

void StageSelectManager::showPage(int page) {
    nowPage = std::clamp(page, 1, pageCount());
    leftButton.setVisible(nowPage > 1);
    rightButton.setVisible(nowPage < pageCount());
    StageSelectButtonCreate();
}

void StageSelectManager::StageSelectButtonCreate() {
    const int stagesBefore = (nowPage - 1) * SplitNumber;
    // The last page may be short: with 130 stages, page 2 has 100 before it and shows 30.
    const int stageLength = std::min(SplitNumber, catalogue().STAGE_MAX() - stagesBefore);
    while (stageNodeList.size() > stageLength) stageNodeList.remove(stageNodeList.size() - 1);
    while (stageNodeList.size() < stageLength) {
        StageNode& node = stageNodeList.add();
        // Added only when a node is created. Nodes are kept from page to page, and adding it on
        // each refill would run `ButtonDown` several times for one press.
        node.onPress += [this, &node] { ButtonDown(node); };
    }

    const int cleared = StageClear();
    int stage = stagesBefore;
    for (const auto& node : stageNodeList) {
        ++stage;
        // The stage after the last cleared one is open: with 5 cleared, 6 can be played and 7 is
        // covered. Debug mode covers none.
        node->SetCover(stage > cleared + 1 && !RunModes::debug);
        node->SetStar(stage <= cleared);
        node->SetInfo(stage);
    }
    stageRangeText.text = stageString.str() + std::to_string(stagesBefore + 1) + "～";
}

void StageSelectManager::ButtonDown(StageNode& node) {
    if (node.locked()) return;
    // Lets go of a node that is still held, so that two never look pressed at once.
    letGo();
    heldNode = &node;
    node.pressed = true;
    downPositin = Input::pointer;
    SoundManager::play(SoundManager::press);
}

void StageSelectManager::ButtonUpCheck() {
    if (!heldNode) return;
    // Tested before the release, so a pointer that strays and lifts within one frame counts as a
    // drag. A distance of exactly 30 is still a tap.
    if ((Input::pointer - downPositin).length() > tapReach) {
        letGo();
    } else if (!Input::pointerHeld) {
        // Comes before `letGo`, which clears the node that the number is read from.
        StageStart(heldNode->stageNum());
        letGo();
    }
}

void StageSelectManager::letGo() {
    if (heldNode) heldNode->pressed = false;
    heldNode = nullptr;
}
