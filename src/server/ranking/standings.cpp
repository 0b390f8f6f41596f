/*
 * Turns server rows of either ranking into the lines to display, with shared places for ties and
 * the player's own row marked. Stage rows are sorted here, while time-attack rows keep their
 * order; both then pass through addLine.
 */
#include "server/ranking/standings.h"

#include <array>
#include <utility>

#include "platform/utility.h"

namespace {

void addLine(std::vector<Standings::Line>& lines, std::size_t index, Wire::Number value, const std::string& name,
             bool own) {
    if (index >= Standings::MaxRank) return;
    // Comparing with the line before is enough because equal values arrive side by side: 90, 80,
    // 80, 70 get places 1, 2, 2, 4.
    const bool tied = !lines.empty() && value == lines.back().value;
    lines.push_back({tied ? lines.back().place : static_cast<int>(index) + 1, value.value_or(0), name, own});
}

}  // namespace

Standings Standings::ofStages(std::vector<QB::Ranking> rows, int QB::Ranking::*column) {
    // Not a library sort: this exchange decides the order in which players of equal value are listed.
    for (QB::Ranking& first : rows) {
        for (QB::Ranking& second : rows) {
            if (first.*column > second.*column) std::swap(first, second);
        }
    }
    const std::string ownId = Utility::GenerateId();
    Standings standings;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const QB::Ranking& row = rows[index];
        addLine(standings.lines, index, row.*column, row.user_name, row.generate_id == ownId);
    }
    return standings;
}

Standings Standings::ofTimeAttack(const Quill::WebService::Ranking& reply,
                                  Wire::Number Quill::WebService::Ranking::Status::*column) {
    const std::string ownId = Utility::GenerateId();
    Standings standings;
    // An empty first row counts as an empty ranking.
    if (reply.list.empty() || !reply.list.front()) return standings;
    for (std::size_t index = 0; index < reply.list.size(); ++index) {
        const auto& row = reply.list[index];
        if (!row) continue;
        const bool own = row->generateId == ownId;
        // Set outside addLine, whose cut at MaxRank would lose a player in place 250.
        if (own) standings.ownPosition = static_cast<int>(index) + 1;
        addLine(standings.lines, index, (*row).*column, row->userName, own);
    }
    return standings;
}

std::string ordinal(int place) {
    static constexpr std::array suffixes{"th", "st", "nd", "rd"};
    const int lastDigit = place % 10;
    // The tens digit rules out 11 to 13: 12 and 112 take "th", 22 takes "nd".
    const bool irregular = place % 100 / 10 != 1 && lastDigit > 0 && lastDigit < std::ssize(suffixes);
    return std::to_string(place) + suffixes[irregular ? lastDigit : 0];
}
