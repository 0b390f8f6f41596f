#!/usr/bin/env python3
"""Compares the games of two builds' matches, move by move, and counts how they ended.

Each folder holds the games files that `marrowgate-tools match A B GAMES A-B.games` wrote, one a pair of players; the
games of one seed open alike in both. For every pair found in both folders this prints the scores, the games that
ended by repetition and by repetition with check, and for each game that differs the first move where it does, with
what the position held that explains it:

- `mate`: the side to move had a mate whose shortest length is shorter than the solver's line at its level's bound;
- `repetition`: a legal move there would have brought a position about for the fourth time, noted where the move
  played before did and so ended the game;
- `unexplained`: neither, printed in full.

    bench/match_compare.py BEFORE AFTER [--tools build/bin/marrowgate-tools]
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The longest mate that each level looks for, from the levels' table in src/engine/ai/ai2.cpp; Cpu0 looks for none.
MATE_DEPTHS = {f"Cpu{level}": depth for level, depth in enumerate([0, 1, 1, 1, 3, 3, 3, 5, 5, 5, 5, 5, 5, 7])}
FINAL_OCCURRENCE = 4
START = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b -"


class Position:
    """A position in SFEN terms, enough to play USI moves on; legality is the engine's business."""

    def __init__(self, sfen):
        board, self.side, hands = sfen.split()[:3]
        self.board = {}
        for rank, row in enumerate(board.split("/"), start=1):
            file = 9
            for piece in re.findall(r"\+?[A-Za-z]|\d", row):
                if piece.isdigit():
                    file -= int(piece)
                else:
                    self.board[(file, rank)] = piece
                    file -= 1
        self.hands = {}
        for count, piece in re.findall(r"(\d*)([A-Za-z])", "" if hands == "-" else hands):
            self.hands[piece] = self.hands.get(piece, 0) + int(count or 1)

    def sfen(self):
        rows = []
        for rank in range(1, 10):
            row, empty = "", 0
            for file in range(9, 0, -1):
                piece = self.board.get((file, rank))
                if piece is None:
                    empty += 1
                    continue
                row += (str(empty) if empty else "") + piece
                empty = 0
            rows.append(row + (str(empty) if empty else ""))
        hands = "".join((str(self.hands[p]) if self.hands[p] > 1 else "") + p
                        for p in "RBGSNLPrbgsnlp" if self.hands.get(p))
        return f"{'/'.join(rows)} {self.side} {hands or '-'}"

    def after(self, move):
        played = Position.__new__(Position)
        played.board, played.hands = dict(self.board), dict(self.hands)
        sente = self.side == "b"
        played.side = "w" if sente else "b"
        to = (int(move[2]), ord(move[3]) - ord("a") + 1)
        if move[1] == "*":
            piece = move[0] if sente else move[0].lower()
            played.hands[piece] -= 1
        else:
            piece = played.board.pop((int(move[0]), ord(move[1]) - ord("a") + 1))
            if to in played.board:
                taken = played.board[to].lstrip("+")
                taken = taken.upper() if sente else taken.lower()
                played.hands[taken] = played.hands.get(taken, 0) + 1
            if move.endswith("+"):
                piece = "+" + piece
        played.board[to] = piece
        return played


class Tools:
    def __init__(self, binary):
        self.binary = binary

    def lines(self, command, sfens):
        out = subprocess.run([self.binary, *command], input="".join(s + "\n" for s in sfens), text=True,
                             capture_output=True, check=True).stdout
        return out.splitlines()

    def legal_moves(self, sfen):
        return self.lines(["moves"], [sfen])[0].split()

    def think(self, player, line):
        return self.lines(["think", player], [line])[0]

    def mates(self, sfen, bound):
        shortest, proven = self.lines(["mate", str(bound)], [sfen])[0].split()
        return int(shortest), int(proven)


def read_games(path):
    games = {}
    for line in path.read_text().splitlines():
        number, sente, gote, ending, winner, *moves = line.split()
        games[int(number)] = {"players": (sente, gote), "ending": ending, "winner": winner, "moves": moves}
    return games


def score(games, player):
    wins = draws = losses = 0
    for game in games.values():
        if game["winner"] == "-":
            draws += 1
        elif game["players"][0 if game["winner"] == "sente" else 1] == player:
            wins += 1
        else:
            losses += 1
    return wins, draws, losses


def explain(game, ply, new_move, tools):
    """Why the mover of `ply` may choose otherwise now: the position there, with the game's repetitions. A repetition
    is confirmed where the build that is compared plays the old move without the game's moves and the new one with
    them, as `think` plays them."""
    position = Position(START)
    # The first position counts too, as if the side not to move there had just moved.
    seen = {(position.sfen(), "w"): 1}
    for move in game["moves"][:ply]:
        mover = position.side
        position = position.after(move)
        key = (position.sfen(), mover)
        seen[key] = seen.get(key, 0) + 1
    sfen = position.sfen()
    player = game["players"][0 if position.side == "b" else 1]
    for move in tools.legal_moves(sfen):
        if seen.get((position.after(move).sfen(), position.side), 0) + 1 >= FINAL_OCCURRENCE:
            old_move = game["moves"][ply] if ply < len(game["moves"]) else "resign"
            confirmed = (tools.think(player, f"{sfen} {ply + 1}") == old_move and
                         tools.think(player, f"{START} 1 moves {' '.join(game['moves'][:ply])}") == new_move)
            return "repetition" + ("" if confirmed else " (not confirmed)"), sfen
    bound = MATE_DEPTHS[player.split(":")[0]]
    if bound >= 3:
        shortest, proven = tools.mates(sfen, bound)
        if 0 < shortest < proven:
            return "mate", sfen
    return "unexplained", sfen


def compare(name, before, after, tools):
    player = name.split("-")[0]
    lines = [f"{name}: before {' '.join(map(str, score(before, player)))}, "
             f"after {' '.join(map(str, score(after, player)))}"]
    for label, games in (("before", before), ("after", after)):
        endings = [game["ending"] for game in games.values()]
        lines.append(f"  {label}: {endings.count('repetition') + endings.count('perpetual-check')} of {len(games)} "
                     f"ended by repetition, {endings.count('perpetual-check')} of them with check")
    reasons = {}
    for number in sorted(set(before) & set(after)):
        old, new = before[number]["moves"], after[number]["moves"]
        if old == new and before[number]["ending"] == after[number]["ending"]:
            reasons["same"] = reasons.get("same", 0) + 1
            continue
        ply = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b), min(len(old), len(new)))
        reason, sfen = explain(before[number], ply, new[ply] if ply < len(new) else "resign", tools)
        if reason == "repetition" and ply + 1 == len(old) and before[number]["ending"] != "no-move":
            reason += " (the move before ended the game)"
        reasons[reason] = reasons.get(reason, 0) + 1
        lines.append(f"  game {number}, move {ply + 1}: {reason}; before "
                     f"{old[ply] if ply < len(old) else '(end: ' + before[number]['ending'] + ')'} "
                     f"({before[number]['ending']}), after "
                     f"{new[ply] if ply < len(new) else '(end: ' + after[number]['ending'] + ')'} "
                     f"({after[number]['ending']})" + (f"\n    {sfen}" if reason == "unexplained" else ""))
    lines.insert(1, "  games: " + ", ".join(f"{count} {reason}" for reason, count in sorted(reasons.items())))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("before", type=Path)
    parser.add_argument("after", type=Path)
    parser.add_argument("--tools", default=str(ROOT / "build/bin/marrowgate-tools"))
    arguments = parser.parse_args()
    tools = Tools(arguments.tools)
    names = sorted({p.stem for p in arguments.before.glob("*.games")} & {p.stem for p in arguments.after.glob("*.games")},
                   key=lambda name: [int(n) for n in re.findall(r"\d+", name)])
    if not names:
        sys.exit("no games files in both folders")
    for name in names:
        before, after = (read_games(folder / f"{name}.games") for folder in (arguments.before, arguments.after))
        if len(before) != len(after):
            print(f"{name}: {len(before)} games before and {len(after)} after, left out", flush=True)
            continue
        print(compare(name, before, after, tools), flush=True)


if __name__ == "__main__":
    main()
