/*
 * Writes the opening book and its companion files from the shipped opening lines. runMakeBook
 * loads the openings, merges them into positions, turns both into text and stores each text as an
 * asset. All the files come from the same list, so they agree with each other as long as none is
 * written alone.
 */
#include "tools/book/book_files.h"

#include <ostream>

#include "engine/ai/neighbor_holder.h"
#include "engine/book/jouseki_data.h"
#include "engine/book/sfen_util.h"
#include "engine/core/move_string.h"
#include "runtime/files.h"

namespace {

void writeAsset(std::string_view name, std::string_view text) {
    if (!Files::write(Files::asset(name), text)) throw CommandError("cannot write " + Files::asset(name).string());
}

}  // namespace

std::string bookText(std::span<const BookPosition> positions, std::string_view lineEnd) {
    std::string text;
    for (const BookPosition& position : positions) {
        text.append("sfen " + SfenUtil::Kyokumen2Sfen(position.kyokumen, position.sengo)).append(lineEnd);
        for (const auto& [move, reply] : position.moves) {
            // A move without a reply still gets a second word, so each move line has two fields.
            const std::string replyText = reply.isEmpty() ? "none" : SfenUtil::moveText(reply);
            text.append(SfenUtil::moveText(move) + ' ' + replyText).append(lineEnd);
        }
    }
    return text;
}

std::string gameFileText(std::span<const Opening> openings) {
    std::string text;
    for (const Opening& opening : openings) text += MoveString::KifuToString(opening) + '\n';
    return text;
}

void runMakeBook(const Invocation& call) {
    const std::vector<Opening> openings = shippedOpenings();
    // Stops before a file is overwritten with nothing, and makes sure that first(1) below has an
    // element to take.
    if (openings.empty()) throw CommandError("there are no opening lines");
    const std::vector<BookPosition> positions = bookPositionsOf(openings);

    writeAsset(JousekiData::assetName, bookText(positions));
    writeAsset(NeighborHolder::assetName, gameFileText(openings));
    // Holds just the first opening and ends its lines with CR LF, unlike the book itself.
    writeAsset("book/bookDB_csvTest.csv", bookText(bookPositionsOf(std::span(openings).first(1)), "\r\n"));
    call.out << openings.size() << " openings, " << positions.size() << " positions\n";
}
