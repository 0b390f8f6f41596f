/*
 * Reads opening lines, checks each move against the rules and gathers the positions they pass
 * through. parseOpenings replays every line on a board to refuse illegal moves; bookPositionsOf
 * replays the resulting openings and collects, for each position, the moves played and a reply to
 * each. In both, the side to move follows from the parity of the ply, as every opening begins at
 * the start position.
 */
#include "tools/book/openings.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "engine/book/sfen_util.h"
#include "runtime/files.h"
#include "runtime/text_fields.h"
#include "tools/commands.h"

std::vector<Opening> parseOpenings(std::string_view text) {
    std::vector<Opening> openings;
    Opening opening;
    Kyokumen position = Kyokumen::startPosition();
    const auto endOpening = [&] {
        // Several blank or "#" lines in a row add no empty openings. The exchange also clears the
        // moves for the next one.
        if (!opening.empty()) openings.push_back(std::exchange(opening, {}));
        position = Kyokumen::startPosition();
    };

    int lineNumber = 0;
    for (const std::string& line : TextFields::split(text, '\n')) {
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) {
            endOpening();
            continue;
        }
        // The board is not reset between lines, so an opening may run over several of them.
        std::istringstream words{line};
        for (std::string word; words >> word;) {
            const int sengo = static_cast<int>(opening.size() % 2);
            const std::vector<Te> legal = position.legalMoves(sengo);
            // Compares the word with the text of each legal move, so a misspelt word fails in the
            // same way as an illegal move.
            const auto move = std::ranges::find(legal, word, SfenUtil::moveText);
            if (move == legal.end()) {
                throw CommandError("line " + std::to_string(lineNumber) + ": " + word + " is not a legal move");
            }
            // Has to come before Move, while the board is still the one from which the move is
            // made.
            opening.push_back(position.playable(*move));
            position.Move(sengo, *move);
        }
    }
    // The last opening may have no blank line after it.
    endOpening();
    return openings;
}

std::vector<Opening> shippedOpenings() {
    const auto file = Files::asset("book/openings.txt");
    const auto text = Files::read(file);
    if (!text) throw CommandError("cannot read " + file.string());
    return parseOpenings(*text);
}

std::vector<BookPosition> bookPositionsOf(std::span<const Opening> openings) {
    std::vector<BookPosition> positions;
    std::map<std::string, std::size_t> placeOf;
    for (const Opening& opening : openings) {
        Kyokumen kyokumen = Kyokumen::startPosition();
        for (std::size_t ply = 0; ply < opening.size(); ++ply) {
            const int sengo = static_cast<int>(ply % 2);
            // The key holds the side to move too. emplace leaves a known key alone, so its old
            // index stays; a new key gets the index that push_back fills next.
            const auto [place, isNew] = placeOf.emplace(SfenUtil::Kyokumen2Sfen(kyokumen, sengo), positions.size());
            if (isNew) positions.push_back({kyokumen, sengo});

            // Taken after push_back, which may move the elements and would leave an earlier
            // reference dangling.
            std::vector<BookMove>& moves = positions[place->second].moves;
            auto known = std::ranges::find(moves, opening[ply], &BookMove::move);
            if (known == moves.end()) known = moves.insert(known, {opening[ply]});
            // The first opening that goes on after the move supplies the reply. If one ends with
            // the move and a later one continues, the later one fills the gap.
            if (known->reply.isEmpty() && ply + 1 < opening.size()) known->reply = opening[ply + 1];
            kyokumen.Move(sengo, opening[ply]);
        }
    }
    return positions;
}
