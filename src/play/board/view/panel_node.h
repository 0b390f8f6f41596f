#pragma once

#include "engine/core/koma.h"
#include "engine/core/pos.h"
#include "runtime/ui/widgets.h"

/// One tappable place of a board: a square, or one kind of piece in a hand. It lasts as long as its board.
class PanelNode : public Button {
public:
    /// The looks of the reachable mark, as `GameSetting::goAbleMark` counts them. Any other value shows none.
    enum MarkStyle : int { noMark = -1, spotlight, dot };

    /// A square, named "square", which tells the view its `file` and `rank`.
    PanelNode(Bindable& owner, Pos square);
    /// A hand piece, named "hand", which tells the view its `side` and `kind`. It shows while its count is above 0.
    PanelNode(Bindable& owner, int side, KOMAINF kind);

    /// Both 0 for a hand piece.
    const int dan = 0;
    const int suji = 0;
    const bool isHand = false;
    const int handPlayerIndex = 0;

    Pos pos() const { return {dan, suji}; }
    /// The piece on the square, or the bare kind of a hand piece.
    KOMAINF komaInf() const { return isHand ? kindOf(koma_) : koma_.get(); }
    void SpriteUpdate(KOMAINF komaInf) { koma_ = komaInf; }
    void setCount(int count);

    /// Lifts the piece or sets it down. An empty square cannot be lifted.
    void FlyAnimation(bool set) { fly_ = set && koma_ != EMPTY; }
    bool fly() const { return fly_; }

    /// Makes the square a target.
    void GoAbleImageActiveChenge(bool set, int style = noMark);
    bool goAble() const { return goAble_; }
    /// The board dims as a whole, so a square has no shade of its own.
    static void ShadowEffectActiveChenge(bool /*set*/) {}

    /// The mark of the last move.
    void SelectImageActiceChenge(bool set);
    /// Plays that mark's animation from its start.
    void SelectNodeEffect() { landings_ = landings_ + 1; }
    void HintMarkChenge(bool set) { hintMark_ = set; }
    void TutorialMarkChenge(bool set) { tutorialMark_ = set; }

    /// Stands above a tutorial's filter, as targets and the lifted piece always do.
    Property<bool> raised{*this, "raised"};
    /// Its piece is sliding, and is drawn elsewhere.
    Property<bool> vacated{*this, "vacated"};

private:
    Property<int> column_;  ///< The file, or the side.
    Property<int> row_;     ///< The rank, or the kind.
    Property<KOMAINF> koma_{*this, "koma"};
    Property<int> count_{*this, "count"};
    Property<bool> fly_{*this, "fly"};
    Property<bool> goAble_{*this, "goAble"};
    Property<int> markStyle_{*this, "markStyle", noMark};
    Property<bool> lastMove_{*this, "lastMove"};
    Property<int> landings_{*this, "landings"};
    Property<bool> hintMark_{*this, "hintMark"};
    Property<bool> tutorialMark_{*this, "tutorialMark"};
};
