"""The checks that fight: random touches, the campaign by a careful and a reckless player, and every stage alone."""

import json
import statistics
import subprocess
from collections import defaultdict

from runs import BUILD, SEEDS, chapters, count_failures, drive, last_chapter, side_by_side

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
