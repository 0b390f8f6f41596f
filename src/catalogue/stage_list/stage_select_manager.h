#pragma once

#include "catalogue/stage_list/stage_node.h"
#include "runtime/component.h"
#include "runtime/ui/list.h"
#include "shell/handover.h"
#include "shell/stage_progress.h"

/// The stages of one difficulty, a page at a time, with their locks, stars and best times.
class StageSelectManager : public Component, public StageProgress {
public:
    using Difficulty = ::Difficulty;

    static constexpr int SplitNumber = 100;  ///< Stages on a page.
    /// The star totals at which a difficulty's lock mark turns into a star.
    static constexpr int NormalReleaseStarNum = 2, HardReleaseStarNum = 30, MasterReleaseStarNum = 100;

    static inline Difficulty& NowDifficulty = currentDifficulty;

    StageSelectManager();

    /// Goes to the top of that difficulty's first page. A lock mark only advises: no difficulty is refused.
    void DifficultChange(Difficulty dif);
    void RightButton() { showPage(nowPage + 1); }
    void LeftButton() { showPage(nowPage - 1); }

    static void Home();
    static void TutorialTumeshogi() { ProblemHandover::openTutorial(); }

protected:
    void onStart() override;
    void onUpdate() override { ButtonUpCheck(); }

private:
    struct DifficultyTab : Button {
        DifficultyTab(Bindable& owner, Difficulty level, Action choose);

        const Difficulty difficulty;
        Property<int> releaseStars;
        Property<bool> locked{*this, "locked"};
    };

    /// Counted from 1. A page that does not exist gives the nearest that does.
    void showPage(int page);
    void StageSelectButtonCreate();

    void ButtonDown(StageNode& node);
    /// Starts the held stage on release, unless the pointer has strayed at any time since the press.
    void ButtonUpCheck();
    void letGo();
    static void StageStart(int stageNum) { ProblemHandover::openStage(stageNum); }

    List<DifficultyTab> difficultChangeButtonList{*this, "difficultChangeButtonList"};
    Label difficultNameText{*this, "difficultNameText"};
    Label difficultNumText{*this, "difficultNumText"};
    List<StageNode> stageNodeList{*this, "stageNodeList"};
    Label stageRangeText{*this, "stageRangeText"};
    Label starNumText{*this, "starNumText"};
    Button leftButton{*this, "leftButton", [this] { LeftButton(); }};
    Button rightButton{*this, "rightButton", [this] { RightButton(); }};
    Button home{*this, "Home", Home};
    Button tutorial{*this, "TutorialTumeshogi", TutorialTumeshogi};

    int nowPage = 1;
    Weak<StageNode> heldNode;
    Vec2 downPositin;
};
