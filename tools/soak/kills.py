"""The kills check: the game ended by SIGKILL at random moments and at moments aimed at a claim in progress."""

import json
import os
import random
import subprocess
import tempfile
import time
from collections import defaultdict
from datetime import datetime, timedelta
from pathlib import Path

from records import counters, earned, progress
from runs import TO_WHEEL, WHEEL_VETERAN, count_failures, drive, last_chapter, start_drive

KILLS_PER_PLAYER = 10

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


def scene_start(folder, next_day):
    """A veteran who has played a little, from whose folder every aimed kill of the scene starts."""
    if next_day is not None:
        drive("autoplay hall\nplay 120\nautoplay hall\n", "--data-dir", folder, "--veteran", WHEEL_VETERAN,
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
