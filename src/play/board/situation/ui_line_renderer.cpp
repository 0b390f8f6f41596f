/*
 * Widens a polyline into quads, one for each segment. The vertices change only in `UpdateWrite`,
 * so it must follow any change to `points` or `width`.
 */
#include "play/board/situation/ui_line_renderer.h"

void UILineRenderer::UpdateWrite() {
    const auto at = [this](int index) {
        return index >= 0 && index < std::ssize(points) ? std::optional(points[index]) : std::nullopt;
    };
    const auto offset = [&](int index) { return CalcNormal(at(index - 1), points[index], at(index + 1)) * width; };

    std::vector<Vec2> strip;
    for (int from = 0, to = 1; to < std::ssize(points); ++from, ++to) {
        strip.insert(strip.end(), {points[from] - offset(from), points[to] - offset(to), points[to] + offset(to),
                                   points[from] + offset(from)});
    }
    vertices = std::move(strip);
}

Vec2 UILineRenderer::CalcNormal(std::optional<Vec2> prev, Vec2 current, std::optional<Vec2> next) {
    constexpr float shortest = 1e-5f;
    // A missing neighbour is replaced by the point itself, so an end follows its only segment. For
    // (0, 0) to (10, 0) both normals are (0, -1).
    const Vec2 direction = prev.value_or(current) - next.value_or(current);
    const float length = direction.length();
    // Neighbours that coincide would otherwise divide by zero.
    return length > shortest ? Vec2{-direction.y, direction.x} * (1 / length) : Vec2{};
}
