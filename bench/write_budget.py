#!/usr/bin/env python3
"""Shows how much one address can store, and how many accounts it can make, as fast as it can send.

1. For SECONDS, CLIENTS connections from 127.0.0.2 send one write after another that anyone may send: game records
   without a user id (`kifu/insertKifu`) and history events without one (`history/insertCommonHistory`), as long as
   the game's own fields allow. It prints how many were stored, how many refused and why, and the database's growth.
2. For SECONDS again, the same connections register one account after another, in both user services.
3. A player on 127.0.0.1 then registers and stores a game record: another address is not held to the first's budget.

    bench/write_budget.py
    bench/write_budget.py --seconds 10 --clients 8 --program /path/to/marrowgate-server

It starts build/bin/marrowgate-server (or --program) on a new database in a temporary folder.
"""

import collections
import http.client
import sqlite3
import sys
import threading
import time
import urllib.parse

import game_server

PLAYER = "127.0.0.1"
GREEDY = "127.0.0.2"

RECORD = ("/Marrowgate/kifu/insertKifu", {
    "generate_id": "", "kifu": "7776FU" * 1001, "count": 1001, "app_ver": 1, "string02": "1_900_99,2_800_99,3_700_99"})
EVENT = ("/Marrowgate/history/insertCommonHistory", {"type": 2, "string01": "", "string03": "詰" * 5461, "int30": 1})
ACCOUNT = ("/Marrowgate/user/register", {"countryCode": "jp", "userName": "", "appVer": "1", "model": "bench"})
PROFILE = ("/api/User/Register", {"language": "ja", "appVer": "1", "model": "bench"})


def post(port, source, path, form):
    """The status and the body of the answer, or None when the connection failed."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30, source_address=(source, 0))
    try:
        connection.request("POST", path, urllib.parse.urlencode(form).encode(),
                           {"Content-Type": "application/x-www-form-urlencoded"})
        answer = connection.getresponse()
        return answer.status, answer.read().decode(errors="replace")
    except OSError:
        return None
    finally:
        connection.close()


def flood(port, seconds, clients, requests):
    """Sends `requests` in turn over `clients` connections at once. Gives the count of each outcome and a reason."""
    outcomes = collections.Counter()
    reasons = {}
    lock = threading.Lock()
    until = time.monotonic() + seconds

    def client(offset):
        index = offset
        while time.monotonic() < until:
            path, form = requests[index % len(requests)]
            index += 1
            answer = post(port, GREEDY, path, form)
            status = answer[0] if answer else "failed"
            with lock:
                outcomes[status] += 1
                if answer and status != 200:
                    reasons[status] = answer[1][:100]

    threads = [threading.Thread(target=client, args=(offset,)) for offset in range(clients)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return outcomes, reasons


def count(database, table):
    with sqlite3.connect(database) as connection:
        return connection.execute(f"SELECT count(*) FROM {table}").fetchone()[0]


def size(database):
    return sum(path.stat().st_size for path in database.parent.glob(database.name + "*"))


def show(outcomes, reasons):
    print("  answers: " + ", ".join(f"{number:,} {status}" for status, number in sorted(outcomes.items(), key=str)))
    for status, reason in reasons.items():
        print(f"  why {status}: {reason}")


def main():
    parser = game_server.arguments(__doc__)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--clients", type=int, default=8)
    options = parser.parse_args()

    with game_server.started(options.program) as served:
        database = served.database
        port = served.port
        before = size(database)
        outcomes, reasons = flood(port, options.seconds, options.clients, [RECORD, EVENT])
        stored = count(database, "game_records") + count(database, "history")
        print(f"{options.seconds:g} s of records and events without a user id from {GREEDY} over {options.clients} "
              f"connections: {stored:,} stored, the database went from {before / 1e6:.1f} to "
              f"{size(database) / 1e6:.1f} MB")
        show(outcomes, reasons)

        users, profiles = count(database, "users"), count(database, "profiles")
        outcomes, reasons = flood(port, options.seconds, options.clients, [ACCOUNT, PROFILE])
        print(f"{options.seconds:g} s of registrations from {GREEDY}: {count(database, 'users') - users:,} users and "
              f"{count(database, 'profiles') - profiles:,} profiles made")
        show(outcomes, reasons)

        records = count(database, "game_records")
        registered = post(port, PLAYER, *ACCOUNT)
        recorded = post(port, PLAYER, *RECORD)
        print(f"then a player on {PLAYER}: registration {registered and registered[0]}, game record "
              f"{recorded and recorded[0]}, {count(database, 'game_records') - records} record stored")
    return 0


if __name__ == "__main__":
    sys.exit(main())
