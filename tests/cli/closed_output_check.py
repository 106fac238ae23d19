# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs vedoria-cli's span modes over centuries, and the batch over many requests, into a pipe
whose reader goes after the first bytes, with SIGPIPE ignored as some shells and services leave
it: each must stop at once with exit code 1 and say why, where going on would take minutes. Then
every mode with its standard output full (/dev/full) or closed: exit code 1 and the same one line,
never a silent success.

Usage: closed_output_check.py VEDORIA_CLI LOCATION_INI
"""

import os
import subprocess
import sys
import threading

SPAN = ["--from", "1600-01-01", "--to", "9999-12-31"]
SKY_SPAN = ["--from", "1600-01-01", "--to", "2899-12-31"]  # as far as the almanac's ephemeris reaches
MODES = [
    ["range", *SPAN],
    ["range", *SPAN, "--format", "jsonl"],
    ["range", *SKY_SPAN, "--view", "almanac"],
    ["ics", *SKY_SPAN],
]
# A batch line: one request, answered in microseconds.
REQUEST = b'{"month": "January", "day": "1", "year": "2024", "line": "%s", "dst": false}\n'
BATCH_LINES = 2000000
# Every mode that writes to standard output, each with a short answer.
SHORT_MODES = [
    ["--date", "2024-01-01"],
    ["--date", "2024-01-01", "--json"],
    ["almanac", "--date", "2024-01-01"],
    ["almanac", "--date", "2024-01-01", "--json"],
    ["range", "--from", "2024-01-01", "--to", "2024-01-03"],
    ["range", "--from", "2024-01-01", "--to", "2024-01-03", "--view", "almanac"],
    ["ics", "--from", "2024-01-01", "--to", "2024-01-03"],
    ["batch"],
    ["--help"],
    ["--version"],
]
SAID = "vedoria-cli: the output could not be written\n"
# Ample for a program that stops at its first failed write; the whole span takes minutes.
SECONDS = 30


def first_location(ini):
    with open(ini, encoding="utf-8") as f:
        for line in f:
            if line.startswith("0="):
                return line[2:].strip().strip('"')
    raise SystemExit("closed_output_check: no location in " + ini)


def batch_into_a_closed_pipe(cli, ini):
    """The batch stops at its first failed answer, long before the end of its requests."""
    requests = REQUEST % first_location(ini).encode()
    child = subprocess.Popen([cli, "batch", "--ini", ini], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, restore_signals=False, env={"TZ": "UTC", "LC_ALL": "C.UTF-8"})
    # The requests go in from a thread of their own; the batch stops reading them when it stops.

    def feed():
        try:
            for _ in range(BATCH_LINES // 1000):
                child.stdin.write(requests * 1000)
            child.stdin.close()
        except (BrokenPipeError, ValueError):
            pass

    feeder = threading.Thread(target=feed, daemon=True)
    feeder.start()
    child.stdout.read(100)
    child.stdout.close()
    try:
        code = child.wait(timeout=SECONDS)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
        return ["batch: still running %d s after its reader went" % SECONDS]
    said = child.stderr.read().decode()
    if code != 1 or said != SAID:
        return ["batch into a closed pipe: exit code %d, said %r" % (code, said)]
    return []


def into_full_or_closed_output(cli, ini):
    failures = []
    requests = REQUEST % first_location(ini).encode()
    for sink in ("full", "closed"):
        for args in SHORT_MODES:
            command = [cli, *args] + ([] if args[0].startswith("--h") or args[0] == "--version" else ["--ini", ini])
            out = open("/dev/full", "wb") if sink == "full" else subprocess.DEVNULL
            if sink == "closed":
                # The child's descriptor 1 closed before it starts.
                child = subprocess.run(command, input=requests, stdout=None, stderr=subprocess.PIPE,
                                       preexec_fn=lambda: os.close(1), timeout=SECONDS,
                                       env={"TZ": "UTC", "LC_ALL": "C.UTF-8"})
            else:
                child = subprocess.run(command, input=requests, stdout=out, stderr=subprocess.PIPE, timeout=SECONDS,
                                       env={"TZ": "UTC", "LC_ALL": "C.UTF-8"})
                out.close()
            said = child.stderr.decode()
            if child.returncode != 1 or said != SAID:
                failures.append("%s with its output %s: exit code %d, said %r" %
                                (" ".join(args), sink, child.returncode, said))
    return failures


def main():
    cli, ini = sys.argv[1], sys.argv[2]
    failures = []
    for args in MODES:
        # restore_signals=False: the child keeps the SIGPIPE disposition of Python, ignored.
        child = subprocess.Popen([cli, *args, "--ini", ini], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 restore_signals=False, env={"TZ": "UTC", "LC_ALL": "C.UTF-8"})
        child.stdout.read(100)
        child.stdout.close()
        try:
            code = child.wait(timeout=SECONDS)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
            failures.append("%s: still running %d s after its reader went" % (" ".join(args), SECONDS))
            continue
        said = child.stderr.read().decode()
        if code != 1 or said != SAID:
            failures.append("%s: exit code %d, said %r" % (" ".join(args), code, said))
    failures += batch_into_a_closed_pipe(cli, ini)
    failures += into_full_or_closed_output(cli, ini)
    if failures:
        sys.exit("closed_output_check: " + "; ".join(failures))


main()
