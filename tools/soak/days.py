"""The days check: a player who comes back every morning, late at night and after midnight, in three time zones."""

import tempfile
from collections import defaultdict
from datetime import date, datetime, time as clock_time, timedelta, timezone

from records import RECORD_COUNTERS, counters, earned, local_time, nothing_negative
from runs import TO_GOLD, TO_WHEEL, WHEEL_VETERAN, drive, side_by_side

JOURNEY_START = datetime(2026, 2, 20, 9, 0)  # local time; it takes in a Monday, a 1st and the spring's clock change
LATE, EARLY = clock_time(23, 30), clock_time(0, 30)
ZONES = {"UTC": lambda day: 0, "UTC+8": lambda day: 8, "UTC-5": lambda day: -5 if day < date(2026, 3, 8) else -4}
OFFLINE_CAP_HOURS = 8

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
                    options += ["--veteran", WHEEL_VETERAN]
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
