#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/kyokumen.h"
#include "play/board/view/panel_node.h"
#include "runtime/ui/list.h"

/// A red line from a checking piece to the king.
struct LineImage {
    Pos start;
    Pos end;

    bool operator==(const LineImage&) const = default;
};
void to_json(nlohmann::json& json, const LineImage& line);

/// What `ui/board/Board.qml` shows: squares, hands, marks, check lines and a sliding piece. It knows no rules.
class BoardView : public Panel {
public:
    /// Whether the move `te` takes the piece in question to (dan, suji).
    using Reach = std::function<bool(int dan, int suji, const Te& te)>;

    explicit BoardView(Bindable& owner, std::string name = "board");

    PanelNode& square(Pos pos) const;
    PanelNode& hand(int side, KOMAINF kind) const;
    /// Where a move of `side` begins: its square, or the hand piece of a drop.
    PanelNode& origin(const Te& te, int side) const;
    const std::vector<PanelNode*>& nodes() const { return nodes_; }

    /// Shows the pieces of a position, and leaves the marks as they are.
    void draw(const Kyokumen& position, int sideToMove);
    void drawHands(const Kyokumen& position);
    /// For a view that is a bare `BoardSurface`.
    void hideHands();

    /// Makes targets of the squares that `reach` accepts among the moves of `side`. Answers whether there is one.
    bool markReachable(std::span<const Te> moves, int side, const Reach& reach);
    /// Dims all but the targets and the lifted piece, if that is the style of the marks.
    void spotlightTargets();
    /// No targets, no dimming and no lifted piece.
    void clearSelection();

    /// The empty move clears the marks.
    void markLastMove(const Te& te);
    void clearHintMarks();
    void showChecks(std::span<const Te> checks);

    /// Carries a picture of `koma` from one square to another, and hides the piece on `from` meanwhile.
    Routine slide(KOMAINF koma, Pos from, Pos to, float duration);

    /// Every tap on a square or a hand piece that the filter lets through.
    Event<PanelNode&> onTap;

    /// Side 1 sits below.
    Property<bool> turned{*this, "turned"};
    /// Dims the board, and swallows taps on all but the targets, the lifted piece and `raised` nodes.
    Property<bool> tutorialFilter{*this, "tutorialFilter"};
    /// For tutorials: the spotlight, whatever style the player has stored.
    bool alwaysSpotlight = false;

private:
    void adopt(PanelNode& node);
    int markStyle() const;

    List<PanelNode> squares_{*this, "squares"};
    /// An empty hand is hidden, so a diagram without hands need not draw them.
    std::array<List<PanelNode>, 2> hands_{List<PanelNode>{*this, "senteHand"}, List<PanelNode>{*this, "goteHand"}};
    std::vector<PanelNode*> nodes_;

    Property<std::string> sfen_{*this, "sfen"};
    Property<bool> shadowBoard_{*this, "shadowBoard"};
    Property<std::vector<LineImage>> lineImageList_{*this, "lines"};
    /// `EMPTY` while nothing slides. The place is a file and a rank, with fractions.
    Property<KOMAINF> slidingKoma_{*this, "slidingKoma"};
    Property<Vec2> slidingPlace_{*this, "slidingPlace"};
};
