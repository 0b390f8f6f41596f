#!/usr/bin/env python3
"""Sends a server the cases that its listener must hold to, and prints what came of each.

  split        the game's 158-byte request for the server's time, cut in two at each of its 157 places (the two
               pieces 50 ms apart), then sent a byte at a time: how many were refused, and the answers' `Date`
  grammar      requests outside HTTP/1.1's grammar (a blank before a colon, a folded line, a line without a colon,
               a version of "HTTP/1.9x") and a form value holding "=": each answer's status line
  idle-crowd   under `prlimit --nofile=1024:1024`, 1,000 idle connections from 127.0.0.2, each reopened when cut,
               while a player on 127.0.0.1 fetches a comment list of 78 KB FETCHES times, reading 68 KB a second:
               how many of its fetches were cut short
  ipv6-network 30 addresses of one /64 on the loopback (added with `ip -6 addr add`, and removed after) each register
               an account: how many accounts were made
  refused-sender  under `prlimit --nofile=100:100`, a client that sends a body of 200 KB in pieces of 10 KB 20 ms
               apart and reads only once it has sent it, TRIES times, among 200 idle connections of its own address
               (127.0.0.2), each reopened when cut, so that its connection is cut to make room: what each sender read
  stop         200 reads of a problem list with 7,000 hidden posters from 8 addresses, whose clients then go, then
               SIGTERM: how long the server took to end, and whether a server started on the same database 1 s
               after the signal opened it

    bench/listener_cases.py --kind split --program /path/to/marrowgate-server
"""

import contextlib
import socket
import sqlite3
import subprocess
import threading
import time

import crowded_server
import game_server

GAME_REQUEST = crowded_server.request(b"/Marrowgate/main/loadServerTime", b"a=" + b"a" * 25)
assert len(GAME_REQUEST) == 158, len(GAME_REQUEST)


def answer_of(port, pieces, source="127.0.0.1", pause=0.05):
    with socket.create_connection(("127.0.0.1", port), timeout=30, source_address=(source, 0)) as connection:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        for index, piece in enumerate(pieces):
            if index:
                time.sleep(pause)
            try:
                connection.sendall(piece)
            except OSError:
                break
        answer = bytearray()
        with contextlib.suppress(OSError):
            while chunk := connection.recv(1 << 16):
                answer += chunk
        return bytes(answer)


def run_split(program):
    with game_server.started(program) as server:
        refused = []
        for cut in range(1, len(GAME_REQUEST)):
            answer = answer_of(server.port, [GAME_REQUEST[:cut], GAME_REQUEST[cut:]])
            if not answer.startswith(b"HTTP/1.1 200"):
                refused.append((cut, answer.split(b"\r\n")[0].decode(errors="replace")))
        print(f"cut in two: {len(refused)} of {len(GAME_REQUEST) - 1} refused {refused}")
        answer = answer_of(server.port, [GAME_REQUEST[i:i + 1] for i in range(len(GAME_REQUEST))], pause=0.002)
        print("a byte at a time:", answer.split(b"\r\n")[0].decode(errors="replace"))
        print("Date:", [line.decode() for line in answer.split(b"\r\n") if line.startswith(b"Date:")])


def run_grammar(program):
    line = b"POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nHost: bench\r\n"
    form = b"Content-Type: application/x-www-form-urlencoded\r\n"
    cases = {
        "blank before a colon": line + b"Content-Length : 3\r\n\r\na=a",
        "folded line": line + b"X-A: b\r\n Content-Length: 5000\r\n\r\n",
        "line without a colon": line + b"nonsense\r\nContent-Length: 3\r\n\r\na=a",
        "HTTP/1.9x": b"POST /Marrowgate/main/loadServerTime HTTP/1.9x\r\nContent-Length: 3\r\n\r\na=a",
        "%u3042": line + form + b"Content-Length: 10\r\n\r\na=%u3042xx",
    }
    with game_server.started(program) as server:
        for name, data in cases.items():
            status = answer_of(server.port, [data]).split(b"\r\n")[0].decode(errors="replace")
            print(f"{name}: {status!r}")


def comment_list(server):
    return crowded_server.seed(server.database, 3000)


def run_idle_crowd(program, fetches=20):
    with game_server.started(program, wrapper=("prlimit", "--nofile=1024:1024")) as server:
        ask = comment_list(server)
        stop = threading.Event()
        thread = threading.Thread(target=idle_crowd, args=(server.port, stop, 1000))
        thread.start()
        time.sleep(2)
        whole, cut = 0, 0
        sizes = set()
        for _ in range(fetches):
            try:
                size = slow_fetch(server.port, ask, 68 * 1024)
                sizes.add(size)
                whole += 1
            except OSError:
                cut += 1
        stop.set()
        thread.join()
        print(f"fetches read at 68 KB/s: {whole} whole, {cut} cut of {fetches} (sizes {sorted(sizes)})")


def readable(connection):
    try:
        return connection.recv(1, socket.MSG_PEEK) is not None
    except BlockingIOError:
        return False
    except OSError:
        return True


def slow_fetch(port, data, pace):
    with socket.create_connection(("127.0.0.1", port), timeout=30, source_address=("127.0.0.1", 0)) as connection:
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16 * 1024)
        connection.sendall(data)
        answer = bytearray()
        while chunk := connection.recv(4096):
            answer += chunk
            time.sleep(len(chunk) / pace)
        head, _, body = bytes(answer).partition(b"\r\n\r\n")
        length = int([l for l in head.split(b"\r\n") if l.lower().startswith(b"content-length:")][0].split(b":")[1])
        if len(body) != length:
            raise OSError(f"{len(body)} of {length} bytes")
        return length


def run_ipv6_network(program):
    network = "2001:db8:36:1"
    addresses = [f"{network}::{index + 1:x}" for index in range(30)]
    for address in addresses:
        subprocess.run(["ip", "-6", "addr", "add", f"{address}/64", "dev", "lo", "nodad"], check=True)
    try:
        with game_server.started(program, options=("--host", "::1")) as server:
            body = b"countryCode=jp&userName=&appVer=1&model=bench"
            statuses = {}
            for address in addresses:
                with socket.socket(socket.AF_INET6) as connection:
                    connection.settimeout(30)
                    connection.bind((address, 0, 0, 0))
                    connection.connect(("::1", server.port, 0, 0))
                    connection.sendall(crowded_server.request(b"/Marrowgate/user/register", body))
                    answer = bytearray()
                    while chunk := connection.recv(1 << 16):
                        answer += chunk
                status = bytes(answer[:12]).decode()
                statuses[status] = statuses.get(status, 0) + 1
            print(f"30 addresses of one /64 each register: {statuses}")
    finally:
        for address in addresses:
            subprocess.run(["ip", "-6", "addr", "del", f"{address}/64", "dev", "lo"], check=False)


def heavy_read(database):
    """A list of problems with 7,000 hidden posters (a body of about 240 KB), over 5,000 problems."""
    with sqlite3.connect(database, timeout=10) as db:
        db.executemany("INSERT INTO problems (generate_id, board_data, te, active) VALUES (?, '', 3, 1)",
                       [(f"{index:032x}",) for index in range(5000)])
    hidden = ",".join(f"{index + 10**6:032x}" for index in range(7000)).encode()
    return crowded_server.request(b"/api/UserProblem/GetUserProblemListRemoveNG",
                                  b"page=0&ng_generate_ids=" + hidden)


def idle_crowd(port, stop, count=200, source="127.0.0.2"):
    """Keeps `count` idle connections from `source` open, reopening each that is cut, until `stop` is set."""
    idle = []
    while not stop.is_set():
        idle = [c for c in idle if not readable(c)]
        while len(idle) < count and not stop.is_set():
            with contextlib.suppress(OSError):
                connection = socket.socket()
                connection.setblocking(False)
                connection.bind((source, 0))
                with contextlib.suppress(BlockingIOError):
                    connection.connect(("127.0.0.1", port))
                idle.append(connection)
        time.sleep(0.05)
    for connection in idle:
        connection.close()


def slow_sender(port, source):
    """Sends a body of 200 KB in pieces, reading only once it has sent it all: the status line read, or the failure."""
    piece = b"x" * 10_000
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=30, source_address=(source, 0)) as connection:
            connection.sendall(crowded_server.request(b"/Marrowgate/main/loadServerTime", b"", 2 + 20 * len(piece)))
            connection.sendall(b"a=")
            for _ in range(20):
                time.sleep(0.02)
                connection.sendall(piece)
            answer = connection.recv(4096)
            return answer.split(b"\r\n")[0].decode() if answer else "closed unanswered"
    except OSError as error:
        return type(error).__name__


def run_refused_sender(program, tries=20):
    with game_server.started(program, wrapper=("prlimit", "--nofile=100:100")) as server:
        stop = threading.Event()
        thread = threading.Thread(target=idle_crowd, args=(server.port, stop))
        thread.start()
        time.sleep(1)
        outcomes = {}
        for _ in range(tries):
            outcome = slow_sender(server.port, "127.0.0.2")
            outcomes[outcome] = outcomes.get(outcome, 0) + 1
        stop.set()
        thread.join()
        print(f"cut to make room, among its address's idle crowd: {outcomes}")


def run_stop(program):
    with game_server.started(program) as server:
        ask = heavy_read(server.database)
        began = time.monotonic()
        answer_of(server.port, [ask])
        print(f"one read alone: {time.monotonic() - began:.3f} s")
        connections = []
        for index in range(200):
            connection = socket.create_connection(("127.0.0.1", server.port),
                                                  source_address=(f"127.0.0.{2 + index % 8}", 0))
            connection.sendall(ask)
            connections.append(connection)
        time.sleep(0.5)
        for connection in connections:
            connection.close()
        began = time.monotonic()
        server.process.terminate()
        ended = []
        waiter = threading.Thread(target=lambda: (server.process.wait(), ended.append(time.monotonic() - began)))
        waiter.start()
        time.sleep(1)
        again = subprocess.Popen([program, "--port", "0", "--db", str(server.database)], stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True)
        line = again.stdout.readline().strip()
        again.terminate()
        _, error = again.communicate()
        waiter.join()
        print(f"ended {ended[0]:.2f} s after SIGTERM; a server started 1 s after: {line or error.strip()!r}")


def main():
    parser = game_server.arguments(__doc__)
    parser.add_argument("--kind", choices=["split", "grammar", "idle-crowd", "ipv6-network", "refused-sender", "stop"], default="split")
    parser.add_argument("--fetches", type=int, default=20)
    parser.add_argument("--tries", type=int, default=20)
    options = parser.parse_args()
    if options.kind == "split":
        run_split(options.program)
    elif options.kind == "grammar":
        run_grammar(options.program)
    elif options.kind == "idle-crowd":
        run_idle_crowd(options.program, options.fetches)
    elif options.kind == "refused-sender":
        run_refused_sender(options.program, options.tries)
    elif options.kind == "ipv6-network":
        run_ipv6_network(options.program)
    else:
        run_stop(options.program)


if __name__ == "__main__":
    main()
