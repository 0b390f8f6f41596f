#include "util/behaviours/drawing.h"

#include <cmath>

#include "runtime/log.h"
#include "runtime/world.h"
#include "util/scene/placement.h"

void GenerateLR::Print(std::span<const Vec2> my2DPoint) {
    Refresh();
    for (std::size_t i = 0; i + 1 < my2DPoint.size(); ++i) objes.emplace_back(&DrawLine(my2DPoint, i).entity());
}

LineRenderer& GenerateLR::DrawLine(std::span<const Vec2> my2DVec, std::size_t startPos) const {
    const Vec2 from = my2DVec[startPos], to = my2DVec[startPos + 1];
    auto& line = World::addNamed<LineRenderer>("Line", LineValues{{{from.x, from.y}, {to.x, to.y}}, width.x, width.y});
    line.entity().setParent(content);
    return line;
}

void GenerateLR::Refresh() {
    for (Entity* line : std::exchange(objes, {})) {
        if (line) line->destroy();
    }
}

void ParticleSortingLayer::onStart() {
    if (particleSystem) particleSystem->sortingLayerName = _sortingLayerName;
}

void DebugTwoDistance::onUpdate() {
    if (!targetObject) return;
    Debug::Log(std::to_string((Placement::position(entity()) - Placement::position(*targetObject)).length()));
}

float ImageColorListSet::ToRoundDown(float fValue, int iDigits) {
    const float shift = std::pow(10.f, static_cast<float>(iDigits));
    return std::trunc(fValue * shift) / shift;
}

void ImageColorListSet::edit() {
    constexpr int decimals = 2;
    if (!std::exchange(set, false) || !image) return;
    const Color tint = image->color;
    colorList.push_back({ToRoundDown(tint.r, decimals), ToRoundDown(tint.g, decimals), ToRoundDown(tint.b, decimals)});
}

void ImageColorListSet::onStart() {
    if (!image) image = widgetOf<TintedPicture>(entity());
}
