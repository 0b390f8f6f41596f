/*
 * Turns a list of evaluations into a line graph with a fitting scale. `Print` limits the values,
 * picks the scale and computes the points, then `WriteGraph` hands them to the line renderer and
 * publishes them in `tenList`.
 */
#include "play/board/situation/situation_graph_dialog.h"

#include <algorithm>

#include "play/board/board_texts.h"

namespace {

// Rows must stay in ascending order, because `scaleFor` takes the first that fits.
constexpr std::array<SituationGraphDialog::Scale, 5> pointSetUps{{
    {300, 200, 100, -100, -200, -300},
    {900, 600, 300, -300, -600, -900},
    {2700, 1800, 900, -900, -1800, -2700},
    {8100, 5400, 2700, -2700, -5400, -8100},
    {9999, 6666, 3333, -3333, -6666, -9999},
}};

const SituationGraphDialog::Scale& scaleFor(int largest) {
    // The comparison is strict: 299 takes the first row but 300 takes the second. 9999 fits none
    // and falls back to the last, whose top it equals.
    const auto fitting = std::ranges::find_if(pointSetUps, [=](const auto& scale) { return scale.front() > largest; });
    return fitting != pointSetUps.end() ? *fitting : pointSetUps.back();
}

}  // namespace

SituationGraphDialog::SituationGraphDialog(Bindable& owner)
    : Dialog(owner, "situationGraphDialog", "dialogs/SituationGraphDialog.qml") {
    lineRenderer.width = 1.25f;
    Print({}, 0);
}

void SituationGraphDialog::Print(std::span<const int> pointOrigion, int pointLength) {
    // The limit keeps `first` within the span, whatever length is asked for.
    const int count = std::clamp(pointLength, 0, static_cast<int>(pointOrigion.size()));
    std::vector<int> values;
    int largest = 0;
    for (const int value : pointOrigion.first(count)) {
        values.push_back(std::clamp(value, -maxPoint, maxPoint));
        largest = std::max(largest, std::abs(values.back()));
    }
    pointText = scaleFor(largest);
    turnText.text = std::to_string(count) + BoardTexts::graphMovesString.str();

    const auto top = static_cast<float>(pointText->front());
    std::vector<Vec2> points{{}};
    for (const int value : values) {
        // The origin is already in `points`, so its size is the number of the current move. On a
        // 300 by 240 area, the first of three values, 150 on the 300 scale, lands at (100, 60).
        // Without values the loop does not divide by the zero count.
        points.push_back({boardSize->x / static_cast<float>(count) * static_cast<float>(points.size()),
                          boardSize->y / 2 * static_cast<float>(value) / top});
    }
    WriteGraph(std::move(points));
}

void SituationGraphDialog::WriteGraph(std::vector<Vec2> point) {
    constexpr Vec2 besideOrigin{0.01f, 0.01f};
    // A lone origin makes no line, so an empty game hides the renderer.
    if (point.size() < 2) point.clear();
    if (!point.empty() && point.front() == Vec2{}) point.front() = besideOrigin;
    lineRenderer.setVisible(!point.empty());
    lineRenderer.points = point;
    lineRenderer.UpdateWrite();
    tenList = std::move(point);
}
