#pragma once

#include "catalogue/difficulty.h"
#include "catalogue/tumeshogi_data.h"
#include "engine/core/kifu_data.h"
#include "util/ui/dismiss_button.h"

/// Chooses the built-in problem that a starting point is cut from. With no usable problem a choice does nothing.
class DefaultPositionMenu : public Dialog {
public:
    /// The chosen problem's number in the current table. It outlasts the screen.
    static inline int StageNumber = 1;

    explicit DefaultPositionMenu(Bindable& owner);

    /// Makes that table the current one, and draws a problem from it.
    void CreateBoardDataDefault(Difficulty teNum);
    /// Chooses `StageNumber` again.
    void NowBoardData();
    void BackBoardData();

    /// The chosen problem is wanted trimmed to its mate, or whole as its game had it.
    Event<> onTrimmedWanted;
    Event<> onWholeWanted;

    TumeshogiData tumeshogiData;
    KifuData kifuData;

private:
    Button mateInOne{*this, "CreateBoardDataDefault1", [this] { CreateBoardDataDefault(Difficulty::Easy); }};
    Button mateInThree{*this, "CreateBoardDataDefault3", [this] { CreateBoardDataDefault(Difficulty::Normal); }};
    Button mateInFive{*this, "CreateBoardDataDefault5", [this] { CreateBoardDataDefault(Difficulty::Hard); }};
    Button again{*this, "NowBoardData", [this] { NowBoardData(); }};
    Button whole{*this, "BackBoardData", [this] { BackBoardData(); }};
    DismissButton close{*this};
};
