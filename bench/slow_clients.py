#!/usr/bin/env python3
"""Times a player's requests while slow senders hold connections to the game server.

A slow sender is one that sends a byte of its request every INTERVAL seconds: half of them (or with --kind, all) drip
the request line and headers, the others send whole headers and then drip the body. Each is replaced by a new one as soon as the server
cuts it, so DRIPPERS connections stay open for the whole run. Meanwhile a player sends an ordinary request every
half second, one after another, and each is timed from its connection to the end of its answer (given up after 30 s,
the game's own time limit).

    bench/slow_clients.py --drippers 200
    bench/slow_clients.py --drippers 200 --spread
    bench/slow_clients.py --drippers 40 --server http://127.0.0.1:8765

The slow senders share the player's address (127.0.0.1), and so its share of arriving connections, unless --spread
gives each an address of its own. Without --server it starts build/bin/marrowgate-server (or --program) on a new database in a temporary folder. It
prints the player's waits (median and longest), how many of them took longer than half a second, and how long the
server let each slow sender hold its connection before it cut it (median and longest), and how long those that were
still open at the end of the run had been.
"""

import argparse
import asyncio
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from urllib.parse import urlsplit

ROOT = Path(__file__).resolve().parent.parent
GIVE_UP = 30.0
FORM = b"a=a"
PATH = b"/Marrowgate/main/loadServerTime"


def request(body_length):
    return (b"POST " + PATH + b" HTTP/1.1\r\nHost: bench\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            b"Content-Length: " + str(body_length).encode() + b"\r\n\r\n")


class Run:
    def __init__(self, host, port, interval, until):
        self.host, self.port, self.interval, self.until = host, port, interval, until
        # By kind, the seconds from connecting to being cut of the slow senders that the server cut, and of those
        # still open when the run ended.
        self.held = {"header": [], "body": []}
        self.uncut = {"header": [], "body": []}
        self.waits = []
        self.failures = 0

    async def drip(self, header_first, source=None):
        """One slow sender and its successors, until the run ends, from `source` or the player's address."""
        while time.monotonic() < self.until:
            started = time.monotonic()
            try:
                reader, writer = await asyncio.open_connection(self.host, self.port,
                                                               local_addr=(source, 0) if source else None)
            except OSError:
                await asyncio.sleep(self.interval)
                continue
            body = b"x" * 1000
            whole = request(len(body)) + body
            sent = 0 if header_first else len(request(len(body)))
            if not header_first:
                writer.write(whole[:sent])
            cut = False
            try:
                while time.monotonic() < self.until and sent < len(whole):
                    writer.write(whole[sent:sent + 1])
                    await writer.drain()
                    sent += 1
                    try:
                        # The server cuts a connection by closing it, maybe with an answer that gives the reason.
                        await asyncio.wait_for(reader.read(4096), self.interval)
                        cut = True
                        break
                    except asyncio.TimeoutError:
                        pass
            except OSError:
                cut = True
            kind = "header" if header_first else "body"
            if cut:
                self.held[kind].append(time.monotonic() - started)
            else:
                self.uncut[kind].append(time.monotonic() - started)
            writer.close()

    async def play(self):
        """The player: one ordinary request after another, each timed."""
        await asyncio.sleep(2 * self.interval)  # every slow sender is connected and has begun
        while time.monotonic() < self.until:
            started = time.monotonic()
            try:
                reader, writer = await asyncio.wait_for(asyncio.open_connection(self.host, self.port), GIVE_UP)
                writer.write(request(len(FORM)) + FORM)
                answer = await asyncio.wait_for(reader.read(), GIVE_UP - (time.monotonic() - started))
                writer.close()
                if not answer.startswith(b"HTTP/1.1 200"):
                    raise OSError(answer[:40])
                self.waits.append(time.monotonic() - started)
            except (OSError, asyncio.TimeoutError):
                self.failures += 1
            await asyncio.sleep(0.5)


async def measure(host, port, drippers, kind, interval, seconds, spread):
    run = Run(host, port, interval, time.monotonic() + seconds)
    header_first = {"header": lambda index: True, "body": lambda index: False, "both": lambda index: index % 2 == 0}
    source = (lambda index: f"127.0.{1 + index // 250}.{1 + index % 250}") if spread else (lambda index: None)
    tasks = [run.drip(header_first[kind](index), source(index)) for index in range(drippers)]
    await asyncio.gather(run.play(), *tasks)
    return run


def seconds(values):
    if not values:
        return "-"
    return f"median {statistics.median(values):.3f} s, longest {max(values):.3f} s"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drippers", type=int, default=200)
    parser.add_argument("--kind", choices=["both", "header", "body"], default="both",
                        help="what the slow senders drip: half of each, or all the one")
    parser.add_argument("--interval", type=float, default=2.0, help="seconds between a slow sender's bytes")
    parser.add_argument("--seconds", type=float, default=40.0, help="length of the run")
    parser.add_argument("--spread", action="store_true",
                        help="slow senders from as many addresses (127.0.1.x), not from the player's own")
    parser.add_argument("--server", help="the server's address; without it a server is started")
    parser.add_argument("--program", default=str(ROOT / "build/bin/marrowgate-server"))
    options = parser.parse_args()

    server = None
    folder = tempfile.TemporaryDirectory()
    if options.server:
        address = urlsplit(options.server)
    else:
        server = subprocess.Popen([options.program, "--port", "0", "--db", str(Path(folder.name) / "server.db")],
                                  stdout=subprocess.PIPE, text=True)
        address = urlsplit(server.stdout.readline().split()[-1])
    try:
        run = asyncio.run(measure(address.hostname, address.port, options.drippers, options.kind, options.interval,
                                  options.seconds, options.spread))
    finally:
        if server:
            server.terminate()
            server.wait()

    slow = sum(wait > 0.5 for wait in run.waits)
    print(f"{options.drippers} slow senders ({options.kind}), a byte every {options.interval:g} s, for {options.seconds:g} s")
    print(f"  player: {len(run.waits)} answered ({seconds(run.waits)}), {slow} over 0.5 s, "
          f"{run.failures} not answered within {GIVE_UP:g} s")
    for kind in ("header", "body"):
        print(f"  {kind} drippers: {len(run.held[kind])} cut ({seconds(run.held[kind])}), "
              f"{len(run.uncut[kind])} still open at the end ({seconds(run.uncut[kind])})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
