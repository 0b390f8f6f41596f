/*
 * Plays games between two computer players, scores them, and answers single positions as a player
 * would in a game. `runMatch` goes from the two names through `playMatchGames` and `scoreOf` to
 * one line of totals and, if asked, a file of games. The number of a game carries meaning
 * throughout: its parity says which contestant moved first, so the games have to stay in order
 * from 0. `runThink` replays each input line into a `CountedGame`, then asks the book, and the
 * player where the book does not settle the move. Both commands load the shipped book before they
 * need it.
 */
#include "tools/match.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/book/opening_book_manager.h"
#include "engine/book/sfen_util.h"
#include "engine/core/game_program.h"
#include "engine/core/repetition.h"
#include "engine/devtools/counted_game.h"
#include "runtime/random.h"
#include "tools/parallel.h"

namespace {

/// Enough to vary the games, while the players still have to build their own castles.
constexpr int maxBookPlies = 12;

std::string_view endingName(GameEnding ending) {
    switch (ending) {
        case GameEnding::noMove:
            return "no-move";
        case GameEnding::repetition:
            return "repetition";
        case GameEnding::perpetualCheck:
            return "perpetual-check";
        case GameEnding::moveLimit:
            return "move-limit";
    }
    // Reached only by a value that no case names.
    return "";
}

/// How the game ended, its winner and its moves, as the games file of `match` holds them.
std::string gameLine(const SelfPlayGame& game) {
    // A game without a winner at the move limit begins "move-limit -", and its moves follow, each
    // after a space.
    std::string line = std::string(endingName(game.ending)) + (!game.winner        ? " -"
                                                               : *game.winner == 0 ? " sente"
                                                                                   : " gote");
    for (const Te& te : game.moves) line += ' ' + SfenUtil::moveText(te);
    return line;
}

/// How the move limit ends a game, in the words of `think`'s refusal.
const std::string limitText = "drawn at the limit of " + std::to_string(gameMoveLimit) + " moves";

/// What the repetition rule made of a move of `mover`'s that ended the game, in the words of the games file.
std::string verdictText(Repetition::Verdict verdict, int mover) {
    // `goesOn` must not come here, since whatever is neither a draw nor `moverLoses` is read as a
    // loss for the other side. With `mover` 0, `moverLoses` names sente and the remaining verdict
    // names gote, 1 - 0.
    if (verdict == Repetition::Verdict::draw) return "drawn by repetition";
    const int loser = verdict == Repetition::Verdict::moverLoses ? mover : 1 - mover;
    return std::string(loser == 0 ? "sente" : "gote") + " loses for giving perpetual check";
}

}  // namespace

Contestant parseContestant(std::string_view text) {
    constexpr std::string_view materialSuffix = ":material";
    const bool material = text.ends_with(materialSuffix);
    // Only the suffix is cut off before the lookup: "Cpu5:material" has 13 characters, 9 of them
    // the suffix, which leaves "Cpu5".
    const auto type = strengthNamed(text.substr(0, text.size() - (material ? materialSuffix.size() : 0)));
    if (!type) {
        throw CommandError("a player is Cpu0 to Cpu13, with or without :material, not \"" + std::string(text) + '"');
    }
    return {*type, material ? &KP::zeros() : &KP::kp()};
}

std::vector<SelfPlayGame> playMatchGames(const Contestant& player, const Contestant& opponent, int games) {
    // Sized in advance, so that each job writes to its own slot without a lock and the games stand
    // in order of number, whichever ends first. An odd count leaves the last opening played once:
    // 5 games use the seeds 0, 0, 1, 1 and 2.
    std::vector<SelfPlayGame> played(games);
    parallelFor(games, "games", [&](int game) {
        const bool first = game % 2 == 0;
        played[game] = playGameFromBook(first ? player : opponent, first ? opponent : player, game / 2, maxBookPlies);
    });
    return played;
}

MatchScore scoreOf(std::span<const SelfPlayGame> games) {
    MatchScore score;
    for (std::size_t game = 0; game < games.size(); ++game) {
        const std::optional<int> winner = games[game].winner;
        // `game % 2` is the side that `player` had, so the span must start with an even-numbered
        // game. In game 3 `player` moved second, and a winner of 1 is its win while 0 is its loss.
        ++(!winner ? score.draws : *winner == static_cast<int>(game % 2) ? score.wins : score.losses);
    }
    return score;
}

MatchScore playMatch(const Contestant& player, const Contestant& opponent, int games) {
    return scoreOf(playMatchGames(player, opponent, games));
}

void runThink(const Invocation& call) {
    constexpr int maxMoveNumber = 1'000'000;
    const Contestant contestant = parseContestant(call.arguments[0]);
    // Loaded once, ahead of the loop, for all lines.
    OpeningBookManager::loadNow(JousekiData::shipped());
    const OpeningBookManager book;
    for (std::string line; std::getline(call.in, line);) {
        const GivenPosition given = parsePosition(line);
        std::istringstream fields(line);
        std::string board, side, hands, word;
        fields >> board >> side >> hands;
        // The move number is that of the move to be played, so a game there has played one move fewer.
        int movesPlayed = 0;
        // The field after the hands is either the move number or already the word "moves". A move
        // number of 41 gives 40 moves played, and a line without one counts from 0.
        if (fields >> word && word != "moves") {
            movesPlayed = parseNumber(word, "the move number", 1, maxMoveNumber) - 1;
            // A read that fails at the end of the line leaves the string as it was, so without
            // this the number would still be in `word` and the check below would reject the line.
            word.clear();
            fields >> word;
        }
        if (!word.empty() && word != "moves") throw CommandError("malformed line: \"" + line + '"');
        CountedGame game(given.kyokumen, given.sengo, movesPlayed);
        // It throws, so a line whose game is over ends the whole command. The answers to earlier
        // lines are already out.
        const auto refuseEnded = [&](const std::string& where, std::string_view how) {
            throw CommandError("the game has ended" + where + ", move " + std::to_string(game.movesPlayed) + ", " +
                               std::string(how) + ", in \"" + line + '"');
        };
        // The move number alone can put the game at the limit, before any listed move is played.
        if (drawnByMoveLimit(game.movesPlayed)) refuseEnded("", limitText);
        for (std::string text; fields >> text;) {
            const std::vector<Te> legal = game.position.legalMoves(game.sengo);
            // Moves are compared by their text, so a move has to be spelt exactly as `moveText`
            // writes it, and the one played is the generator's own.
            const auto te = std::ranges::find(legal, text, SfenUtil::moveText);
            if (te == legal.end()) throw CommandError("move \"" + text + "\" is not legal in \"" + line + '"');
            Te played = *te;
            // Read before `play`, because the next round takes the side to move from the same
            // field.
            const int mover = game.sengo;
            const Repetition::Verdict verdict = game.play(played);
            // Repetition is tested before the move limit, so a move that meets both is reported as
            // a repetition.
            if (verdict != Repetition::Verdict::goesOn) refuseEnded(" at \"" + text + '"', verdictText(verdict, mover));
            if (drawnByMoveLimit(game.movesPlayed)) refuseEnded(" at \"" + text + '"', limitText);
        }

        // Set after the moves are replayed and before the book or the player is asked, so that
        // nothing drawn for an earlier line carries over.
        Random::seed(thinkSeed);
        const std::vector<OpeningBookManager::BookLine> lines =
            book.GetOpeningBook(game.position, game.sengo, game.movesPlayed);
        Te te;
        // Without a book line `te` stays empty, and the `||` below then skips the verdict on it.
        if (!lines.empty()) te = OpeningBookManager::playedMove(lines);
        // As in a game, the player decides where the book knows nothing, or where the rule would end the game.
        if (lines.empty() ||
            Repetition::verdictOfMove(game.occurrences, game.position, game.sengo, te) != Repetition::Verdict::goesOn) {
            te = makePlayer(contestant, game.sengo)->thinkNow(game.position, &game, &book).move;
        }
        // Flushed with each answer, so that a program that sends one line and waits for the reply
        // is not left hanging.
        call.out << (te.isEmpty() ? "resign" : SfenUtil::moveText(te)) << '\n' << std::flush;
    }
}

void runMatch(const Invocation& call) {
    constexpr int maxGames = 1'000'000;
    const Contestant player = parseContestant(call.arguments[0]);
    const Contestant opponent = parseContestant(call.arguments[1]);
    const int games = parseNumber(call.arguments[2], "GAMES", 1, maxGames);
    std::ofstream record;
    if (call.arguments.size() > 3) {
        // Opened before the games are played, so that a path that cannot be written fails at once
        // and not after a long match.
        record.open(call.arguments[3]);
        if (!record) throw CommandError("cannot write the games to \"" + call.arguments[3] + '"');
    }

    // Has to come before `playMatchGames`, whose workers all play from the book.
    OpeningBookManager::loadNow(JousekiData::shipped());
    const std::vector<SelfPlayGame> played = playMatchGames(player, opponent, games);
    const MatchScore score = scoreOf(played);
    call.out << score.wins << ' ' << score.draws << ' ' << score.losses << '\n';
    if (!record.is_open()) return;
    for (std::size_t game = 0; game < played.size(); ++game) {
        const bool first = game % 2 == 0;
        // The players are named as the user typed them, the first mover in front, by the same
        // parity that `playMatchGames` uses.
        record << game << ' ' << call.arguments[first ? 0 : 1] << ' ' << call.arguments[first ? 1 : 0] << ' '
               << gameLine(played[game]) << '\n';
    }
    // Buffered text may fail only when it is written out, and an earlier failure stays set on the
    // stream, so this one test covers the whole file. The totals have been printed by then.
    if (!record.flush()) throw CommandError("cannot write the games to \"" + call.arguments[3] + '"');
}
