#!/usr/bin/env python3
"""Kills the game while it starts on a damaged store, and counts the starts after which the player is never told.

A player has saved twice, so that the store holds the last save and its backup the one before. The last save is then
damaged, and the game is started on it: it goes back to the backup, repairs the store and shows the notice on the
title menu, which the player closes. Each round kills that start at a random moment between its launch and the
moment that the player has closed the notice, and then starts the game once more: a round is lost when that start
does not show the notice, and the player of the killed one had not tapped its button yet.

Then, with both copies damaged, the start is killed at each call of the system that links, renames or syncs a file
before the notice is closed, one round for each, and the next start's notice is checked for a sentence that it says twice.

With --many, the last save is given, by hand, that many findings to tell, and the time that the game takes to reach the
title menu on it is measured, with the size of the store and its backup there.

    bench/untold_recovery.py
    bench/untold_recovery.py --rounds 500 --program /path/to/marrowgate-drive
    bench/untold_recovery.py --many 5000,20000
"""

import argparse
import collections
import json
import random
import shutil
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLOCK = "clock 2026-01-05T09:00:00"
SETTINGS = '{"device": {"ads": {"all": "none"}}}'
CALLS = "link,linkat,rename,renameat,renameat2,fsync,fdatasync"


def drive(program, folder, commands, timeout=60):
    """The answers to the commands, one JSON object each."""
    done = subprocess.run([program, "--data", str(folder), "--language", "en"], input="\n".join(commands) + "\n",
                          capture_output=True, text=True, timeout=timeout)
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def prepare(program, folder):
    """A player who has saved twice: the last save holds StageClearNormal 7, the backup 6."""
    folder.mkdir()
    (folder / "settings.json").write_text(SETTINGS)
    drive(program, folder, [CLOCK, "await Title", "tap LoginBonusDialog.Close", "set StageClear 12",
                            "set StageClearNormal 6"])
    drive(program, folder, [CLOCK, "await Title", "set StageClearNormal 7"])


def cut_inside(file, key):
    text = file.read_text()
    file.write_text(text[:text.index(f'"{key}": ') + len(key) + 4])


# Waits for the notice, then closes it. The tap is the fifth command: once the fourth has been answered, the player may
# have closed the notice already, before the tap is answered.
CLOSING = [CLOCK, "await Title", "read recoveryDialog", "wait 0.5", "tap recoveryDialog.Close", "wait 1"]
TAPPED_AFTER = 4


def notice(program, folder):
    """The text of the notice that the next start shows, or None."""
    answers = drive(program, folder, [CLOCK, "await Title", "read recoveryDialog"])
    shown = answers[2] if len(answers) > 2 else {}
    return shown.get("text") if shown.get("ok") else None


def killed_at_random(program, template, work, rounds, seed):
    chance = random.Random(seed)
    start = time.monotonic()
    drive(program, template_copy(template, work), CLOSING)
    span = time.monotonic() - start
    counts = collections.Counter()
    for _ in range(rounds):
        folder = template_copy(template, work)
        game = subprocess.Popen([program, "--data", str(folder), "--language", "en"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        game.stdin.write("\n".join(CLOSING) + "\n")
        game.stdin.flush()
        time.sleep(chance.uniform(0, span))
        game.kill()
        answers = game.stdout.read().splitlines()
        game.wait()
        closing = len(answers) >= TAPPED_AFTER
        told = notice(program, folder) is not None
        counts["kills"] += 1
        counts["closing or closed at the kill"] += closing
        counts["told at the next start"] += told
        counts["never told"] += not closing and not told
    return counts


def template_copy(template, work):
    folder = work / "round"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(template, folder)
    return folder


def killed_at_each_call(program, template, work):
    """Each call of each of CALLS in turn: the k-th of a call is the first that any thread makes k times."""
    counts = collections.Counter()
    for call in CALLS.split(","):
        for number in range(1, 1000):
            folder = template_copy(template, work)
            done = subprocess.run(["strace", "-f", "-o", "/dev/null", "-e", f"inject={call}:signal=KILL:when={number}",
                                   program, "--data", str(folder), "--language", "en"],
                                  input="\n".join(CLOSING) + "\n", capture_output=True, text=True, timeout=60)
            answers = [line for line in done.stdout.splitlines() if line.startswith("{")]
            if len(answers) >= TAPPED_AFTER:
                break
            text = notice(program, folder)
            lines = text.splitlines() if text else []
            counts["kills"] += 1
            counts["never told"] += text is None
            counts["a sentence told twice"] += len(lines) != len(set(lines))
    return counts


def with_untold(text, findings, whole):
    """The text with `findings` to tell; its digest matches them only when `whole`."""
    lines = text.split("\n")
    digest = next(index for index, line in enumerate(lines) if line.startswith('\t"#crc32": '))
    after = max(index for index, line in enumerate(lines) if line.startswith('\t"#'))
    lines.insert(after + 1, f'\t"#untold": {json.dumps(json.dumps(findings, separators=(",", ":")), ensure_ascii=False)},')
    if whole:
        del lines[digest]
        members = "\n".join(lines)
        lines.insert(digest, f'\t"#crc32": "{zlib.crc32(members.encode()):08x}",')
    return "\n".join(lines)


def with_many_untold(program, template, work, count, whole):
    """Seconds to the title menu on a last save that holds `count` findings to tell, whole or beside a damaged backup,
    and the sizes of the copies there."""
    folder = template_copy(template, work)
    store, backup = folder / "preferences.json", folder / "preferences.json.backup"
    findings = [{"kind": "savedValues", "lost": [f"Value{number}"], "keptAs": f"preferences.json.unreadable-{number}"}
                for number in range(count)]
    store.write_text(with_untold(store.read_text(), findings, whole))
    stored = store.stat().st_size
    if not whole:
        backup.write_text(backup.read_text()[:backup.stat().st_size // 2])
    start = time.monotonic()
    answers = drive(program, folder, [CLOCK, "await Title", "read recoveryDialog"], timeout=900)
    seconds = time.monotonic() - start
    shown = answers[2] if len(answers) > 2 else {}
    lines = len(shown.get("text", "").splitlines()) if shown.get("ok") else 0
    sizes = {name: (folder / name).stat().st_size for name in ("preferences.json", "preferences.json.backup")}
    return {"findings": count, "whole": whole, "bytes": stored, "seconds to the title": round(seconds, 1),
            "lines of the notice": lines, "at the title": sizes}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--program", default=str(ROOT / "build/bin/marrowgate-drive"))
    parser.add_argument("--many", help="numbers of findings, as 5000,20000")
    options = parser.parse_args()
    if options.many:
        with tempfile.TemporaryDirectory() as name:
            work = Path(name)
            template = work / "played"
            prepare(options.program, template)
            for whole in (True, False):
                for count in options.many.split(","):
                    print(with_many_untold(options.program, template, work, int(count), whole))
        return
    if not shutil.which("strace"):
        sys.exit("strace is needed for the kills at each call")

    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        template = work / "played"
        prepare(options.program, template)
        cut_inside(template / "preferences.json", "StageClearNormal")
        print("last save damaged, killed at random:", dict(killed_at_random(options.program, template, work,
                                                                            options.rounds, options.seed)))
        cut_inside(template / "preferences.json.backup", "StageClearNormal")
        print("both copies damaged, killed at each call that links, renames or syncs:",
              dict(killed_at_each_call(options.program, template, work)))


if __name__ == "__main__":
    main()
