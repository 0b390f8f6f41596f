#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ranking/ranking_server_manager.h"
#include "server/ranking/ranking_service.h"

/// One list of a ranking, as it is shown.
struct Standings {
    static constexpr std::size_t MaxRank = 100;

    struct Line {
        /// Equal values share the place of the first of them: 1, 2, 2, 4.
        int place = 0;
        int value = 0;
        std::string name;
        bool own = false;
    };

    /// Sorts the rows by `column`, best first.
    static Standings ofStages(std::vector<QB::Ranking> rows, int QB::Ranking::*column);
    /// Keeps the server's order.
    static Standings ofTimeAttack(const Quill::WebService::Ranking& reply,
                                  Wire::Number Quill::WebService::Ranking::Status::*column);

    /// At most `MaxRank`.
    std::vector<Line> lines;
    /// Where the player stands in a time-attack ranking, counted from 1 and however far down; ties are not shared.
    std::optional<int> ownPosition;
};

/// As "1st", "12th", "22nd".
std::string ordinal(int place);
