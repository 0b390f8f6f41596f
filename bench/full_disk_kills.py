#!/usr/bin/env python3
"""Kills the game at random while it claims presents on a full disk, and counts the starts that credit one twice or
lose what a copy of the store held.

A player holds the 5 diamonds they began with and the 110 of two presents, and two more presents wait for them. The
data folder is a disk of its own, filled but for a few kilobytes, so that the store's writes fail or stop half way.
The game opens the presents and claims both, and is killed at a random moment. Then room is made, the game is started
again and opens its presents, which credits what the server granted and the store did not keep: a round is right
when the player holds the 5 diamonds and all that the server says it granted them, never more, or is told that the
balance may not be what it was and holds no more. Needs the rights of root, for the disk.

    sudo bench/full_disk_kills.py --rounds 40 --seed 1 --program /path/to/marrowgate-drive
"""

import argparse
import collections
import json
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import damaged_copies as copies  # noqa: E402

STORE, BACKUP = copies.STORE, copies.BACKUP


def granted(folder):
    """The diamonds that the server has granted the player, by its record of claims."""
    database = sqlite3.connect(folder / "server.sqlite")
    total = database.execute("SELECT COALESCE(SUM(elementVolume), 0) FROM present_claims").fetchone()[0]
    database.close()
    return 5 + total


def killed_claims(program, folder, chance):
    """Opens the presents and claims both, killed at a random moment; gives how long it ran."""
    commands = [copies.CLOCK, "await Title"] + copies.GREETINGS + [
        "tap ClickOpenButton", "wait 1", "tap getButton 0", "wait 1", "tap getButton 0", "wait 2"]
    game = subprocess.Popen([program, "--data", str(folder), "--language", "en"], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    game.stdin.write("\n".join(commands) + "\n")
    game.stdin.flush()
    after = chance.uniform(0.3, 3.0)
    time.sleep(after)
    game.kill()
    game.wait()
    return after


def fill(folder, leave):
    """Fills the disk under `folder` but for about `leave` bytes."""
    block = b"x" * 1024
    with open(folder / "filler", "wb", buffering=0) as filler:
        try:
            while True:
                filler.write(block)
        except OSError:
            pass
    size = (folder / "filler").stat().st_size
    with open(folder / "filler", "r+b") as filler:
        filler.truncate(max(0, size - leave))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--program", default=str(copies.ROOT / "build/bin/marrowgate-drive"))
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        template = work / "played"
        stored = copies.prepare(options.program, template)
        if stored.get("DiamondSave") != copies.GRANTED:
            raise SystemExit(f"the player holds {stored.get('DiamondSave')} diamonds, not {copies.GRANTED}")
        copies.add_present(template, 300)
        copies.add_present(template, 7)
        disk = work / "disk"
        disk.mkdir()
        counts = collections.Counter()
        for number in range(options.rounds):
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", str(disk)], check=True)
            try:
                folder = disk / "round"
                shutil.copytree(template, folder)
                fill(disk, chance.choice((40, 48, 56, 64, 72, 80)) * 1024)
                after = killed_claims(options.program, folder, chance)
                (disk / "filler").unlink()
                balance, told = copies.settled(options.program, folder)
                balance = 5 if balance is None else balance
                expected = granted(folder)
                counts["rounds"] += 1
                counts["credited twice"] += balance > expected
                counts["lost untold"] += balance < expected and not told
                counts["lost, told"] += balance < expected and told
                counts["exact"] += balance == expected
                names = sorted(path.name for path in folder.iterdir())
                print(f"  {number}: killed after {after:.2f} s: {balance} of {expected} diamonds"
                      f"{', told' if told else ''}; {names}")
            finally:
                subprocess.run(["umount", str(disk)], check=True)
        print(dict(counts))


if __name__ == "__main__":
    main()
