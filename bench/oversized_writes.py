#!/usr/bin/env python3
"""Sends the game server what the game itself never would, and shows what the server keeps of it.

1. A registered player uploads a time-attack total of 2,147,483,647 under a name of 1 KB, and the all-time list is
   read back: is that player first, and under what name?
2. COUNT game records and COUNT history events are uploaded with no user id, each with its texts at 16 KB, and the
   growth of the database (with its write-ahead log) and the time taken are printed, with how many were refused.
3. The same again with the longest texts that the game itself sends there: a game record of 1,001 moves and a
   feedback text that fills its box.

    bench/oversized_writes.py
    bench/oversized_writes.py --count 1000 --program /path/to/marrowgate-server

Without --server it starts build/bin/marrowgate-server (or --program) on a new database in a temporary folder.
"""

import datetime
import json
import sys
import time
import urllib.error
import urllib.parse
import urllib.request

import game_server

BIG = 16 * 1024


def post(base, path, form):
    """The status and the body of the answer."""
    data = urllib.parse.urlencode(form).encode()
    try:
        with urllib.request.urlopen(base + path, data, timeout=30) as answer:
            return answer.status, answer.read().decode()
    except urllib.error.HTTPError as refusal:
        return refusal.code, refusal.read().decode()


def size(database):
    return sum(path.stat().st_size for path in database.parent.glob(database.name + "*"))


def megabytes(count):
    return f"{count / 1e6:.1f} MB"


def main():
    parser = game_server.arguments(__doc__)
    parser.add_argument("--count", type=int, default=1000)
    options = parser.parse_args()

    with game_server.started(options.program) as served:
        database = served.database
        base = served.address
        status, body = post(base, "/Marrowgate/user/register", {"countryCode": "jp", "userName": "", "appVer": "1"})
        user = json.loads(body)
        today = datetime.date.today().strftime("%Y%m%d")
        most = 2**31 - 1
        status, body = post(base, "/Marrowgate/ranking/replaceRanking", {
            "generate_id": user["generateId"], "country_code": "jp", "user_name": "x" * 1024, "score": most,
            "daily": most, "total": most, "int01": 0, "int02": 0, "int03": 0, "app_ver": 1, "model": "bench",
            "order": 1, "date_int": today, "secret": user["secret"]})
        print(f"time-attack total {most:,} under a 1 KB name: {status} {body[:100]}")
        status, body = post(base, "/Marrowgate/ranking/loadRankingTotal", {"id": ""})
        rows = [row for row in json.loads(body).get("list", []) if row]
        first = rows[0] if rows else None
        if first and first["generateId"] == user["generateId"]:
            print(f"  first in the all-time list, total {first['total']:,}, name of {len(first['userName'])} bytes")
        else:
            print("  not in the all-time list")

        before = size(database)
        started = time.monotonic()
        refused = {"records": 0, "events": 0}
        reasons = {}
        for _ in range(options.count):
            status, body = post(base, "/Marrowgate/kifu/insertKifu", {
                "generate_id": "", "kifu": "7776FU" * (BIG // 6), "level": 0, "result": 0, "play_type": 1,
                "time": 0, "count": 0, "order": 0, "unique": 0, "oute_count": 0, "app_ver": 1,
                "string01": "x" * BIG, "string02": "x" * BIG, "string03": "x" * BIG})
            if status != 200:
                refused["records"] += 1
                reasons["record"] = body
        for _ in range(options.count):
            status, body = post(base, "/Marrowgate/history/insertCommonHistory", {
                "type": 2, "string01": "", "string02": "x" * BIG, "string03": "x" * BIG, "int30": 1})
            if status != 200:
                refused["events"] += 1
                reasons["history event"] = body
        seconds = time.monotonic() - started
        print(f"{options.count} records and {options.count} history events with 16 KB texts, no user id: "
              f"{refused['records']} and {refused['events']} refused")
        print(f"  the database grew from {megabytes(before)} to {megabytes(size(database))} in {seconds:.1f} s")
        for kind, reason in reasons.items():
            print(f"  why a {kind} was refused: {reason[:100]}")

        before = size(database)
        started = time.monotonic()
        refused = 0
        for _ in range(options.count):
            status, _ = post(base, "/Marrowgate/kifu/insertKifu", {
                "generate_id": "", "kifu": "7776FU" * 1001, "count": 1001, "app_ver": 1,
                "string02": "1_900_99,2_800_99,3_700_99"})
            refused += status != 200
            status, _ = post(base, "/Marrowgate/history/insertCommonHistory", {
                "type": 2, "string01": "", "string03": "詰" * (BIG // 3), "int30": 1})
            refused += status != 200
        print(f"{options.count} of each again, as long as the game's own fields allow (a game of 1,001 moves, a "
              f"feedback of {BIG // 3} characters): {refused} refused")
        print(f"  the database grew from {megabytes(before)} to {megabytes(size(database))} in "
              f"{time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
