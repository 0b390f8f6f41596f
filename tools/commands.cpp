/*
 * Picks a command by the first word, checks the number of its arguments and runs it with the given
 * streams. A table holds all that the dispatcher and the help text need, so a new command takes
 * one row. Commands report failure by throwing; runCommand turns that into a message and an exit
 * status. The parse functions at the end turn user input into numbers, positions and games, and
 * throw with the faulty text in the message.
 */
#include "tools/commands.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/book/sfen_util.h"
#include "engine/core/move_string.h"
#include "runtime/text_fields.h"
#include "tools/book/book_files.h"
#include "tools/match.h"
#include "tools/mate_commands.h"
#include "tools/mate_finishing.h"
#include "tools/move_commands.h"
#include "tools/problems/problem_commands.h"
#include "tools/weights/training.h"

namespace {

struct Command {
    std::string_view name;
    std::string_view arguments;
    // Both bounds are inclusive and count the words after the command's name; runCommand checks
    // them before it calls run.
    std::size_t minArguments;
    std::size_t maxArguments;
    void (*run)(const Invocation&);
    std::string_view summary;
    /// Runs its games or positions side by side, one on each core that the process may use.
    bool everyCore = false;
};

// The name has to be unique, as the search stops at the first match. The 5 of perft leaves room
// for a depth and an SFEN whose four fields arrive as separate words.
constexpr Command commands[] = {
    {"perft", "DEPTH [SFEN]", 1, 5, runPerft, "count the move sequences of DEPTH plies"},
    {"moves", "", 0, 0, runMoves, "list the legal moves of each SFEN line of the input"},
    {"mate", "BOUND", 1, 1, runMate, "search each SFEN line of the input for a mate, with both searchers"},
    {"analyze-mates", "", 0, 0, runAnalyzeMates, "list the deepest mates of each game of the input"},
    {"filter-mates", "", 0, 0, runFilterMates, "pick one mate of each input line \"MOVES MATE_LIST\""},
    {"source-games", "GAMES SEED", 2, 2, runSourceGames, "play games to mine problems from, one a line", true},
    {"mine-problems", "FILE", 1, 1, runMineProblems, "write the problem tables mined from the games of the input",
     true},
    {"match", "A B GAMES [FILE]", 3, 4, runMatch,
     "wins, draws and losses of A; a player is Cpu0 to Cpu13[:material]; FILE receives the games", true},
    {"think", "PLAYER", 1, 1, runThink,
     "the move that PLAYER (Cpu0 to Cpu13[:material]) chooses in each line \"SFEN [moves M1 M2 ...]\""},
    {"long-mates", "BOUND", 1, 1, runLongMates,
     "list the positions of each game of the input whose proven mate is longer than the shortest", true},
    {"finish-mates", "PLAYER", 1, 1, runFinishMates,
     "play PLAYER in each SFEN line of the input against the defence that puts its mate furthest off", true},
    {"make-book", "", 0, 0, runMakeBook, "remake the opening book and the game file from the opening lines"},
    {"train-weights", "[SEED]", 0, 1, runTrainWeights, "remake the evaluation weights", true},
};

// Serves both the help and the message for a wrong number of arguments, so the two cannot differ.
std::string synopsis(const Command& command) {
    return std::string(command.name) + ' ' + std::string(command.arguments);
}

void printUsage(std::ostream& out) {
    constexpr int synopsisWidth = 32;
    out << "usage: marrowgate-tools COMMAND [ARGUMENTS]\n\n";
    for (const Command& command : commands) {
        // The width holds only for the synopsis that follows it. A longer one is not cut but
        // pushes its summary to the right.
        out << (command.everyCore ? "* " : "  ") << std::left << std::setw(synopsisWidth) << synopsis(command) << ' '
            << command.summary << '\n';
    }
    out << "\n* uses every core that it may run on; `taskset -c 0-3 marrowgate-tools ...` keeps it to four.\n";
}

/// The codec fills in the squares that a text leaves out, but from a user that is a slip.
bool namesEverySquare(std::string_view board) {
    const auto width = [](std::string_view row) {
        int squares = 0;
        // A digit stands for that many empty squares, "+" marks the piece after it and takes none,
        // and any other character is one piece. "4k4" gives 4 + 1 + 4 = 9, and "+P8" gives 0 + 1 +
        // 8 = 9.
        for (const char letter : row) squares += letter == '+' ? 0 : letter >= '0' && letter <= '9' ? letter - '0' : 1;
        return squares;
    };
    const auto rows = TextFields::split(board, '/');
    // The number of rows counts as well, since a board cut off after a complete row would pass the
    // check of widths.
    return rows.size() == boardSize &&
           std::ranges::all_of(rows, [&](const auto& row) { return width(row) == boardSize; });
}

}  // namespace

// Returns the exit status and lets no standard exception out. Help that was asked for goes to out,
// while complaints, and the usage shown with them, go to errors.
int runCommand(std::span<const std::string> words, std::istream& in, std::ostream& out, std::ostream& errors) {
    // With no words the name is empty, which matches no command and leads to the message below.
    const std::string_view name = words.empty() ? std::string_view() : words.front();
    if (name == "--help" || name == "-h") {
        printUsage(out);
        return EXIT_SUCCESS;
    }
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        errors << "marrowgate-tools: "
               << (words.empty() ? "no command given" : "unknown command \"" + std::string(name) + '"') << "\n\n";
        printUsage(errors);
        return EXIT_FAILURE;
    }
    try {
        // A command was found, so there is at least one word and subspan(1) is within range.
        const auto arguments = words.subspan(1);
        if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments) {
            throw CommandError("usage: " + synopsis(*command));
        }
        // The error stream is not handed on: a command has to throw to report a failure, and the
        // catch below adds the program's name.
        command->run({arguments, in, out});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        errors << "marrowgate-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

// Both limits are allowed values. Text that is no number and a number out of range give the same
// message, which names the argument and quotes the input.
int parseNumber(std::string_view text, std::string_view name, int min, int max) {
    const std::optional<int> number = TextFields::toInt(text);
    if (!number || *number < min || *number > max) {
        throw CommandError(std::string(name) + " must be a number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not \"" + std::string(text) + '"');
    }
    return *number;
}

GivenPosition parsePosition(std::string_view sfen) {
    std::string board, side, hands;
    // A field that is missing stays empty and is caught below. Anything after the third field,
    // such as a move count, is not read.
    std::istringstream(std::string(sfen)) >> board >> side >> hands;
    int sengo = 0;
    // Puts the fields together again with single blanks, so extra spaces in the input do not
    // matter. The call also sets sengo to the side to move.
    const std::optional<Kyokumen> kyokumen = SfenUtil::Sfen2Kyokumen(board + ' ' + side + ' ' + hands, sengo);
    // Stricter than the codec: the board must name every square, the side must be exactly "b" or
    // "w", and the hands must be given.
    if (!kyokumen || !namesEverySquare(board) || (side != "b" && side != "w") || hands.empty()) {
        throw CommandError("malformed SFEN: \"" + std::string(sfen) + '"');
    }
    return {*kyokumen, sengo};
}

// Cuts the string into pieces of moveLength characters and replays them from the start position,
// each looked up among the legal moves. An empty string gives an empty game.
std::vector<Te> parseGame(std::string_view moveString) {
    Kyokumen position = Kyokumen::startPosition();
    std::vector<Te> game;
    for (std::size_t start = 0; start < moveString.size(); start += MoveString::moveLength) {
        // At the end substr gives what is left, so a string with a cut-off last move yields a
        // short piece, which is then looked up like the others.
        const std::string_view text = moveString.substr(start, MoveString::moveLength);
        const int sengo = static_cast<int>(game.size() % 2);
        const std::vector<Te> legal = position.legalMoves(sengo);
        const auto te = std::ranges::find(legal, text, &Te::PrintData);
        if (te == legal.end()) {
            // The moves in the message count from 1, hence the addition to the number already
            // accepted.
            throw CommandError("move " + std::to_string(game.size() + 1) + " is not legal: \"" + std::string(text) +
                               '"');
        }
        game.push_back(*te);
        // The move is copied before it is played, and what Move returns goes into the copy.
        // Without the call the next move would be checked against an outdated board.
        game.back().capure = position.Move(sengo, *te);
    }
    return game;
}
