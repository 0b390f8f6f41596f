#pragma once

#include <array>
#include <span>
#include <vector>

#include "play/board/situation/ui_line_renderer.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// The evaluations of a game, a point for each move, on the smallest of five scales that holds them.
class SituationGraphDialog : public Dialog {
public:
    static constexpr int maxPoint = 9999;
    using Scale = std::array<int, 6>;

    explicit SituationGraphDialog(Bindable& owner);

    /// Draws the first `pointLength` values. It does not open the dialog.
    void Print(std::span<const int> pointOrigion, int pointLength);
    /// `point` runs rightward from the middle of the left edge, with `y` upward.
    void WriteGraph(std::vector<Vec2> point);
    void Close() { hide(); }

    /// The drawing area.
    Property<Vec2> boardSize{*this, "boardSize", {300, 240}};
    Property<std::vector<Vec2>> tenList{*this, "tenList"};
    /// The labels of the scale, from top to bottom.
    Property<Scale> pointText{*this, "pointText"};
    Label turnText{*this, "turnText"};

private:
    UILineRenderer lineRenderer{*this, "lineRenderer", hidden};
    DismissButton close{*this};
};
