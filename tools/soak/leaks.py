"""The leak hunts: battles, patrols and minutes on the Patrol tab in a row, and whether what the game holds keeps
growing."""

import json
import subprocess

from runs import BUILD

GROWING = ("nodes", "objects", "handlers", "timers", "heap_kb")
SETTLED = 10  # by the tenth round the pools and caches that every round uses have filled
HEAP_SLACK = 1.005  # the allocator's own bookkeeping and fragmentation move by some kilobytes


def keeps_rising(series, slack=1):
    """Whether a count keeps rising: over three equal spans the medians never fall, the last span's least value lies
    above the first span's greatest, the last span itself still rises, and the second half of the run adds at least
    half as much as the first. A count that steps up when something is met for the first time, that comes and goes
    with what happens to be on the screen, or a pool that grows ever more rarely to the most it has had to lend at
    once, does not."""
    third, half = len(series) // 3, len(series) // 2
    if third < 3:
        return False
    spans = [sorted(series[start:start + third]) for start in (0, third, len(series) - third)]
    medians = [span[len(span) // 2] for span in spans]
    is_rising = medians[0] <= medians[1] <= medians[2] and spans[2][0] > spans[0][-1] * slack
    later = series[-1] - series[half]
    is_still_rising = series[-1] > series[len(series) - third] * slack
    return is_rising and is_still_rising and 2 * later >= series[half - 1] - series[0]


def grown_kinds(rounds):
    """The kinds of object that keep rising from the round in which they were first met on."""
    grown = []
    for kind in sorted(set().union(*(census["kinds"] for census in rounds))):
        series = [census["kinds"].get(kind, 0) for census in rounds]
        first = next(index for index, count in enumerate(series) if count)
        if keeps_rising(series[first:]):
            grown.append(f"{kind} ({series[first]} at round {rounds[first]['battle']}, {series[-1]} at the end)")
    return grown


def rises_past_its_start(rounds, name):
    """Whether a count of handlers or timers, once settled, goes above the most it had in the first rounds, or keeps
    rising. One that comes and goes with what happens to be on the screen (a toast's, a running idle battle's) stays
    within what the first rounds showed."""
    series = [census[name] for census in rounds]
    return max(series[SETTLED:]) > max(series[:SETTLED]) or keeps_rising(series[SETTLED - 1:])


def census_run(command, count, what):
    """Runs a kestrow-soak leak hunt and judges it. After the tenth round, handlers and timers may not rise above the
    most the first ten rounds had, and neither the heap nor any kind of object may keep rising; a kind that is met for the first time late in the
    run, and then stays, is no growth."""
    if count <= SETTLED:
        print(f"a hunt needs more than {SETTLED} rounds, as the first {SETTLED} fill the pools and caches")
        return 1
    run = subprocess.run([BUILD / "kestrow-soak", *command, str(count)], text=True, stdout=subprocess.PIPE)
    rounds = [json.loads(line) for line in run.stdout.splitlines()]
    print(f"  {what:>6}  " + "  ".join(f"{name:>9}" for name in GROWING) + "      kinds")
    for census in rounds:
        if census["battle"] in (1, 2, SETTLED) or census["battle"] % 10 == 0 or census is rounds[-1]:
            print(f"{census['battle']:8}  " + "  ".join(f"{census[name]:9}" for name in GROWING) +
                  f"  {len(census['kinds']):9}")
    if run.returncode or len(rounds) < count:
        print(f"the run ended after {len(rounds)} of {count} rounds")
        return 1
    settled = rounds[SETTLED - 1:]
    grown = [name for name in ("handlers", "timers") if rises_past_its_start(rounds, name)]
    if keeps_rising([census["heap_kb"] for census in settled], HEAP_SLACK):
        grown.append("heap")
    grown += grown_kinds(rounds)
    met_late = sorted(set(rounds[-1]["kinds"]) - set(settled[0]["kinds"]))
    print(f"{count} rounds ({rounds[-1]['given_up']} battles given up after standing still for minutes); "
          f"{len(met_late)} kinds first met after round {SETTLED}: {', '.join(met_late) or 'none'}")
    print(f"grown: {', '.join(grown) or 'nothing'}")
    return len(grown)


def battles(count=50):
    """Battles in a row."""
    return census_run(["battles"], count, "battle")


def patrol(count=100):
    """Battles in a row with a visit to the Patrol tab after each."""
    return census_run(["patrol"], count, "battle")


def tab(minutes=60):
    """That many minutes on the Patrol tab."""
    return census_run(["tab"], minutes, "minute")
