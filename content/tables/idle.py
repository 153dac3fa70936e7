"""The idle income: a ladder of idle stages, each standing for a main-line stage, and the idle skills they raise."""

import drops
import enemies
from qualities import GEAR, GREEN, WHITE
from stages.chapters import CHAPTERS
from stages.stage import FixedLoot

FIRST_CHAPTER, CHAPTER_COUNT = 1001, 10
LATER_STEPS = 10  # of each chapter that is not built yet
RUNGS = 3  # idle stages to a chapter, at the ends of its thirds
BUILT = {chapter.id: chapter for chapter in CHAPTERS if chapter.main_line and not isinstance(chapter.loot, FixedLoot)}

GOLD, EXP = 0.6, 0.2  # per second on the first idle stage
GOLD_STEP, EXP_STEP = 0.12, 0.03  # more per second with each idle stage
MATERIAL, MATERIAL_STEP = 0.002, 0.0004  # pieces per second of each of a stage's three materials
GEAR_CHANCE = 8  # percent a minute online, damped offline

# (id, manual, cool-down, opening phase, duration; hurt, speed, gold and exp bonuses at level 1 and per level)
SKILLS = [
    (1, True, 60, 2, 12, (0.5, 0.1), (0, 0), (0, 0), (0, 0)),  # every hit a head shot
    (2, True, 90, 2, 20, (0, 0), (0.5, 0.1), (0.2, 0.05), (0.2, 0.05)),  # faster fire, more income
    (3, True, 75, 2, 10, (1.0, 0.2), (0, 0), (0, 0), (0, 0)),  # the special shot
    (4, True, 120, 2, 8, (1.5, 0.25), (0, 0), (0, 0), (0, 0)),  # grenades
    (5, False, 1, 0, 0, (0, 0), (0, 0), (0.05, 0.02), (0, 0)),  # more gold
    (6, False, 1, 0, 0, (0, 0), (0, 0), (0, 0), (0.05, 0.02)),  # more exp
]
ICONS = {1: "headshot", 2: "speed", 3: "crit", 4: "grenade", 5: "gold", 6: "xp"}
RAISES = [1, 5, 2, 6, 3, 5, 4, 6]  # the skill that each idle stage raises, round and round


# The idle battle's infantry, and the displayed chapter from which each may come.
IDLE_NORMALS = [(enemies.TRAINEE, 1), (enemies.RIFLEMAN, 1), (enemies.RUNNER, 2), (enemies.DODGER, 3),
                (enemies.SHIELD, 4), (enemies.SNIPER, 5), (enemies.GRENADIER, 6), (enemies.ROCKETEER, 7)]
IDLE_BOSSES = [(enemies.INSTRUCTOR, 1), (enemies.IDLE_GATLING, 2)]


def chapter_ids():
    return range(FIRST_CHAPTER, FIRST_CHAPTER + CHAPTER_COUNT)


def rungs():
    for chapter in chapter_ids():
        steps = len(BUILT[chapter].stages) if chapter in BUILT else LATER_STEPS
        for third in range(1, RUNGS + 1):
            yield chapter, round(steps * third / RUNGS)


def materials(index):
    """Three materials of different equipment types, turning with the stage; green ones from the second chapter."""
    quality = WHITE if index <= RUNGS else GREEN
    return [60000 + GEAR[(index + shift) % len(GEAR)] * 100 + quality for shift in (0, 2, 4)]


def stage(index, chapter, step):
    bags_of = BUILT[min(chapter, max(BUILT))]  # chapters that are not built yet drop the last one's loot
    row = {"id": index, "stageId": chapter * 1000 + step,
           "dropGold": round(GOLD + GOLD_STEP * (index - 1), 4), "dropExp": round(EXP + EXP_STEP * (index - 1), 4),
           "dropBag": drops.drop_string((drops.common_bag(bags_of), GEAR_CHANCE)),
           "bossDropBag": str(drops.boss_bag(bags_of)), "unlockSkill": RAISES[(index - 1) % len(RAISES)]}
    for slot, material in enumerate(materials(index), 1):
        row |= {f"property{slot}": material, f"count{slot}": round(MATERIAL + MATERIAL_STEP * (index - 1), 5)}
    return row


def skill(id_, manual, cd, opening, duration, hurt, speed, gold, exp):
    return {"id": id_, "isManual": manual, "nameKey": f"MiniSkillName{id_}", "description": f"MiniSkillDesc{id_}",
            "icon": f"icon/{ICONS[id_]}", "cd": cd, "groupcd": opening, "duration": duration,
            "hurtBase": hurt[0], "hurtAddition": hurt[1], "speedBase": speed[0], "speedAddition": speed[1],
            "goldBase": gold[0], "goldAddition": gold[1], "expBase": exp[0], "expAddition": exp[1]}


def tables():
    return {"CfgFangZhiStage": [stage(index, *rung) for index, rung in enumerate(rungs(), 1)],
            "CfgFangZhiSkill": [skill(*row) for row in SKILLS],
            "CfgEnemyList4Mini": [{"id": index, "enemyId": enemy_id, "unlockChapter": chapter}
                                  for index, (enemy_id, chapter) in enumerate(IDLE_NORMALS + IDLE_BOSSES, 1)]}
