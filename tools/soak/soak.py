"""soak.py BUILD_FOLDER CHECK [COUNT]: runs one of the long checks of scripts/soak on every core."""

import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from datetime import date, datetime, timedelta, timezone
from pathlib import Path

BUILD = Path(sys.argv[1])
SEEDS = range(1, 21)
KILLS_PER_PLAYER = 10


def side_by_side(work, items):
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        return list(pool.map(work, items))


def start_drive(script, *options):
    game = subprocess.Popen([BUILD / "kestrow-drive", "--no-render", *map(str, options), "-"], text=True,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    game.stdin.write(script)
    game.stdin.flush()
    return game


def drive(script, *options):
    """The states that the script printed. Raises when the run failed."""
    game = start_drive(script, *options)
    output, log = game.communicate()
    if game.returncode:
        raise RuntimeError(f"{' '.join(map(str, options))}: exit {game.returncode}\n" + "\n".join(log.splitlines()[-4:]))
    return [json.loads(line) for line in output.splitlines()]


def chapters():
    return json.loads((BUILD / "data" / "Config" / "CfgChapter.json").read_text(encoding="utf-8"))["Dic"].values()


def last_chapter():
    """The last chapter of the main line, from the built tables."""
    return max(chapter["id"] for chapter in chapters() if chapter["principalLine"] == 1)


def count_failures(work, items):
    def attempt(item):
        try:
            work(item)
            return 0
        except RuntimeError as failure:
            print(failure, flush=True)
            return 1
    return sum(side_by_side(attempt, items))


def progress(record):
    """Of a record, what only ever grows."""
    return float(record["CharExpStr"]), record["StageId"]


def kill_a_player(seed):
    """After each kill a copy of the folder has to start, hold no less than before, and reach a battle."""
    chance, known = random.Random(seed), (0, 0)
    with tempfile.TemporaryDirectory() as folder:
        for life in range(KILLS_PER_PLAYER):
            options = ("--data-dir", folder, "--seed", seed * 100 + life)
            game = start_drive(f"autoplay chapter {last_chapter()}\nplay 100000\n", *options)
            time.sleep(chance.uniform(0.02, 1) ** 2 * 12)
            game.kill()
            log = game.communicate()[1]
            if game.returncode != -9 or "[Error]" in log:
                raise RuntimeError(f"seed {seed}, life {life}: exit {game.returncode}\n{log[-400:]}")
            with tempfile.TemporaryDirectory() as copy:
                subprocess.run(["cp", "-r", f"{folder}/.", copy], check=True)
                state, = drive("autoplay battle\nstate\nplay 10\n", "--data-dir", copy, "--seed", seed)
                if any(Path(copy).rglob("*.damaged-*")):
                    raise RuntimeError(f"seed {seed}, life {life}: the save had to be set aside")
            saved = progress(state["record"])
            if any(now < before for now, before in zip(saved, known)):
                raise RuntimeError(f"seed {seed}, life {life}: {known} has fallen to {saved}")
            known = saved


JOURNEY_START = datetime(2026, 2, 20, 9, 0)  # local time; it takes in a Monday, a 1st and the spring's clock change
ZONES = {"UTC": lambda day: 0, "UTC+8": lambda day: 8, "UTC-5": lambda day: -5 if day < date(2026, 3, 8) else -4}


def nothing_negative(record):
    return all(value >= 0 for value in record.values() if isinstance(value, (int, float))) and \
        not any(str(record[key]).startswith("-") for key in ("GoldStr", "CharExpStr", "TotalGoldStr"))


def earned(record):
    """Of a record, what only ever grows."""
    return float(record["TotalGoldStr"]), record["TotalGem"], float(record["CharExpStr"])


def journey(zone, days=30):
    """A player who comes back every morning; on the last morning his clock has been set back two days."""
    problems, signs = [], set()
    with tempfile.TemporaryDirectory() as folder:
        before = None
        for day in range(days + 1):
            local = JOURNEY_START + timedelta(days=day if day < days else days - 3, minutes=day * 7)
            hours = ZONES[zone](local.date())
            options = ["--data-dir", folder, "--seed", day + 1, "--zone", hours,
                       "--now", (local - timedelta(hours=hours)).isoformat()]
            if day == 0:
                options += ["--veteran", 1006001]
            first, last = drive("autoplay hall\nstate\nplay 300\nautoplay hall\nstate\n", *options)
            for state in (first, last):
                if not nothing_negative(state["record"]):
                    problems.append(f"{zone} {local}: a negative amount")
            record = last["record"]
            if before and any(now < then for now, then in zip(earned(record), earned(before))):
                problems.append(f"{zone} {local}: {earned(before)} fell to {earned(record)}")
            signed = datetime.fromtimestamp(record["LastSignTime"], timezone.utc).date()
            if day < days:
                signs.add(signed)
                if signed != local.date():
                    problems.append(f"{zone} {local}: the sign-in was not taken that day ({signed})")
                refreshed = [datetime.fromtimestamp(float(time), timezone.utc) for time in record["TaskRefreshTime"].split("|")]
                if refreshed[0].date() != local.date():
                    problems.append(f"{zone} {local}: the daily tasks were drawn on {refreshed[0]}")
                if day >= 7 and refreshed[1].weekday() != 0:
                    problems.append(f"{zone} {local}: the weekly tasks were drawn on {refreshed[1]}")
                if day >= 10 and refreshed[2].day != 1:
                    problems.append(f"{zone} {local}: the monthly tasks were drawn on {refreshed[2]}")
            elif (record["LastSignTime"], record["SignDays"], record["TaskRefreshTime"]) != \
                    (before["LastSignTime"], before["SignDays"], before["TaskRefreshTime"]):
                problems.append(f"{zone} {local}: the clock set back signed in or drew tasks again: "
                                f"{before['LastSignTime']}, {before['SignDays']}, {before['TaskRefreshTime']} became "
                                f"{record['LastSignTime']}, {record['SignDays']}, {record['TaskRefreshTime']}")
            before = record
    if len(signs) != days:
        problems.append(f"{zone}: signed on {len(signs)} of {days} days")
    return problems


def days(count=30):
    problems = [problem for found in side_by_side(lambda zone: journey(zone, count), ZONES) for problem in found]
    print("\n".join(problems))
    print(f"{count} days in {len(ZONES)} zones, {len(problems)} problems")
    return len(problems)


def kills(count=200):
    failures = count_failures(kill_a_player, range(1, count // KILLS_PER_PLAYER + 1))
    print(f"{count} kills, {failures} players lost something or were stuck")
    return failures


def monkey(touches=100_000):
    """Every monkey starts with every tab open, the seeds spread over the chapters from 1006 on."""
    burst = 500
    script = "autoplay hall\n" + f"monkey {burst}\nautoplay hall\n" * (touches // len(SEEDS) // burst)
    numbered = [chapter["id"] for chapter in chapters() if 1006 <= chapter["id"] < 1990]
    failures = count_failures(lambda seed: drive(script, "--seed", seed, "--veteran",
                                                 numbered[seed % len(numbered)] * 1000 + 1), SEEDS)
    print(f"{touches} touches over {len(SEEDS)} seeds, {failures} seeds failed")
    return failures


def campaign(seed, *options):
    run = subprocess.run([BUILD / "kestrow-soak", "--seed", str(seed), "campaign", *options], text=True, stdout=subprocess.PIPE)
    return run.returncode, [json.loads(line) for line in run.stdout.splitlines()]


def balance(seeds=len(SEEDS)):
    careful = side_by_side(campaign, SEEDS[:seeds])
    by_stage = defaultdict(list)
    for _, stages in careful:
        for stage in stages:
            by_stage[stage["stage"]].append(stage)
    print("  stage  fought  seconds (least, median, most)  median of lowest health  deaths  median power")
    for number, fights in by_stage.items():
        seconds = [fight["seconds"] for fight in fights if fight["won"]] or [0]
        median = lambda key: statistics.median(fight[key] for fight in fights)
        print(f"{number} {len(fights):7} {min(seconds):14.0f} {statistics.median(seconds):7.0f} {max(seconds):7.0f}"
              f" {median('lowest_health'):24.2f} {sum(fight['deaths'] for fight in fights):7} {median('power'):13.0f}")

    last_stage = max(number for number in by_stage if number < 1999000)
    chapters = sorted({number // 1000 for number in by_stage if number < 1999000})[1:]
    passed = [stages for status, stages in careful if status == 0 and stages[-1]["stage"] == last_stage and stages[-1]["won"]]
    for chapter in chapters:
        tries = sorted(sum(stage["stage"] == chapter * 1000 + 1 for stage in stages) for stages in passed)
        print(f"careful, chapter {chapter}: tries {tries}")
    print(f"careful: {len(passed)} of {seeds} passed the main line to {last_stage // 1000}")
    reckless = side_by_side(lambda seed: campaign(seed, "--reckless", "--tries", "1"), SEEDS[:seeds])
    deaths = [stages[-1]["stage"] for status, stages in reckless if status == 0 and not stages[-1]["won"]]
    print(f"reckless: {len(deaths)} of {seeds} died on the main line; on stages: {sorted(deaths)}")
    tries = [stages for stages in passed if all(sum(stage["stage"] == chapter * 1000 + 1 for stage in stages) <= 3
                                                for chapter in chapters)]
    return 2 * seeds - len(tries) - len(deaths)


def battles(count=50):
    return subprocess.run([BUILD / "kestrow-soak", "battles", str(count)]).returncode


GROWING = ("nodes", "objects", "handlers", "timers", "heap_kb")
SETTLED = 10  # pools, caches and templates fill on first use; by the tenth battle the usual has all been met


def patrol(count=100):
    """Battles in a row with a visit to the Patrol tab after each. From the tenth on, handlers and timers may not rise
    at all. Nodes, objects and the heap may rise only in rare steps, when something is met for the first time (a sound
    played more often at once than before, a new piece of gear worn): a leak would show at nearly every trip."""
    run = subprocess.run([BUILD / "kestrow-soak", "patrol", str(count)], text=True, stdout=subprocess.PIPE)
    rounds = [json.loads(line) for line in run.stdout.splitlines()]
    print("  battle  " + "  ".join(f"{name:>9}" for name in GROWING))
    for census in rounds:
        if census["battle"] in (1, 2, SETTLED) or census["battle"] % 10 == 0 or census is rounds[-1]:
            print(f"{census['battle']:8}  " + "  ".join(f"{census[name]:9}" for name in GROWING))
    if run.returncode or len(rounds) < count:
        print(f"the run ended after {len(rounds)} of {count} battles")
        return 1
    settled = rounds[SETTLED - 1:]
    grown = [name for name in ("handlers", "timers") if max(census[name] for census in settled) > settled[0][name]]
    for name in ("nodes", "objects", "heap_kb"):
        slack = 1.001 if name == "heap_kb" else 1  # the allocator's own bookkeeping moves by a few kilobytes
        rises = sum(1 for before, after in zip(settled, settled[1:]) if after[name] > before[name] * slack)
        if rises > len(settled) // 10:
            grown.append(f"{name} (rose after {rises} of {len(settled) - 1} battles)")
    print(f"{count} battles ({settled[-1]['given_up']} given up after standing still for minutes) and Patrol visits; "
          f"grown from the {SETTLED}th on: {', '.join(grown) or 'nothing'}")
    return len(grown)


CHECKS = {check.__name__: check for check in (kills, monkey, balance, battles, patrol, days)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[2] not in CHECKS:
        sys.exit(f"Name a check: {', '.join(CHECKS)}")
    sys.exit(1 if CHECKS[sys.argv[2]](*map(int, sys.argv[3:])) else 0)
