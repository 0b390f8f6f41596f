#!/usr/bin/env python3
"""Times a player's small list read while other addresses ask for the heaviest lists that they may.

--kind hidden (the default): 8 addresses (127.0.0.2 to 127.0.0.9), two connections at a time each, ask for the newest
problems one after another with a list of --hidden hidden posters (the game keeps at most 1,000; --hidden 7900 makes
the 256 KB of the largest request). The server holds --problems problems of 100 posters, of whom the list hides all but
one.

--kind poster: one poster has --problems problems and as many reports, and the 8 addresses ask for their problems and
their reports one after another.

Meanwhile the player, from 127.0.0.1, reads the newest problems every 0.3 s, timed from its connection to the end of
its answer (given up after 30 s, the game's own time limit), for --seconds. It prints the player's waits, what the
others were answered, the size of each kind of answer, and the server's largest resident memory.

    bench/heavy_reads.py --hidden 7900
    bench/heavy_reads.py --kind poster --problems 10000 --program /path/to/marrowgate-server
"""

import socket
import sqlite3
import statistics
import threading
import time

import game_server

GIVE_UP = 30.0
PLAYER = "127.0.0.1"
OTHERS = [f"127.0.0.{index}" for index in range(2, 10)]
POSTER = "b" * 32


def request(path, body):
    return (b"POST " + path + b" HTTP/1.1\r\nHost: bench\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)


def ask(port, message, source):
    """The status and the body of the answer."""
    with socket.create_connection(("127.0.0.1", port), timeout=GIVE_UP, source_address=(source, 0)) as connection:
        connection.sendall(message)
        answer = b""
        while chunk := connection.recv(1 << 16):
            answer += chunk
    head, _, body = answer.partition(b"\r\n\r\n")
    return int(head.split()[1]) if head else 0, body


def seed(database, problems, kind):
    with sqlite3.connect(database, timeout=30) as db:
        if kind == "hidden":
            rows = ((f"{index % 100:032x}", "0,_", 3, f"problem {index}") for index in range(problems))
        else:
            rows = ((POSTER, "0," * 139 + "_" * 12, 3, "題" * 30) for _ in range(problems))
        db.executemany("INSERT INTO problems (generate_id, board_data, te, title, active) VALUES (?, ?, ?, ?, 1)", rows)
        if kind == "poster":
            db.executemany("INSERT INTO poster_reports (generate_id, name, ng_generate_id, ng_name, problem_id) "
                           "VALUES (?, ?, ?, ?, ?)",
                           ((POSTER, "名" * 16, "c" * 32, "名" * 16, index) for index in range(problems)))


def main():
    parser = game_server.arguments(__doc__)
    parser.add_argument("--kind", choices=["hidden", "poster"], default="hidden")
    parser.add_argument("--hidden", type=int, default=1000)
    parser.add_argument("--problems", type=int, default=10_000)
    parser.add_argument("--seconds", type=float, default=20.0)
    options = parser.parse_args()

    small = request(b"/api/UserProblem/GetUserProblemListRemoveNG", b"page=0&ng_generate_ids=")
    if options.kind == "hidden":
        # All posters but one hidden, so that a page is found only past nearly every problem.
        hidden = ",".join(f"{index:032x}" for index in range(1, 1 + options.hidden)).encode()
        heavy = [request(b"/api/UserProblem/GetUserProblemListRemoveNG", b"page=0&ng_generate_ids=" + hidden)]
    else:
        heavy = [request(b"/api/UserProblem/GetUserProblemListMatchGenerateID", b"generate_id=" + POSTER.encode()),
                 request(b"/api/UserProblemNGUserHistory/GetUserProblemNGUserHstList",
                         b"generate_id=" + POSTER.encode())]

    with game_server.started(options.program) as served:
        seed(served.database, options.problems, options.kind)
        for message in heavy:
            status, body = ask(served.port, message, OTHERS[0])
            print(f"one heavy request of {len(message):,} bytes: {status}, {len(body):,} bytes: {body[:80]!r}")

        until = time.monotonic() + options.seconds
        outcomes = {}
        lock = threading.Lock()

        def other(source, index):
            message = heavy[index % len(heavy)]
            while time.monotonic() < until:
                try:
                    status, _ = ask(served.port, message, source)
                except OSError:
                    status = 0
                with lock:
                    outcomes[status] = outcomes.get(status, 0) + 1

        threads = [threading.Thread(target=other, args=(source, index))
                   for source in OTHERS for index in range(2)]
        for thread in threads:
            thread.start()
        memory = []

        def sample():
            while time.monotonic() < until:
                memory.append(game_server.resident_megabytes(served.process.pid))
                time.sleep(0.1)

        sampler = threading.Thread(target=sample)
        sampler.start()
        time.sleep(0.5)
        waits, failures = game_server.timed(lambda: ask(served.port, small, PLAYER)[0] == 200,
                                            until - time.monotonic(), pause=0.3)
        for thread in [*threads, sampler]:
            thread.join()

    print(f"player: {len(waits)} answered, {failures} failed; wait median {statistics.median(waits) * 1000:.0f} ms, "
          f"longest {max(waits) * 1000:.0f} ms")
    print("others, by status:", dict(sorted(outcomes.items())))
    print(f"server's largest resident memory: {max(memory):.0f} MB")


if __name__ == "__main__":
    main()
