#pragma once

#include <optional>
#include <vector>

#include "runtime/ui/widgets.h"

/// A polyline as a strip of quads. Neighbours share the normal of their joint, so the strip has no gaps.
class UILineRenderer : public Panel {
public:
    using Panel::Panel;

    /// Builds `vertices` from `points`.
    void UpdateWrite();

    /// The unit normal at `current`; zero where the line has no direction.
    static Vec2 CalcNormal(std::optional<Vec2> prev, Vec2 current, std::optional<Vec2> next);

    std::vector<Vec2> points;
    float width = 10;  ///< Half the thickness.
    /// Four for each segment: start and end on one edge, then end and start on the other.
    Property<std::vector<Vec2>> vertices{*this, "vertices"};
};
