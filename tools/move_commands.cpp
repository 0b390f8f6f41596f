/*
 * Counts move sequences to a given depth and lists legal moves, to exercise the move generator
 * from the command line. Positions come from the arguments or from the input.
 */
#include "tools/move_commands.h"

#include <istream>
#include <ostream>
#include <utility>

#include "engine/book/sfen_util.h"
#include "engine/core/perft.h"

void runPerft(const Invocation& call) {
    constexpr int maxDepth = 64;
    const int depth = parseNumber(call.arguments[0], "DEPTH", 0, maxDepth);
    std::string sfen;
    // Joining with single spaces makes an SFEN that the shell split into several arguments read
    // like a quoted one.
    for (const std::string& field : call.arguments.subspan(1)) sfen += (sfen.empty() ? "" : " ") + field;
    GivenPosition given = call.arguments.size() > 1 ? parsePosition(sfen) : GivenPosition{Kyokumen::startPosition()};
    call.out << perft(given.kyokumen, given.sengo, depth) << '\n';
}

void runMoves(const Invocation& call) {
    for (std::string line; std::getline(call.in, line);) {
        const GivenPosition given = parsePosition(line);
        const char* separator = "";
        for (const Te& te : given.kyokumen.legalMoves(given.sengo)) {
            // The first move gets the empty separator and later ones a space. A position without
            // legal moves gives an empty line, so output and input lines stay paired.
            call.out << std::exchange(separator, " ") << SfenUtil::moveText(te);
        }
        call.out << '\n';
    }
}
