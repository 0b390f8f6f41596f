#!/usr/bin/env python3
"""Times a player's requests while a crowd of clients from other addresses does what the game never does.

The server starts on a new database with one problem that has COMMENTS comments of 200 characters (a comment list of
about 2.3 MB). Then, with --kind crowd (the default), for --seconds:

  drippers     DRIPPERS connections from as many addresses (127.0.1.x) send a byte of a request every 2 s, half of
               them in the header and half in the body, each replaced as soon as it is cut.
  flooders     FLOODERS connections from 127.0.0.20 declare a body of 10^15 bytes and send as fast as they can, each
               replaced as soon as it is cut; the bytes that each connection took before it failed are counted (what
               the system took, not only what the server read).
  non-readers  UNREAD connections from 127.0.0.2 to 127.0.0.9 ask for the comment list and never read, each closed
               after 12 s and replaced.
  the player   from 127.0.0.1, an ordinary request every 0.3 s, timed from its connection to the end of its answer
               (given up after 30 s, the game's own time limit).

It prints the player's waits (99th percentile and longest), the server's peak resident memory, and the flooders'
bytes. The other kinds each send one request and print its answer's status and size, how long it took and the
server's peak memory:

  ranges N     the comment list with a `Range` header of N overlapping ranges (bytes=0-,0-,...)
  oversized    a header that declares Content-Length 262145, and nothing after it

and "slow-reader" asks for the comment list and takes 16 KB of it a second: it prints how much it was sent, and how
long after it asked the last of it came.

    bench/crowded_server.py
    bench/crowded_server.py --kind ranges --ranges 400
    bench/crowded_server.py --kind oversized --program /path/to/marrowgate-server

It starts build/bin/marrowgate-server (or --program) under `prlimit --as=3500000000`, so that a server that would take
more memory than that fails with std::bad_alloc, and says so.
"""

import asyncio
import multiprocessing
import socket
import sqlite3
import sys
import tempfile
import threading
import time

import game_server

GIVE_UP = 30.0
PLAYER = "127.0.0.1"
FLOODER = "127.0.0.20"
UNREAD_HOLD = 12.0
ADDRESS_SPACE = 3_500_000_000


def request(path, body, length=None, more=b""):
    length = len(body) if length is None else length
    return (b"POST " + path + b" HTTP/1.1\r\nHost: bench\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            b"Content-Length: " + str(length).encode() + b"\r\n" + more + b"\r\n" + body)


ORDINARY = request(b"/Marrowgate/main/loadServerTime", b"a=a")
COMMENTS_PATH = b"/api/UserProblemComment/GetUserProblemCommentListMatchProblemID"
DRIPPED = request(b"/Marrowgate/main/loadServerTime", b"a=" + b"x" * 998)


def seed(database, comments):
    """One problem with `comments` comments of 200 characters, written beside the running server."""
    with sqlite3.connect(database, timeout=10) as db:
        problem = db.execute("INSERT INTO problems (generate_id, board_data, te) VALUES (?, '', 3)", ("a" * 32,)).lastrowid
        db.executemany("INSERT INTO comments (generate_id, problem_id, comment) VALUES (?, ?, ?)",
                       [("b" * 32, problem, "\u3042" * 200)] * comments)
    return request(COMMENTS_PATH, b"problem_id=%d" % problem)


def exchange(port, data, source=PLAYER, timeout=GIVE_UP):
    """Sends `data` and gives all that comes back until the server closes the connection."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout, source_address=(source, 0)) as connection:
        connection.sendall(data)
        answer = bytearray()
        try:
            while chunk := connection.recv(1 << 20):
                answer += chunk
        except ConnectionResetError:
            pass
    return bytes(answer)


def play(port, seconds, results):
    """The player: one ordinary request after another, each timed."""
    results.put(game_server.timed(lambda: exchange(port, ORDINARY).startswith(b"HTTP/1.1 200"), seconds))


def flood(port, connections, seconds, results):
    """Connections that declare an endless body and send it as fast as the server takes it."""
    until = time.monotonic() + seconds
    pushed = [[] for _ in range(connections)]
    chunk = b"x" * 65536

    def flooder(index):
        while time.monotonic() < until:
            sent = 0
            try:
                with socket.create_connection(("127.0.0.1", port), source_address=(FLOODER, 0)) as connection:
                    connection.settimeout(1.0)
                    connection.sendall(request(b"/Marrowgate/main/loadServerTime", b"", 10**15))
                    while time.monotonic() < until:
                        try:
                            sent += connection.send(chunk)
                        except socket.timeout:
                            pass
            except OSError:
                time.sleep(0.01)
            pushed[index].append(sent)

    threads = [threading.Thread(target=flooder, args=(index,)) for index in range(connections)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    results.put([sent for each in pushed for sent in each])


class Crowd:
    def __init__(self, port, until):
        self.port, self.until = port, until
        self.drippers_cut = 0
        self.unread_opened = 0

    async def connect(self, source):
        return await asyncio.open_connection("127.0.0.1", self.port, local_addr=(source, 0))

    async def drip(self, index):
        source = f"127.0.1.{index % 250 + 1}"
        header_length = DRIPPED.index(b"\r\n\r\n") + 4
        while time.monotonic() < self.until:
            try:
                reader, writer = await self.connect(source)
            except OSError:
                await asyncio.sleep(0.5)
                continue
            sent = 0 if index % 2 == 0 else header_length
            writer.write(DRIPPED[:sent])
            try:
                while time.monotonic() < self.until and sent < len(DRIPPED) - 1:
                    writer.write(DRIPPED[sent:sent + 1])
                    await writer.drain()
                    sent += 1
                    try:
                        await asyncio.wait_for(reader.read(4096), 2.0)
                        self.drippers_cut += 1
                        break
                    except asyncio.TimeoutError:
                        pass
            except OSError:
                self.drippers_cut += 1
            writer.transport.abort()

    async def unread(self, index, count):
        source = f"127.0.0.{index % 8 + 2}"
        await asyncio.sleep(index * 2.0 / count)
        while time.monotonic() < self.until:
            try:
                sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
                sock.setblocking(False)
                sock.bind((source, 0))
                await asyncio.get_running_loop().sock_connect(sock, ("127.0.0.1", self.port))
                await asyncio.get_running_loop().sock_sendall(sock, COMMENTS)
                self.unread_opened += 1
                await asyncio.sleep(min(UNREAD_HOLD, max(0.0, self.until - time.monotonic())))
            except OSError:
                await asyncio.sleep(0.05)
            finally:
                sock.close()


def status_of(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                name, _, value = line.partition(":")
                if name in ("VmRSS", "VmHWM"):
                    values[name] = int(value.split()[0]) / 1024
    except OSError:
        pass
    return values


async def crowd(port, options):
    run = Crowd(port, time.monotonic() + options.seconds)
    tasks = [run.drip(index) for index in range(options.drippers)]
    tasks += [run.unread(index, options.unread) for index in range(options.unread)]
    await asyncio.gather(asyncio.sleep(options.seconds), *tasks)
    return run


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def run_crowd(options, server, port):
    results = multiprocessing.Queue()
    flooded = multiprocessing.Queue()
    player = multiprocessing.Process(target=play, args=(port, options.seconds - 4, results))
    flooders = multiprocessing.Process(target=flood, args=(port, options.flooders, options.seconds, flooded))
    flooders.start()
    loop = asyncio.new_event_loop()
    loop.call_later(3, player.start)
    run = loop.run_until_complete(crowd(port, options))
    waits, failures = results.get()
    pushed = flooded.get()
    player.join()
    flooders.join()
    memory = status_of(server.pid).get("VmHWM", 0.0)
    slow = sum(wait > 0.5 for wait in waits)
    print(f"{options.drippers} drippers, {options.flooders} flooders and {options.unread} non-readers of a "
          f"{options.comments}-comment list for {options.seconds:g} s")
    if waits:
        print(f"  player: {len(waits)} answered, 99th {percentile(waits, 0.99) * 1000:.1f} ms, longest "
              f"{max(waits) * 1000:.1f} ms, {slow} over 0.5 s, {failures} not answered")
    else:
        print(f"  player: none answered, {failures} not answered")
    print(f"  flooders: {len(pushed)} connections took {sum(pushed) / 1e9:.2f} GB in all, "
          f"{max(pushed) / 1e6:.1f} MB at most on one connection")
    print(f"  drippers cut: {run.drippers_cut}; non-reading connections opened: {run.unread_opened}")
    print(f"  server's peak resident memory: {memory:.0f} MB")


def run_slow_reader(port):
    """Asks for the comment list and takes 16 KB of it a second, until the connection ends."""
    started = time.monotonic()
    received, last, ending = 0, 0.0, "closed"
    with socket.create_connection(("127.0.0.1", port), source_address=(PLAYER, 0)) as connection:
        connection.sendall(COMMENTS)
        connection.settimeout(5.0)
        while time.monotonic() - started < 300:
            try:
                chunk = connection.recv(16 * 1024)
            except ConnectionResetError:
                ending = "reset"
                break
            except socket.timeout:
                continue
            if not chunk:
                break
            received += len(chunk)
            last = time.monotonic() - started
            time.sleep(1.0)
    print("a reader of the comment list that takes 16 KB a second")
    print(f"  received {received} bytes, the last {last:.1f} s after it asked; the connection was {ending}")


def run_one(options, server, port):
    if options.kind == "slow-reader":
        return run_slow_reader(port)
    if options.kind == "ranges":
        ranges = b",".join([b"0-"] * options.ranges)
        data = COMMENTS.replace(b"\r\n\r\n", b"\r\nRange: bytes=" + ranges + b"\r\n\r\n", 1)
        what = f"the comment list with {options.ranges} ranges ({len(ranges) + 13}-byte header line)"
    else:
        data = request(b"/Marrowgate/main/loadServerTime", b"", 262145)
        what = "Content-Length 262145 and nothing sent"
    plain = exchange(port, COMMENTS)
    started = time.monotonic()
    try:
        answer = exchange(port, data, timeout=60)
    except OSError as error:
        answer = f"no answer: {error}".encode()
    took = time.monotonic() - started
    time.sleep(0.5)
    memory = status_of(server.pid).get("VmHWM", 0.0)
    print(what)
    print(f"  the whole list: {len(plain)} bytes")
    first_line = answer.split(b"\r\n", 1)[0].decode(errors="replace")
    print(f"  answer: {first_line!r}, {len(answer)} bytes in {took:.2f} s")
    print(f"  server's peak resident memory: {memory:.0f} MB; still running: {server.poll() is None}")


def main():
    parser = game_server.arguments(__doc__)
    parser.add_argument("--kind", choices=["crowd", "ranges", "oversized", "slow-reader"], default="crowd")
    parser.add_argument("--drippers", type=int, default=200)
    parser.add_argument("--flooders", type=int, default=12)
    parser.add_argument("--unread", type=int, default=1000)
    parser.add_argument("--ranges", type=int, default=10)
    parser.add_argument("--comments", type=int, default=3000)
    parser.add_argument("--seconds", type=float, default=30.0, help="length of the run")
    options = parser.parse_args()

    with tempfile.TemporaryFile("w+") as errors:
        with game_server.started(options.program, ["prlimit", f"--as={ADDRESS_SPACE}"], stderr=errors) as served:
            global COMMENTS
            COMMENTS = seed(served.database, options.comments)
            if options.kind == "crowd":
                run_crowd(options, served.process, served.port)
            else:
                run_one(options, served.process, served.port)
        errors.seek(0)
        if "bad_alloc" in errors.read():
            print("  the server ended with std::bad_alloc")
    return 0


if __name__ == "__main__":
    sys.exit(main())
