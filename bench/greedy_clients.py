#!/usr/bin/env python3
"""Times a player's requests while one greedy client, from another address of this machine, takes what it can.

What the greedy client does (--kind), over CLIENTS connections at once:
  heavy      sends one whole request after another, each as soon as the last is answered: the comments of a problem
             with a list of 120,000 hidden comments (240 KB), which the server takes tens of milliseconds to answer.
  lingering  sends a whole small request, then keeps the connection open without a word, and opens a new one after
             10 s.
  large      sends the header of a request with a body of 256 KB and all of the body but its last byte at once, and
             opens a new connection as soon as the server cuts it.

The player runs in a process of its own and sends an ordinary request every 0.3 s from 127.0.0.1, timed from its
connection to the end of its answer (given up after 30 s, the game's own time limit); the greedy client sends from
127.0.0.2. It prints the player's waits and the server's largest resident memory during the run.

    bench/greedy_clients.py --kind heavy --clients 200
    bench/greedy_clients.py --kind lingering --clients 1500 --open-files 1024
    bench/greedy_clients.py --kind large --clients 1000 --program /path/to/marrowgate-server

It starts build/bin/marrowgate-server (or --program) on a new database in a temporary folder, with at most
--open-files open files if given.
"""

import asyncio
import multiprocessing
import resource
import socket
import statistics
import sys
import time

import game_server

GIVE_UP = 30.0
PLAYER = "127.0.0.1"
GREEDY = "127.0.0.2"
LINGER = 10.0


def request(path, body):
    return (b"POST " + path + b" HTTP/1.1\r\nHost: bench\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)


ORDINARY = request(b"/Marrowgate/main/loadServerTime", b"a=a")
HEAVY = request(b"/api/UserProblemComment/GetUserProblemCommentListMatchProblemID",
                b"problem_id=1&ng_ids=" + b",".join([b"1"] * 120_000))
LARGE_LENGTH = 256 * 1024
LARGE = request(b"/Marrowgate/main/loadServerTime", b"a=" + b"x" * (LARGE_LENGTH - 2))[:-1]


def play(port, seconds, results):
    """The player: one ordinary request after another, each timed."""

    def ask():
        with socket.create_connection((PLAYER, port), timeout=GIVE_UP) as connection:
            connection.sendall(ORDINARY)
            answer = b""
            while chunk := connection.recv(65536):
                answer += chunk
        return answer.startswith(b"HTTP/1.1 200")

    results.put(game_server.timed(ask, seconds, pause=0.3))


class Greed:
    def __init__(self, port, until):
        self.port, self.until = port, until
        self.answered = self.refused = self.cut = 0

    async def connect(self):
        return await asyncio.open_connection("127.0.0.1", self.port, local_addr=(GREEDY, 0))

    async def heavy(self):
        while time.monotonic() < self.until:
            try:
                reader, writer = await self.connect()
                writer.write(HEAVY)
                answer = await reader.read()
                writer.close()
                if answer.startswith(b"HTTP/1.1 200"):
                    self.answered += 1
                else:
                    self.refused += 1
            except OSError:
                await asyncio.sleep(0.01)

    async def connections(self):
        """A new connection each time round until the run ends, a moment after one that the server refused."""
        while time.monotonic() < self.until:
            try:
                yield await self.connect()
            except OSError:
                await asyncio.sleep(0.05)

    async def lingering(self, index, clients):
        await asyncio.sleep(index * LINGER / clients)
        async for reader, writer in self.connections():
            writer.write(ORDINARY)
            await asyncio.sleep(LINGER)
            writer.transport.abort()

    async def large(self):
        async for reader, writer in self.connections():
            try:
                writer.write(LARGE)
                # The server closes the connection, or resets it when it has left bytes unread.
                await asyncio.wait_for(reader.read(), self.until - time.monotonic())
                self.cut += 1
            except OSError:
                self.cut += 1
            except asyncio.TimeoutError:
                pass
            writer.close()


async def greed(kind, clients, port, seconds, pid):
    run = Greed(port, time.monotonic() + seconds)
    if kind == "heavy":
        tasks = [run.heavy() for _ in range(clients)]
    elif kind == "lingering":
        tasks = [run.lingering(index, clients) for index in range(clients)]
    else:
        tasks = [run.large() for _ in range(clients)]
    memory = []

    async def sample():
        while time.monotonic() < run.until:
            memory.append(game_server.resident_megabytes(pid))
            await asyncio.sleep(0.25)

    await asyncio.gather(sample(), *tasks)
    return run, max(memory)


def seconds(values):
    if not values:
        return "-"
    return f"median {statistics.median(values) * 1000:.1f} ms, longest {max(values) * 1000:.1f} ms"


def main():
    parser = game_server.arguments(__doc__)
    parser.add_argument("--kind", choices=["heavy", "lingering", "large"], default="heavy")
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=30.0, help="length of the run")
    parser.add_argument("--open-files", type=int, help="the most files that the server may have open")
    options = parser.parse_args()

    def limit_files():
        if options.open_files:
            resource.setrlimit(resource.RLIMIT_NOFILE, (options.open_files, options.open_files))

    with game_server.started(options.program, preexec_fn=limit_files) as served:
        results = multiprocessing.Queue()
        # The player begins once the greedy client has taken what it takes, and ends with it.
        player = multiprocessing.Process(target=play, args=(served.port, options.seconds - 2 - LINGER / 2, results))
        loop = asyncio.new_event_loop()
        loop.call_later(2 + LINGER / 2, player.start)
        run, memory = loop.run_until_complete(
            greed(options.kind, options.clients, served.port, options.seconds, served.process.pid))
        waits, failures = results.get()
        player.join()

    slow = sum(wait > 0.5 for wait in waits)
    print(f"{options.clients} greedy connections ({options.kind}) for {options.seconds:g} s")
    print(f"  player: {len(waits)} answered ({seconds(waits)}), {slow} over 0.5 s, "
          f"{failures} not answered within {GIVE_UP:g} s")
    if options.kind == "heavy":
        print(f"  greedy client: {run.answered} answered, {run.refused} refused")
    if options.kind == "large":
        print(f"  greedy client: {run.cut} cut")
    print(f"  server's largest resident memory: {memory:.0f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
