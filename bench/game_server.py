"""A game server of a bench's own: started on a free port over a new database, and ended with the bench."""

import argparse
import contextlib
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path
from urllib.parse import urlsplit

PROGRAM = str(Path(__file__).resolve().parent.parent / "build/bin/marrowgate-server")


def arguments(doc):
    """The bench's command line, described by its `doc`, with --program for the server to run."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=PROGRAM, help="the server to run")
    return parser


@dataclass
class Served:
    process: subprocess.Popen
    address: str  # as the server prints it, http://host:port
    port: int
    database: Path


@contextlib.contextmanager
def started(program=PROGRAM, wrapper=(), options=(), **popen):
    """Runs `program` (behind the command `wrapper`, as prlimit, and with more `options`) until the block ends; `popen`
    goes to Popen."""
    with tempfile.TemporaryDirectory() as folder:
        database = Path(folder) / "server.db"
        process = subprocess.Popen([*wrapper, program, "--port", "0", "--db", str(database), *options],
                                   stdout=subprocess.PIPE, text=True, **popen)
        try:
            address = process.stdout.readline().split()[-1]
            yield Served(process, address, urlsplit(address).port, database)
        finally:
            process.terminate()
            process.wait()


def timed(ask, seconds, pause=0.0):
    """A player who asks one request after another for `seconds`: `ask` gives True when it was answered. Gives the
    waits of those answered and the number not answered."""
    waits, failures = [], 0
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        started_at = time.monotonic()
        try:
            if not ask():
                raise OSError("refused")
            waits.append(time.monotonic() - started_at)
        except OSError:
            failures += 1
        time.sleep(pause)
    return waits, failures


def resident_megabytes(pid):
    """What the process holds in memory now."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS"):
                return int(line.split()[1]) / 1024
    return 0.0
