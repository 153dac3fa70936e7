"""What every check stands on: the build folder, the seeds, running the driver, and the built tables."""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BUILD = Path(sys.argv[1])
SEEDS = range(1, 21)
# The wheel turns from chapter 1007 on.
WHEEL_VETERAN = 1007001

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
