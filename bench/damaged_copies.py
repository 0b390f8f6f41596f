#!/usr/bin/env python3
"""Damages both copies of a player's store, and counts the starts after which the player holds what they should.

Economy: a new player claims the welcome present and a present of 100, so that they hold the 5 diamonds they began
with and the 110 that the server granted. Then one character of the last save is changed so that its text stays whole,
and the backup is cut, and the game is started on them and opens its presents: a round is right when the player holds
115 diamonds, or is told that the balance may not be what it was and holds no more than 115.

Registration: the same player's secret or id is changed in the last save, one value of the backup is damaged so that
the backup is not whole but its registration reads, and the game is started twice: a round is right when, at the second
start, the player is still the same account and a new present can be claimed.

    bench/damaged_copies.py
    bench/damaged_copies.py --random 24 --seed 1 --program /path/to/marrowgate-drive

Two copies: `--two-copies N` damages both copies of the same player at random, each by one of a flipped bit, a cut, an
emptied file or a damaged name of a member, and counts the starts that credit a present twice, and those that hold
less than the player had without telling them.
"""

import argparse
import collections
import json
import random
import re
import shutil
import sqlite3
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLOCK = "clock 2026-01-05T09:00:00"
SETTINGS = '{"device": {"ads": {"all": "none"}}}'
STORE, BACKUP = "preferences.json", "preferences.json.backup"
GRANTED = 5 + 10 + 100
# Closes what greets the player on the title menu, when it shows.
GREETINGS = ["wait 1", "tap LoginBonusDialog.Close", "wait 1", "tap incentiveDialog.NoButton"]


def drive(program, folder, commands, timeout=120):
    """The answers to the commands, one JSON object each."""
    done = subprocess.run([program, "--data", str(folder), "--language", "en"], input="\n".join(commands) + "\n",
                          capture_output=True, text=True, timeout=timeout)
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def add_present(folder, volume):
    database = sqlite3.connect(folder / "server.sqlite")
    with database:
        database.execute("INSERT INTO presents (elementVolume, userMessage) VALUES (?, 'Sorry')", (volume,))
    database.close()


def claim_first(program, folder):
    drive(program, folder, [CLOCK, "await Title"] + GREETINGS + ["tap ClickOpenButton", "wait 1", "tap getButton 0",
                                                                 "wait 2"])


def prepare(program, folder):
    """A player who has claimed the welcome present and then one of 100."""
    folder.mkdir()
    (folder / "settings.json").write_text(SETTINGS)
    claim_first(program, folder)
    add_present(folder, 100)
    claim_first(program, folder)
    return json.loads((folder / STORE).read_text())


def copy_of(template, work):
    folder = work / "round"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(template, folder)
    return folder


def value_span(text, key):
    """Where the value of `key` is in the text."""
    begin = text.index(f'"{key}": ') + len(key) + 4
    end = begin
    while text[end] not in ",\n":
        end += 1
    return begin, end


def replaced(text, key, old, new, which=0):
    """The value of `key` with the `which`-th `old` in it replaced by `new`."""
    begin, end = value_span(text, key)
    value = text[begin:end]
    at = -1
    for _ in range(which + 1):
        at = value.index(old, at + 1)
    return text[:begin] + value[:at] + new + value[at + len(old):] + text[end:]


def cut(text, fraction):
    return text[:int(len(text) * fraction)]


def settled(program, folder):
    """The balance after a start that opens the presents, and whether the notice says it may be wrong."""
    answers = drive(program, folder, [CLOCK, "await Title", "read recoveryDialog", "tap recoveryDialog.Close",
                                      ] + GREETINGS + ["tap ClickOpenButton", "wait 2", "read accountNoticeDialog",
                                      "get DiamondSave"])
    notice = answers[2].get("text", "") if answers[2].get("ok") else ""
    # A key or an id that the damage took keeps what the server granted from this device, and is told as such.
    account = answers[-2].get("text", "") if answers[-2].get("ok") else ""
    return answers[-1].get("value"), ("may not be what they were" in notice or "starts afresh" in notice or
                                      "no longer keeps" in account or "new account was made" in account)


def economy_rounds(program, template, work, stored, chance, randoms):
    text = (template / STORE).read_text()
    ledger_key, diamond_key = "PresentLedgerSave", "DiamondSave"
    begin, _ = value_span(text, ledger_key)
    account = next(iter(json.loads(stored[ledger_key])))
    at = text.index(account, begin)
    other = lambda c: "0" if c != "0" else "1"
    damaged = {}
    for which in (0, len(account) // 2, len(account) - 1):
        damaged[f"account letter {which}"] = text[:at + which] + other(text[at + which]) + text[at + which + 1:]
    for old, new in (("2", "3"), ("1", "4"), ("1", "7")):
        credited = text.index("credited", at)
        number = text.index(old, credited)
        damaged[f"credited id {old} to {new}"] = text[:number] + new + text[number + 1:]
    for old, new in (("115", "915"), ("115", "116"), ("115", "105")):
        damaged[f"balance {old} to {new}"] = replaced(text, diamond_key, old, new)
    backup = (template / BACKUP).read_text()
    rounds = [(name, main, cut(backup, 1 / 3)) for name, main in damaged.items()]
    for number in range(randoms):
        key = chance.choice((diamond_key, ledger_key))
        begin, end = value_span(text, key)
        position = chance.randrange(begin, end)
        flipped = chr(ord(text[position]) ^ (1 << chance.randrange(7)))
        rounds.append((f"random {number}: {key} bit at {position - begin}", text[:position] + flipped +
                       text[position + 1:], cut(backup, chance.random())))
    counts = collections.Counter()
    for name, main, backup_text in rounds:
        folder = copy_of(template, work)
        (folder / STORE).write_text(main)
        (folder / BACKUP).write_text(backup_text)
        balance, told = settled(program, folder)
        right = balance == GRANTED or (told and balance is not None and balance <= GRANTED)
        kind = "hand-made" if not name.startswith("random") else "random bit"
        counts[f"{kind} rounds"] += 1
        counts[f"{kind} right"] += right
        counts[f"{kind} over"] += balance is not None and balance > GRANTED
        counts[f"{kind} under"] += balance is not None and balance < GRANTED and not told
        counts[f"{kind} told"] += told
        print(f"  {name}: {balance} diamonds{', told' if told else ''}")
    return counts


def damaged_at_random(chance, text):
    """`text` with one damage of a kind chosen at random, and the kind."""
    kind = chance.choice(("bit", "cut", "emptied", "name"))
    if kind == "bit":
        position = chance.randrange(len(text))
        return kind, text[:position] + chr(ord(text[position]) ^ (1 << chance.randrange(7))) + text[position + 1:]
    if kind == "cut":
        return kind, cut(text, chance.random())
    if kind == "emptied":
        return kind, ""
    names = [at + 1 for at in range(len(text) - 1) if text[at] == '"' and text[at - 1] in "\t{"]
    begin = chance.choice(names)
    position = chance.randrange(begin, text.index('"', begin))
    return kind, text[:position] + chr(ord(text[position]) ^ (1 << chance.randrange(5))) + text[position + 1:]


def readable(text):
    """The balance and the ledger that `text` holds as lines that read on their own, for the report of a round."""
    held = []
    for key in ("DiamondSave", "PresentLedgerSave"):
        found = re.search(r'\n\t"' + key + r'": ("(?:[^"\\\n]|\\.)*"|-?[0-9]+)(?=,\n|\n})', text)
        held.append(json.loads(found.group(1)) if found else None)
    return held


def two_copy_rounds(program, template, work, chance, count):
    text, backup = (template / STORE).read_text(), (template / BACKUP).read_text()
    counts = collections.Counter()
    for number in range(count):
        main_kind, main = damaged_at_random(chance, text)
        backup_kind, backup_text = damaged_at_random(chance, backup)
        folder = copy_of(template, work)
        (folder / STORE).write_text(main)
        (folder / BACKUP).write_text(backup_text)
        balance, told = settled(program, folder)
        # A balance that is not there reads as a new player's.
        balance = 5 if balance is None else balance
        counts["rounds"] += 1
        counts["credited twice"] += balance is not None and balance > GRANTED
        counts["lost untold"] += balance is not None and balance < GRANTED and not told
        counts["lost, told"] += balance is not None and balance < GRANTED and told
        counts["exact"] += balance == GRANTED
        print(f"  {number}: file {main_kind}, backup {backup_kind}: {balance} diamonds{', told' if told else ''}")
        if balance < GRANTED:
            print(f"      readable in the file: {readable(main)}; in the backup: {readable(backup_text)}")
    return counts


def registration_rounds(program, template, work, stored):
    text = (template / STORE).read_text()
    backup = (template / BACKUP).read_text()
    # A value before the registration cannot be read, so that the backup is not whole but its registration reads.
    damaged_backup = replaced(backup, "AppOpenAdPercetage", "1", "x")
    rounds = []
    for key in ("SecretKeySave", "GenerateIdKeySave"):
        begin, end = value_span(text, key)
        value = text[begin + 1:end - 1]
        for which, new in ((0, None), (len(value) // 2, None), (len(value) - 1, "g")):
            old = value[which]
            new = new or ("0" if old != "0" else "1")
            rounds.append((f"{key} digit {which} to {new}", text[:begin + 1 + which] + new + text[begin + 2 + which:]))
    # A digit cut off the end, which leaves the text whole.
    begin, end = value_span(text, "GenerateIdKeySave")
    rounds.append(("GenerateIdKeySave cut by a digit", text[:end - 2] + text[end - 1:]))
    begin, end = value_span(text, "SecretKeySave")
    rounds.append(("SecretKeySave cut by a digit", text[:end - 2] + text[end - 1:]))
    rounds.append(("SecretKeySave emptied", text[:begin + 1] + text[end - 1:]))
    counts = collections.Counter()
    for name, main in rounds:
        folder = copy_of(template, work)
        (folder / STORE).write_text(main)
        (folder / BACKUP).write_text(damaged_backup)
        drive(program, folder, [CLOCK, "await Title", "tap recoveryDialog.Close", "wait 2"])
        add_present(folder, 7)
        before = drive(program, folder, [CLOCK, "await Title", "get DiamondSave"])[-1].get("value")
        claim_first(program, folder)
        answers = drive(program, folder, [CLOCK, "await Title", "get GenerateIdKeySave", "get DiamondSave"])
        account, after = answers[-2].get("value"), answers[-1].get("value")
        right = before is not None and after == before + 7 and account == stored["GenerateIdKeySave"]
        counts["rounds"] += 1
        counts["same account, a new present credited"] += right
        print(f"  {name}: {before} then {after} diamonds, {'same' if account == stored['GenerateIdKeySave'] else 'other'} account")
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--random", type=int, default=24)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--program", default=str(ROOT / "build/bin/marrowgate-drive"))
    parser.add_argument("--only", choices=("economy", "registration"))
    parser.add_argument("--two-copies", type=int, default=0, metavar="N")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        template = work / "played"
        stored = prepare(options.program, template)
        if stored.get("DiamondSave") != GRANTED:
            raise SystemExit(f"the player holds {stored.get('DiamondSave')} diamonds, not {GRANTED}")
        if options.two_copies:
            print("both copies damaged at random:")
            print(dict(two_copy_rounds(options.program, template, work, random.Random(options.seed),
                                       options.two_copies)))
            return
        if options.only != "registration":
            print("economy, both copies damaged:")
            print(dict(economy_rounds(options.program, template, work, stored, random.Random(options.seed),
                                      options.random)))
        if options.only != "economy":
            print("registration, both copies damaged:")
            print(dict(registration_rounds(options.program, template, work, stored)))


if __name__ == "__main__":
    main()
