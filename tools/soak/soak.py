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
from datetime import date, datetime, time as clock_time, timedelta, timezone
from pathlib import Path

BUILD = Path(sys.argv[1])
SEEDS = range(1, 21)
KILLS_PER_PLAYER = 10

# The shop scrolled a little, to the wheel, and to its end, at the gold.
TO_WHEEL = "press 320 900\nmove 320 850\nmove 320 800\nmove 320 750\nmove 320 700\nmove 320 600\nmove 320 600\nrelease\nwait 1\n"
TO_GOLD = ("press 320 900\nmove 320 850\nmove 320 750\nmove 320 650\nmove 320 550\nmove 320 450\nmove 320 350\n"
           "move 320 300\nrelease\nwait 1\n") * 4


def side_by_side(work, items):
    """On every core, or on as many as KESTROW_SOAK_JOBS names."""
    jobs = int(os.environ.get("KESTROW_SOAK_JOBS") or len(os.sched_getaffinity(0)))
    with ThreadPoolExecutor(jobs) as pool:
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


# After the restart the hall has to come to rest, and a battle has to begin. The way to the battle goes straight to
# it: on a day's first visit the hall's chores alone take the careful player nearly four minutes.
RESTART = "signin\nstate\nautoplay hall\nautoplay battle\nstate\nplay 10\n"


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
                # What the save holds is read as soon as it has loaded, before the hall grants anything.
                state, _ = drive(RESTART, "--data-dir", copy, "--seed", seed)
                if any(Path(copy).rglob("*.damaged-*")):
                    raise RuntimeError(f"seed {seed}, life {life}: the save had to be set aside")
            saved = progress(state["record"])
            if any(now < before for now, before in zip(saved, known)):
                raise RuntimeError(f"seed {seed}, life {life}: {known} has fallen to {saved}")
            known = saved


# Kills aimed at moments: the script up to the marker (a state line) sets the scene; the kill comes within the given
# seconds after it, while the moment plays on at the driver's speed. A copy of the scene's start is played first, on
# the day before when `next_day`, so that the moment finds something to do.
AIMED = {
    "mid-reveal": ("autoplay hall\ntap ShopToggle\nwait 2\nstate\ntap WatchButton\nwait 10\nautoplay hall\n", 0.4, False),
    "mid-spin": (f"autoplay hall\ntap ShopToggle\nwait 2\n{TO_WHEEL}state\ntap DarwButton\nwait 12\nautoplay hall\n",
                 0.4, False),
    "mid-claim": ("wait 8\ntap StartButton\nwait 1\nstate\nautoplay hall\n", 0.6, True),
    "mid-idle-boss": ("autoplay hall\ntap TaskToggle\nwait 2\nstate\ntap ChallengeButton\nwait 30\nautoplay hall\n", 0.8, False),
    "mid-event": ("autoplay hall\ntap ActivityButton\nwait 2\ntap EnterGameButton\nwait 2\nstate\ntap StartChallengeButton\n"
                  "wait 5\nplay 60\n", 3, False),
    "mid-tutorial": ("state\nautoplay chapter 1001\n", 8, None),
}
AIM_START = datetime(2026, 3, 10, 10, 0)
# The wheel turns from chapter 1007 on.
AIM_VETERAN = 1007001


def scene_start(folder, next_day):
    """A veteran who has played a little, from whose folder every aimed kill of the scene starts."""
    if next_day is not None:
        drive("autoplay hall\nplay 120\nautoplay hall\n", "--data-dir", folder, "--veteran", AIM_VETERAN,
              "--now", (AIM_START - timedelta(days=1 if next_day else 0, hours=1)).isoformat())


def paid_twice(marker, after):
    """What a moment can have paid more than once: diamonds beyond one draw, or a daily count beyond one use."""
    found = [f"diamonds {marker['Gem']} became {after['Gem']}"] if after["Gem"] + 100 < marker["Gem"] else []
    then, now = counters(marker), counters(after)
    found += [f"{name} {then[name][0]} became {count}" for name, (count, _) in now.items() if count > then[name][0] + 1]
    return found


def aimed_kill(aim, number, start):
    script, spread, _ = AIMED[aim]
    chance = random.Random(f"{aim} {number}")
    where = f"{aim} {number}"
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["cp", "-r", f"{start}/.", folder], check=True)
        options = ["--data-dir", folder, "--seed", number, "--now", AIM_START.isoformat()]
        if not os.listdir(start):
            options = options[:-2]
        game = start_drive(script, *options)
        line = game.stdout.readline()
        if not line:
            game.wait()
            raise RuntimeError(f"{where}: the scene was not reached\n{game.stderr.read()[-300:]}")
        marker = json.loads(line)["record"]
        time.sleep(chance.uniform(0, spread))
        game.kill()
        log = game.communicate()[1]
        if "[Error]" in log:
            raise RuntimeError(f"{where}: an error was logged\n{log[-400:]}")
        later = (AIM_START + timedelta(minutes=20)).isoformat() if os.listdir(start) else None
        state, _ = drive(RESTART, "--data-dir", folder, "--seed", number, *(["--now", later] if later else []))
        if any(Path(folder).rglob("*.damaged-*")):
            raise RuntimeError(f"{where}: the save had to be set aside")
        after = state["record"]
        if marker is None:  # before the game had loaded
            return game.returncode == -9
        if any(now < then for now, then in zip(earned(after), earned(marker))):
            raise RuntimeError(f"{where}: {earned(marker)} fell to {earned(after)}")
        if progress(after)[1] < progress(marker)[1]:
            raise RuntimeError(f"{where}: the stage fell from {marker['StageId']} to {after['StageId']}")
        if found := paid_twice(marker, after):
            raise RuntimeError(f"{where}: paid twice: {', '.join(found)}")
    return game.returncode == -9


JOURNEY_START = datetime(2026, 2, 20, 9, 0)  # local time; it takes in a Monday, a 1st and the spring's clock change
LATE, EARLY = clock_time(23, 30), clock_time(0, 30)
ZONES = {"UTC": lambda day: 0, "UTC+8": lambda day: 8, "UTC-5": lambda day: -5 if day < date(2026, 3, 8) else -4}
OFFLINE_CAP_HOURS = 8

# The counts that start again each local day: where each keeps its count and the time it last started again.
RECORD_COUNTERS = {"chest": ("SupplyFreeDailyBuyNum", "LastResetSupplyFreeTime"),
                   "gold video": ("GoldDailyBuyNum", "LastResetGoldFreeTime"),
                   "energy video": ("EnergyDailyBuyNum", "LastResetEnergyFreeTime"),
                   "wheel": ("DailyLuckDrawNum", "LastResetLuckDrawTime")}
STORED_COUNTERS = {"free diamonds": ("FDLVC", "FDLFT"), "quick idle": ("TGQR", "LGQT"),
                   "festival plays": ("CJAFT", "CJALT"), "zombie plays": ("CJACFT", "CJCGLT")}
# What each count allows in a day; the zombie event allows more plays by video, which the player does not watch.
DAILY_LIMITS = {"chest": 5, "gold video": 2, "energy video": 10, "wheel": 3, "free diamonds": 5, "quick idle": 6,
                "festival plays": 6, "zombie plays": 3}
# The festival runs only while the server's notice board announces it, and no server ships: its count is never used.
UNUSED_COUNTERS = {"festival plays"}

# The morning's play: the hall, a free Zombie battle, a video chest, a video draw of the wheel and a video's gold
# from the shop, a battle, and five minutes of the game, whose hall chores make up the battle's energy by a video and
# take a quick idle reward.
MORNING = ("autoplay hall\nstate\ntap ActivityButton\nwait 2\ntap EnterGameButton\nwait 2\ntap StartChallengeButton\n"
           "wait 5\nautoplay hall\ntap ShopToggle\nwait 2\ntap WatchButton\nwait 10\nautoplay hall\n"
           f"tap ShopToggle\nwait 2\n{TO_WHEEL}tap DarwButton\nwait 12\nautoplay hall\n"
           f"tap ShopToggle\nwait 2\n{TO_GOLD}tap GoldFreeButton\nwait 10\nautoplay hall\n"
           "autoplay battle\nautoplay hall\nplay 300\nautoplay hall\nstate\n")
# Back after a day, the offline income comes first: how long it counts, its rates, and what it lists.
# It waits for level 5, so on the first mornings it may not come. Its amounts are read with the hall's behind them.
RETURN = "wait 8\ntap StartButton\nwait 4\ntext FangZhiTimeText\ntext GoldEachTimeText\ntext EnergyText\ntext CountText\n"


def nothing_negative(record):
    return all(value >= 0 for value in record.values() if isinstance(value, (int, float))) and \
        not any(str(record[key]).startswith("-") for key in ("GoldStr", "CharExpStr", "TotalGoldStr"))


def earned(record):
    """Of a record, what only ever grows."""
    return float(record["TotalGoldStr"]), record["TotalGem"], float(record["CharExpStr"])


def counters(record):
    """Each daily count with the time it last started again, as the record holds them."""
    store = json.loads(record["KV"])
    found = {name: (record[count], record[reset]) for name, (count, reset) in RECORD_COUNTERS.items()}
    for name, (count, reset) in STORED_COUNTERS.items():
        found[name] = (int(store.get(count) or 0), float(store.get(reset) or 0))
    return found


def amount(text):
    """The number in a shown amount ("x17.2K", "+2160/hour")."""
    digits = "".join(character for character in text if character.isdigit() or character == ".")
    scale = {"K": 1e3, "M": 1e6, "B": 1e9}.get(next((c for c in text if c in "KMB"), ""), 1)
    return float(digits or 0) * scale


def hours(text):
    """The hours in a shown time, "08:00:00" or "1:02:03:04" with days first."""
    parts = [int(part) for part in text.split()[-1].split(":")]
    return sum(part * 60 ** (2 - index) for index, part in enumerate(parts[-3:])) / 3600 + (parts[-4] * 24 if len(parts) > 3 else 0)


def check_offline(where, lines, problems):
    """After a day away the window shows at most the cap, and lists no more than the cap's worth."""
    shown, gold, exp, listed = (line["texts"] for line in lines)
    if not shown:
        return False
    (shown, *_), (gold, *_), (exp, *_) = shown, gold, exp
    if abs(hours(shown) - OFFLINE_CAP_HOURS) > 1 / 60:
        problems.append(f"{where}: a day away counted as {shown}")
    most = OFFLINE_CAP_HOURS * max(amount(gold), amount(exp))
    over = [text for text in listed if amount(text) > most * 1.01 + 1]
    if over:
        problems.append(f"{where}: the offline income lists {over}, above {OFFLINE_CAP_HOURS} h at {gold} and {exp}")
    return True


def check_counters(where, before, now, local, problems, used):
    """A count rises only under a stamp of the local date or ahead of the clock, and starts again only across a local
    midnight. `used` gathers, by count, the dates on which it rose and those on which it started again."""
    for name, (count, reset) in counters(now).items():
        then_count, then_reset = counters(before)[name]
        stamp = local_time(reset).date() if reset else None
        if name in RECORD_COUNTERS and reset < then_reset:
            problems.append(f"{where}: the {name} count started again on an earlier day, {stamp}")
        # A stamp ahead of the clock is that of the day the clock had reached before it was set back.
        if count > then_count and stamp != local.date() and local_time(reset) < local.replace(tzinfo=None):
            problems.append(f"{where}: the {name} count rose from {then_count} to {count} under a stamp of {stamp}")
        # A count may start again only once a local midnight has passed since it last did; some do so only when
        # they are next read.
        if count < then_count and then_reset and local_time(then_reset).date() >= local.date():
            problems.append(f"{where}: the {name} count started again with no midnight between, from {then_count} "
                            f"to {count}")
        # Used that day: the count rose, or it was stamped anew with a count above 0 (started again and used within
        # one visit, the count can stand where it stood).
        if count > 0 and stamp == local.date() and (count > then_count or reset != then_reset):
            used[name]["used"].add(local.date())
        if count < then_count:
            used[name]["started again"].add(local.date())


def visits(day, days):
    """The local times of a day's visits: the morning, late in the evening, and just after midnight. The last morning
    lies three days back."""
    morning = JOURNEY_START + timedelta(days=day if day < days else days - 3, minutes=day * 7)
    if day == days:
        return [morning]
    return [morning, datetime.combine(morning.date(), LATE), datetime.combine(morning.date() + timedelta(days=1), EARLY)]


def journey(zone, days=30):
    """A player who comes back every morning, late in the evening and just after midnight; on the last morning his
    clock has been set back."""
    problems, signs, highest, offline_checks = [], set(), defaultdict(int), 0
    used = defaultdict(lambda: {"used": set(), "started again": set()})
    with tempfile.TemporaryDirectory() as folder:
        before = None
        for day in range(days + 1):
            for visit, local in enumerate(visits(day, days)):
                hours_east = ZONES[zone](local.date())
                local = local.replace(tzinfo=timezone(timedelta(hours=hours_east)))
                where = f"{zone} {local:%Y-%m-%d %H:%M}"
                options = ["--data-dir", folder, "--seed", day * 3 + visit + 1, "--zone", hours_east,
                           "--now", local.astimezone(timezone.utc).replace(tzinfo=None).isoformat()]
                script = MORNING if visit == 0 else "autoplay hall\nstate\n"
                if day == 0 and visit == 0:
                    options += ["--veteran", AIM_VETERAN]
                elif visit == 0 and day < days:
                    script = RETURN + script
                try:
                    lines = drive(script, *options)
                except RuntimeError as failure:
                    problems.append(f"{where}: {failure}")
                    continue
                if script.startswith(RETURN):
                    offline_checks += check_offline(where, lines[:4], problems)
                    lines = lines[4:]
                start = before
                for state in lines:
                    if not nothing_negative(state["record"]):
                        problems.append(f"{where}: a negative amount")
                    if before:
                        check_counters(where, before, state["record"], local, problems, used)
                        if any(now < then for now, then in zip(earned(state["record"]), earned(before))):
                            problems.append(f"{where}: {earned(before)} fell to {earned(state['record'])}")
                    before = state["record"]
                    for name, (count, _) in counters(before).items():
                        highest[name] = max(highest[name], count)
                if day < days:
                    signs.add(signed_on(before))
                    check_day(where, day, local, before, problems)
                elif start:
                    check_set_back(where, start, before, problems)
    if len(signs) != days + 1:
        problems.append(f"{zone}: signed on {len(signs)} dates in {days} days and one night")
    print(f"{zone}: the offline income was shown on {offline_checks} of {days - 1} returns", flush=True)
    print(f"{zone}, the highest daily counts: " + ", ".join(f"{name} {count}" for name, count in highest.items()), flush=True)
    print(f"{zone}, the dates on which each count was used / was seen to start again: " +
          ", ".join(f"{name} {len(used[name]['used'])}/{len(used[name]['started again'])}" for name in highest), flush=True)
    for name in highest:
        # A count that is used on most days and yet never passes one day's limit has started again at those midnights
        # (a start is seen as a fall in the count only when the count is read before it is used that day).
        if name not in UNUSED_COUNTERS and len(used[name]["used"]) < days // 2:
            problems.append(f"{zone}: the {name} count was used on {len(used[name]['used'])} dates, too few to prove "
                            "its midnight")
        if highest[name] > DAILY_LIMITS[name]:
            problems.append(f"{zone}: the {name} count reached {highest[name]}, past a day's {DAILY_LIMITS[name]}")
    return problems


def local_time(stamp):
    """Without a server the game's clock reads the device's local time, so its stamps are local times."""
    return datetime.fromtimestamp(stamp, timezone.utc).replace(tzinfo=None)


def signed_on(record):
    return local_time(record["LastSignTime"]).date()


def check_day(where, day, local, record, problems):
    """The sign-in and the tasks of the local day."""
    if signed_on(record) != local.date():
        problems.append(f"{where}: the sign-in was not taken that day ({signed_on(record)})")
    refreshed = [local_time(float(stamp)) for stamp in record["TaskRefreshTime"].split("|")]
    if refreshed[0].date() != local.date():
        problems.append(f"{where}: the daily tasks were drawn on {refreshed[0]}")
    if day >= 7 and refreshed[1].weekday() != 0:
        problems.append(f"{where}: the weekly tasks were drawn on {refreshed[1]}")
    if day >= 10 and refreshed[2].day != 1:
        problems.append(f"{where}: the monthly tasks were drawn on {refreshed[2]}")


def check_set_back(where, start, end, problems):
    """With the clock set back nothing is signed or drawn again."""
    keys = ("LastSignTime", "SignDays", "TaskRefreshTime")
    if any(end[key] != start[key] for key in keys):
        problems.append(f"{where}: the clock set back signed in or drew tasks again: "
                        f"{[start[key] for key in keys]} became {[end[key] for key in keys]}")


def days(count=30):
    problems = [problem for found in side_by_side(lambda zone: journey(zone, count), ZONES) for problem in found]
    print("\n".join(problems))
    print(f"{count} days in {len(ZONES)} zones, {len(problems)} problems")
    return len(problems)


def kills(count=200, aimed_share=50):
    """`count` kills, `aimed_share` per cent of them aimed at the moments in turn and the rest at random moments."""
    aimed = count * aimed_share // 100
    random_players = (count - aimed) // KILLS_PER_PLAYER
    with tempfile.TemporaryDirectory() as starts:
        for aim, (_, _, next_day) in AIMED.items():
            os.mkdir(f"{starts}/{aim}")
            scene_start(f"{starts}/{aim}", next_day)
        landed = defaultdict(int)

        def aim_at(number):
            aim = list(AIMED)[number % len(AIMED)]
            if aimed_kill(aim, number, f"{starts}/{aim}"):
                landed[aim] += 1

        failures = count_failures(kill_a_player, range(1, random_players + 1))
        failures += count_failures(aim_at, range(aimed))
    for aim in AIMED:
        print(f"{aim}: {landed[aim]} of {len([n for n in range(aimed) if list(AIMED)[n % len(AIMED)] == aim])} kills "
              "came while the scene's script still ran")
    print(f"{random_players * KILLS_PER_PLAYER + aimed} kills ({aimed} aimed), {failures} lost something, paid twice "
          "or were stuck")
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

    # Event battles come between those of the main line and count for neither its end nor its tries.
    main_line = {chapter["id"]: chapter["endStage"] for chapter in chapters() if chapter["principalLine"] == 1}
    last_stage = main_line[last_chapter()]
    on_main_line = lambda stages: [stage for stage in stages if stage["stage"] // 1000 in main_line]
    chapters_after_first = sorted(main_line)[1:]
    passed = [on_main_line(stages) for status, stages in careful
              if status == 0 and on_main_line(stages) and on_main_line(stages)[-1]["stage"] == last_stage
              and on_main_line(stages)[-1]["won"]]
    for chapter in chapters_after_first:
        tries = sorted(sum(stage["stage"] == chapter * 1000 + 1 for stage in stages) for stages in passed)
        print(f"careful, chapter {chapter}: tries {tries}")
    print(f"careful: {len(passed)} of {seeds} passed the main line to {last_stage // 1000}")
    reckless = side_by_side(lambda seed: campaign(seed, "--reckless", "--tries", "1"), SEEDS[:seeds])
    deaths = [stages[-1]["stage"] for status, stages in reckless if status == 0 and not stages[-1]["won"]]
    print(f"reckless: {len(deaths)} of {seeds} died on the main line; on stages: {sorted(deaths)}")
    tries = [stages for stages in passed if all(sum(stage["stage"] == chapter * 1000 + 1 for stage in stages) <= 3
                                                for chapter in chapters_after_first)]
    return 2 * seeds - len(tries) - len(deaths)


# The stages that a veteran fights one by one: the main line from the harbour on, and the two event battles.
SOAKED_CHAPTERS = set(range(1003, 1011)) | {1997, 1998}
SHORTEST, LONGEST = 15, 60


def stage_run(job):
    stage, seed = job
    run = subprocess.run([BUILD / "kestrow-soak", "--seed", str(seed), "stage", str(stage)], text=True,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if not lines:
        return {"stage": stage, "seed": seed, "cleared": False, "seconds": 0, "deaths": 0, "lowest_health": 0,
                "alive": 0, "failed": run.returncode or "no result"}
    # A run that logged an error still tells how the fight went.
    return {**lines[-1], "failed": run.returncode}


def stage_faults(runs):
    """The seeds on which a stage was lost, ended too soon or too late, or left someone alive."""
    faults = {"lost": [run["seed"] for run in runs if not run["cleared"]],
              "short": [run["seed"] for run in runs if run["cleared"] and run["seconds"] < SHORTEST],
              "long": [run["seed"] for run in runs if run["seconds"] > LONGEST],
              "alive": [run["seed"] for run in runs if run.get("alive")],
              "logged an error": [run["seed"] for run in runs if run.get("failed")]}
    return {name: seeds for name, seeds in faults.items() if seeds}


def stages(seeds=len(SEEDS)):
    """Every stage of the soaked chapters over the seeds, each fought by a veteran of its chapter."""
    table = json.loads((BUILD / "data" / "Config" / "CfgChapterStage.json").read_text(encoding="utf-8"))["Dic"]
    numbers = sorted(row["id"] for row in table.values() if row["chapterId"] in SOAKED_CHAPTERS)
    runs = defaultdict(list)
    for run in side_by_side(stage_run, [(stage, seed) for stage in numbers for seed in SEEDS[:seeds]]):
        runs[run["stage"]].append(run)
    print("    stage  seconds (least, median, most)  cleared  median of lowest health  deaths")
    failing = []
    for number in numbers:
        fights = runs[number]
        seconds = [fight["seconds"] for fight in fights]
        print(f"{number} {min(seconds):14.1f} {statistics.median(seconds):7.1f} {max(seconds):7.1f} "
              f"{sum(fight['cleared'] for fight in fights):5}/{len(fights):<3}"
              f"{statistics.median(fight['lowest_health'] for fight in fights):19.2f} "
              f"{sum(fight['deaths'] for fight in fights):7}", flush=True)
        if faults := stage_faults(fights):
            failing.append(f"{number}: " + ", ".join(f"{name} on seeds {seeds}" for name, seeds in faults.items()))
    print("\n".join(failing))
    print(f"{len(numbers)} stages over {seeds} seeds: {len(failing)} failed {SHORTEST} to {LONGEST} s, cleared, "
          "nothing alive")
    return len(failing)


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


CHECKS = {check.__name__: check for check in (kills, monkey, balance, stages, battles, patrol, tab, days)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[2] not in CHECKS:
        sys.exit(f"Name a check: {', '.join(CHECKS)}")
    sys.exit(1 if CHECKS[sys.argv[2]](*map(int, sys.argv[3:])) else 0)
