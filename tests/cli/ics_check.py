# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the iCalendar output of vedoria-cli ics with python3-icalendar and checks its events.

Usage: ics_check.py VEDORIA_CLI LOCATION_INI
"""

import datetime
import os
import re
import subprocess
import sys

import icalendar

STAMP = 1700000000  # 2023-11-14 22:13:20 UTC
ISO_TIME = re.compile(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d")
ARGS = ["ics", "--from", "2026-01-01", "--to", "2026-12-31", "--location", "pune"]


def run(cli, ini, epoch, *more):
    env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    return subprocess.run([cli, *ARGS, *more, "--ini", ini], env=env, capture_output=True)


def events_by_kind(output, stamp):
    """The events of an export, by the kind their UID names (its date's second part)."""
    calendar = icalendar.Calendar.from_ical(output.decode("utf-8"))
    events = list(calendar.walk("VEVENT"))
    uids = [str(event["UID"]) for event in events]
    check(len(uids) == len(set(uids)), "UIDs repeat")
    kinds = {}
    for event in events:
        check(event.decoded("DTSTAMP") == stamp, "DTSTAMP of " + str(event["UID"]))
        kind = "-".join(str(event["UID"]).split("@")[0].split("-")[1:-1])  # without the date and the place's hash
        kinds.setdefault(kind, []).append(event)
    return calendar, events, kinds


def check(condition, what):
    if not condition:
        sys.exit("ics_check: " + what)


def main():
    cli, ini = sys.argv[1], sys.argv[2]
    first = run(cli, ini, str(STAMP))
    check(first.returncode == 0, "exit code %d: %s" % (first.returncode, first.stderr))
    check(first.stdout == run(cli, ini, str(STAMP)).stdout, "two runs differ")
    check(b"\n" not in first.stdout.replace(b"\r\n", b""), "a line ends without CR")
    check(all(len(line) <= 75 for line in first.stdout.split(b"\r\n")), "a line is longer than 75 octets")

    stamp = datetime.datetime.fromtimestamp(STAMP, datetime.timezone.utc)
    calendar, events, kinds = events_by_kind(first.stdout, stamp)
    check(str(calendar["VERSION"]) == "2.0", "VERSION")
    check(str(calendar["PRODID"]).startswith("-//Vedoria//"), "PRODID")

    # One event a festival and day: every shipped note names a festival the rules find, so none
    # stands beside it; the tithis and sankrantis are their festivals' all-day events.
    for kind in ("note", "ingress", "tithi11", "tithi15", "tithi26", "tithi30"):
        check(not kinds.get(kind), "%d events of %s beside the festivals" % (len(kinds.get(kind, [])), kind))
    for kind in ("purnima", "amavasya"):
        days = [event.decoded("DTSTART") for event in kinds.get(kind, [])]
        for event, day in zip(kinds[kind], days):
            check(type(day) is datetime.date, "%s is not all-day" % kind)
            check(event.decoded("DURATION") == datetime.timedelta(days=1), "%s lasts a day" % kind)
        check(12 <= len(days) <= 13, "%d of %s" % (len(days), kind))
        gaps = [(b - a).days for a, b in zip(days, days[1:])]
        check(all(28 <= gap <= 31 for gap in gaps), "%s gaps %r" % (kind, gaps))

    # With the tithis' times: the tithis and sankrantis at their instants, in place of their days.
    timed = run(cli, ini, str(STAMP), "--tithi-times")
    check(timed.returncode == 0, "--tithi-times: exit code %d: %s" % (timed.returncode, timed.stderr))
    _, _, kinds = events_by_kind(timed.stdout, stamp)
    for kind in ("purnima", "amavasya", "ekadashi", "sankranti"):
        check(not kinds.get(kind), "%d all-day events of %s beside their times" % (len(kinds.get(kind, [])), kind))

    ingresses = kinds.get("ingress", [])
    check(len(ingresses) == 12, "%d ingresses in a year" % len(ingresses))
    moments = [event.decoded("DTSTART") for event in ingresses]
    for moment in moments:
        check(isinstance(moment, datetime.datetime) and moment.utcoffset() == datetime.timedelta(0),
              "an ingress is not a UTC moment: %r" % moment)
    check(moments == sorted(moments), "ingresses out of order")
    gaps = [(b - a).days for a, b in zip(moments, moments[1:])]
    check(all(29 <= gap <= 32 for gap in gaps), "ingress gaps %r" % gaps)
    check(str(ingresses[0]["SUMMARY"]) == "मकर संक्रांत", "first ingress " + str(ingresses[0]["SUMMARY"]))
    check(moments[0].date() == datetime.date(2026, 1, 14), "Makar Sankranti on %s" % moments[0])

    # The almanac's tithis, each from its start to its end in UTC, a tithi lasting about 19 to 27
    # hours, one of each kind a lunation.
    for kind in ("tithi11", "tithi15", "tithi26", "tithi30"):
        tithis = kinds.get(kind, [])
        check(12 <= len(tithis) <= 13, "%d of %s" % (len(tithis), kind))
        starts = []
        for event in tithis:
            start, end = event.decoded("DTSTART"), event.decoded("DTEND")
            for moment in (start, end):
                check(isinstance(moment, datetime.datetime) and moment.utcoffset() == datetime.timedelta(0),
                      "%s is not a UTC moment: %r" % (kind, moment))
            check(datetime.timedelta(hours=19) < end - start < datetime.timedelta(hours=27),
                  "%s lasts %s" % (kind, end - start))
            check(str(event["UID"]).startswith(start.strftime("%Y%m%d")), "the UID of %s" % event["UID"])
            check(any("\u0900" <= c <= "\u097f" for c in str(event["SUMMARY"])), "%s is not Devanagari" % kind)
            starts.append(start)
        gaps = [(b - a).total_seconds() / 86400 for a, b in zip(starts, starts[1:])]
        check(all(28 <= gap <= 31 for gap in gaps), "%s gaps %r" % (kind, gaps))


    # In a named zone the descriptions give each local time with the offset of its own date.
    zoned = subprocess.run([cli, "ics", "--from", "2026-01-01", "--to", "2026-12-31", "--location", "york",
                            "--tz", "America/New_York", "--tithi-times", "--ini", ini],
                           env=dict(os.environ, SOURCE_DATE_EPOCH=str(STAMP)), capture_output=True)
    check(zoned.returncode == 0, "--tz: exit code %d: %s" % (zoned.returncode, zoned.stderr))
    offsets = set()
    spring = datetime.datetime(2026, 3, 8, 7, tzinfo=datetime.timezone.utc)  # 02:00 EST
    autumn = datetime.datetime(2026, 11, 1, 6, tzinfo=datetime.timezone.utc)  # 02:00 EDT
    for event in icalendar.Calendar.from_ical(zoned.stdout.decode("utf-8")).walk("VEVENT"):
        if not isinstance(event.decoded("DTSTART"), datetime.datetime):
            continue
        times = [datetime.datetime.fromisoformat(text) for text in ISO_TIME.findall(str(event["DESCRIPTION"]))]
        check(times and times[0] == event.decoded("DTSTART"), "the description of %s" % event["UID"])
        for moment in times:
            offset = moment.utcoffset()
            offsets.add(offset)
            summer = spring <= moment < autumn
            check(offset == datetime.timedelta(hours=-4 if summer else -5), "%s in %s" % (moment, event["UID"]))
    check(len(offsets) == 2, "offsets %r" % offsets)

    refused = run(cli, ini, "yesterday")
    check(refused.returncode == 2 and refused.stdout == b"", "SOURCE_DATE_EPOCH=yesterday is not refused")
    print("ics_check: %d events parsed" % len(events))


if __name__ == "__main__":
    main()
