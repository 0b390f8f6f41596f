/*
 * Holds what a board shows and passes taps on its nodes to `onTap`. The constructor makes a node
 * for each square and each kind of hand piece; later calls only change their state. Targets, the
 * lifted piece and `tutorialFilter` together decide which taps get through. Lines and slides use
 * file and rank, converted by `placeOf`.
 */
#include "play/board/view/board_view.h"

#include <algorithm>

#include "engine/book/sfen_util.h"
#include "engine/core/kyokumen_util.h"
#include "runtime/frame_time.h"
#include "shell/game_setting.h"

namespace {

/// The file as `x` and the rank as `y`.
Vec2 placeOf(Pos square) {
    const Pos notation = KyokumenUtil::ReversePos(square);
    return {static_cast<float>(notation.suji), static_cast<float>(notation.dan)};
}

}  // namespace

void to_json(nlohmann::json& json, const LineImage& line) {
    json = {{"start", placeOf(line.start)}, {"end", placeOf(line.end)}};
}

BoardView::BoardView(Bindable& owner, std::string name) : Panel(owner, std::move(name)) {
    // `square` finds nodes by `Pos2Idx`, so the order of `allSquares` must agree with that index.
    for (const Pos pos : allSquares) adopt(squares_.add(pos));
    for (const int side : {0, 1}) {
        // Kinds are added without gaps from `FU`, which lets `hand` use `kind - FU` as the index.
        for (int kind = FU; kind <= OU; ++kind) adopt(hands_[side].add(side, toKoma(kind)));
        hands_[side].hide();
    }
}

void BoardView::adopt(PanelNode& node) {
    nodes_.push_back(&node);
    // The handler keeps `this` and the node's address, so neither may move while taps can arrive.
    // The filter is read at each tap, so switching it needs no new handlers.
    node.onClick += [this, &node] {
        if (!tutorialFilter || node.raised || node.goAble() || node.fly()) onTap(node);
    };
}

PanelNode& BoardView::square(Pos pos) const {
    return squares_[KyokumenUtil::Pos2Idx(pos)];
}

PanelNode& BoardView::hand(int side, KOMAINF kind) const {
    return hands_.at(side)[kind - FU];
}

PanelNode& BoardView::origin(const Te& te, int side) const {
    // `hand` indexes bare kinds, so the side must be stripped from the dropped piece first.
    return te.isDrop() ? hand(side, kindOf(te.koma)) : square(te._from);
}

void BoardView::draw(const Kyokumen& position, int sideToMove) {
    for (const Pos pos : allSquares) square(pos).SpriteUpdate(position.Board[pos]);
    drawHands(position);
    sfen_ = SfenUtil::Kyokumen2Sfen(position, sideToMove);
}

void BoardView::drawHands(const Kyokumen& position) {
    for (const int side : {0, 1}) {
        for (const auto& node : hands_[side]) node->setCount(position.Hand[side][node->komaInf()]);
        hands_[side].setVisible(position.Hand[side] != Hands::value_type{});
    }
}

void BoardView::hideHands() {
    for (List<PanelNode>& hand : hands_) hand.hide();
}

bool BoardView::markReachable(std::span<const Te> moves, int side, const Reach& reach) {
    const int style = markStyle();
    bool any = false;
    for (const auto& node : squares_) {
        const bool own = node->komaInf() != EMPTY && sideOf(node->komaInf()) == side;
        // A square with a piece of `side` is no target, even if `reach` accepts it.
        const bool target =
            !own && std::ranges::any_of(moves, [&](const Te& te) { return reach(node->dan, node->suji, te); });
        // Squares that fail are reset too, so each call replaces the earlier targets. They become
        // targets even under `noMark`, so taps on them still pass the tutorial filter.
        node->GoAbleImageActiveChenge(target, style);
        any = any || target;
    }
    return any;
}

int BoardView::markStyle() const {
    // This comes first, so switching marks off also overrides `alwaysSpotlight`.
    if (!GameSetting::movesMark) return PanelNode::noMark;
    if (alwaysSpotlight) return PanelNode::spotlight;
    return GameSetting::goAbleMark;
}

void BoardView::spotlightTargets() {
    shadowBoard_ = markStyle() == PanelNode::spotlight;
}

void BoardView::clearSelection() {
    shadowBoard_ = false;
    // `nodes_` includes the hands, so a lifted hand piece is set down as well.
    for (PanelNode* node : nodes_) {
        node->GoAbleImageActiveChenge(false);
        node->FlyAnimation(false);
    }
}

void BoardView::markLastMove(const Te& te) {
    for (const auto& node : squares_) node->SelectImageActiceChenge(node->pos() == te._from || node->pos() == te._to);
    // A recapture lands on a square that is marked already.
    if (te._to.onBoard()) square(te._to).SelectNodeEffect();
}

void BoardView::clearHintMarks() {
    for (PanelNode* node : nodes_) node->HintMarkChenge(false);
}

void BoardView::showChecks(std::span<const Te> checks) {
    std::vector<LineImage> lines;
    for (const Te& check : checks) lines.push_back({check._from, check._to});
    lineImageList_ = std::move(lines);
}

Routine BoardView::slide(KOMAINF koma, Pos from, Pos to, float duration) {
    const Vec2 start = placeOf(from);
    const Vec2 way = placeOf(to) - start;
    // At least one frame is kept, so a zero duration neither divides by zero nor skips the
    // arrival. With 10 frames, the first shows a tenth of the way and the last lies exactly on
    // `to`.
    const int frames = std::max(1, static_cast<int>(std::lround(duration * Time::framesPerSecond)));
    // Only the picture moves: the squares keep their pieces, so the caller must draw the new
    // position itself. `from` must be on the board, which rules out drops.
    square(from).vacated = true;
    slidingKoma_ = koma;
    for (int frame = 1; frame <= frames; ++frame) {
        slidingPlace_ = start + way * (static_cast<float>(frame) / static_cast<float>(frames));
        co_await nextFrame();
    }
    slidingKoma_ = EMPTY;
    square(from).vacated = false;
}
