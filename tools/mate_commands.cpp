/*
 * Runs the mate searches and the mate filter over lines of input, one line of output for each. The
 * commands share no state. Each checks its input through `parsePosition` or `parseGame`, whose
 * `CommandError` ends the command at the first malformed line, after the results of the lines
 * before it.
 */
#include "tools/mate_commands.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/kifu_data.h"
#include "engine/devtools/checkmate_analyze_tester.h"
#include "engine/devtools/checkmate_filter.h"
#include "engine/mate/pns_solver.h"

void runMate(const Invocation& call) {
    constexpr int maxBound = 99;
    const int bound = parseNumber(call.arguments[0], "BOUND", 0, maxBound);
    CheckmateExplorer explorer;
    PNSSolver solver;
    for (std::string line; std::getline(call.in, line);) {
        GivenPosition given = parsePosition(line);
        // Both searches get the same position, side and bound, so the two numbers on a line can be
        // compared directly.
        const int shortest = explorer.ComputeCheckmate(given.sengo, given.kyokumen, bound);
        const int proven = solver.ComputeCheckmate(given.sengo, given.kyokumen, bound);
        call.out << shortest << ' ' << proven << '\n';
    }
}

void runAnalyzeMates(const Invocation& call) {
    for (std::string line; std::getline(call.in, line);) {
        // Called only for its check: a malformed or illegal game throws here, before `resultLine`
        // sees the string.
        parseGame(line);
        call.out << CheckmateAnalyzeTester::resultLine(line) << '\n';
    }
}

void runFilterMates(const Invocation& call) {
    for (std::string line; std::getline(call.in, line);) {
        std::string moves, mateList;
        // A line with a single field leaves `mateList` empty, and `withCheckmates` then decides
        // whether that is acceptable.
        std::istringstream(line) >> moves >> mateList;
        const auto record = KifuData{.kifu = parseGame(moves)}.withCheckmates(mateList);
        if (!record) throw CommandError("malformed mate list: \"" + mateList + '"');

        const auto kept = CheckmateFilter::Extract(*record, false);
        if (kept.empty()) {
            call.out << "None\n";
        } else {
            // Only the first mate kept is printed, however many the filter returns.
            call.out << kept[0].startMoveCount << ' ' << kept[0].checkmateDepth << ' ' << kept[0].checkmateCount
                     << '\n';
        }
    }
}
