/*
 * Keeps the state of one tappable place in properties that the view reads. Squares and hand pieces
 * share the same two coordinate properties with different meanings.
 */
#include "play/board/view/panel_node.h"

#include "engine/core/kyokumen_util.h"
#include "engine/core/modes.h"

namespace {

/// Pieces go anywhere in the editor, so marks of moves would only mislead there.
bool composingFreely() {
    return boardModes.edit && !boardModes.editTutorial;
}

}  // namespace

PanelNode::PanelNode(Bindable& owner, Pos square)
    : Button(owner, "square"),
      dan(square.dan),
      suji(square.suji),
      column_(*this, "file", KyokumenUtil::ReversePos(square).suji),
      row_(*this, "rank", KyokumenUtil::ReversePos(square).dan) {
    silent = true;
}

PanelNode::PanelNode(Bindable& owner, int side, KOMAINF kind)
    : Button(owner, "hand", {}, hidden),
      isHand(true),
      handPlayerIndex(side),
      column_(*this, "side", side),
      row_(*this, "kind", kind) {
    silent = true;
    // The stored piece carries its side for drawing; `komaInf` strips it again for hand pieces.
    koma_ = withSide(side, kind);
}

void PanelNode::setCount(int count) {
    count_ = count;
    setVisible(count > 0);
}

void PanelNode::GoAbleImageActiveChenge(bool set, int style) {
    // The target is recorded even when its mark is suppressed, because tapping depends on
    // `goAble_` and not on the look.
    goAble_ = set;
    markStyle_ = set && !composingFreely() ? style : noMark;
}

void PanelNode::SelectImageActiceChenge(bool set) {
    lastMove_ = set && !composingFreely();
}
