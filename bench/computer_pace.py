#!/usr/bin/env python3
"""Times the computer's moves on the game's own clock, in real games.

Each game runs in marrowgate-drive: the computer at LEVEL plays the second side, and the first side's moves, chosen
by `marrowgate-tools think PLAYER` on the position the board shows, are made by taps. A computer move is timed from
the player's last tap until its move stands on the board, in steps of STEP seconds of game time. Moves from the
opening book are listed apart: theirs is the fixed pacing of a turn (the wait, the meter and the slide).

    bench/computer_pace.py --games 3 --level 13 --player Cpu4

prints the machine (its CPU and cores) and its load average, one line a computer move (ply, seconds on the game's
clock and of real time, the CPU time that the game used meanwhile, whether from the book) and, for each game and for
all of them, the median and the longest of the moves out of the book: all of them, those after ply 40, and the middle
ones (plies 20 to 80). The load averages before and after each game tell how much else the machine was doing.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HAND_NAMES = {"P": "FU", "L": "KY", "N": "KE", "S": "GI", "G": "KI", "B": "KA", "R": "HI"}
GREETINGS = ["LoginBonusDialog.Close", "incentiveDialog.NoButton", "sampleAd.closeAd"]


class Drive:
    """One marrowgate-drive process, a command at a time."""

    def __init__(self, binary, data, seed):
        self.process = subprocess.Popen(
            [str(binary), "--data", str(data), "--language", "en", "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def run(self, command):
        self.process.stdin.write(command + "\n")
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError(f"the drive ended at: {command}")
            try:
                return json.loads(line)
            except json.JSONDecodeError:
                continue

    def must(self, command):
        answer = self.run(command)
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def shows(self, look, name):
        return any(control["name"] == name and control.get("reachable") for control in look["controls"])

    def cpu_seconds(self):
        """The CPU time that the game has used so far, of all its threads."""
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class Thinker:
    """`marrowgate-tools think PLAYER`, a position at a time."""

    def __init__(self, binary, player):
        self.process = subprocess.Popen([str(binary), "think", player], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def move(self, sfen, move_number):
        self.process.stdin.write(f"{sfen} {move_number}\n")
        return self.process.stdout.readline().strip()

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def machine():
    """The CPU's name and the cores, all of them and those that this process may use."""
    model = "unknown CPU"
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} cores, {len(os.sched_getaffinity(0))} usable"


def load():
    return "load average {:.2f} {:.2f} {:.2f}".format(*os.getloadavg())


def book_positions():
    lines = (ROOT / "assets/book/book.txt").read_text(encoding="utf-8").splitlines()
    return {line.replace("sfen ", "") for line in lines if "sfen " in line}


def square(text):
    """7g as 77."""
    return f"{text[0]}{ord(text[1]) - ord('a') + 1}"


def tap_move(drive, move):
    if move[1] == "*":
        drive.must(f"hand 0 {HAND_NAMES[move[0]]}")
        drive.must(f"square {square(move[2:4])}")
        return
    drive.must(f"square {square(move[0:2])}")
    drive.must(f"square {square(move[2:4])}")
    if drive.shows(drive.must("look"), "promateYesButton"):
        drive.must("tap " + ("promateYesButton" if move.endswith("+") else "promateNoButton"))


def start_game(drive, level):
    drive.must("await Title")
    while True:
        open_greeting = next((button for button in GREETINGS
                              if drive.run("read " + button).get("reachable")), None)
        if not open_greeting:
            break
        drive.must("tap " + open_greeting)
    drive.must("tap NormalTaikyoku")
    drive.must("await NormalTikyokuSetup")
    drive.must(f"choose cpuLevelDd {level}")
    drive.must("tap senteType.first")
    drive.must("tap NormalGameStart")
    drive.must("await NormalGame")


def play_game(args, seed, book):
    """The computer's moves of one game: (ply, game seconds, wall seconds, CPU seconds, from the book)."""
    moves = []
    with tempfile.TemporaryDirectory() as data:
        drive = Drive(args.drive, data, seed)
        thinker = Thinker(args.tools, args.player)
        try:
            start_game(drive, args.level)
            for pair in range(args.max_moves):
                look = drive.must("look")
                if drive.shows(look, "endDialog") or " b " not in look["sfen"] + " ":
                    break
                # The tapping side moves first, so its moves are the odd plies.
                ply = 2 * pair + 1
                move = thinker.move(look["sfen"], ply)
                if move == "resign":
                    break
                # Taps count only once the computer's last move has slid into place.
                after = look
                for _ in range(100):
                    tap_move(drive, move)
                    after = drive.must("look")
                    if " w " in after["sfen"] + " ":
                        break
                    drive.must(f"wait {args.step}")
                else:
                    raise RuntimeError(f"the board does not take {move}")
                from_book = after["sfen"] in book
                game_seconds, began, cpu_began = 0.0, time.monotonic(), drive.cpu_seconds()
                while " w " in after["sfen"] + " " and not drive.shows(after, "endDialog"):
                    drive.must(f"wait {args.step}")
                    game_seconds += args.step
                    after = drive.must("look")
                if drive.shows(after, "endDialog"):
                    break
                wall, cpu = time.monotonic() - began, drive.cpu_seconds() - cpu_began
                moves.append((ply + 1, game_seconds, wall, cpu, from_book))
                print(f"seed {seed} ply {ply + 1}: {game_seconds:.2f} s on the game's clock, {wall:.2f} s of real "
                      f"time, {cpu:.2f} s of CPU{', book' if from_book else ''}", flush=True)
        finally:
            thinker.close()
            drive.close()
    return moves


def summary(label, moves):
    """Of (seconds, CPU seconds) pairs."""
    if not moves:
        return f"{label}: none"
    seconds, cpu = max(moves)
    return (f"{label}: {len(moves)} moves, median {statistics.median(s for s, _ in moves):.2f} s, "
            f"longest {seconds:.2f} s ({cpu:.2f} s of CPU)")


def report(title, moves):
    searched = [(ply, (seconds, cpu)) for ply, seconds, _, cpu, from_book in moves if not from_book]
    booked = [(seconds, cpu) for _, seconds, _, cpu, from_book in moves if from_book]
    print(title)
    print("  " + summary("book moves", booked))
    print("  " + summary("out of the book", [move for _, move in searched]))
    print("  " + summary("after ply 40", [move for ply, move in searched if ply > 40]))
    print("  " + summary("plies 20 to 80", [move for ply, move in searched if 20 <= ply <= 80]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--games", type=int, default=3)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--level", type=int, default=13, help="the computer's level, 1 to 13")
    parser.add_argument("--player", default="Cpu4", help="who chooses the tapped moves")
    parser.add_argument("--max-moves", type=int, default=120, help="of the tapping side")
    parser.add_argument("--step", type=float, default=0.05, help="game seconds between looks")
    parser.add_argument("--build", type=Path, default=ROOT / "build/bin")
    args = parser.parse_args()
    args.drive = args.build / "marrowgate-drive"
    args.tools = args.build / "marrowgate-tools"

    book = book_positions()
    print(f"machine: {machine()}")
    print(f"before: {load()}", flush=True)
    everything = []
    for seed in range(args.first_seed, args.first_seed + args.games):
        began = load()
        moves = play_game(args, seed, book)
        report(f"game {seed} ({began} before, {load()} after)", moves)
        everything += moves
    report("all games", everything)
    print(f"after: {load()}")


if __name__ == "__main__":
    sys.exit(main())
