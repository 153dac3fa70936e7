"""The two event modes and their reward rows, the classes of materials they hand out, and the get-stronger advice."""

import qualities
from stages.chapters import CHAPTERS

FESTIVAL, ZOMBIE = 1, 2
FESTIVAL_CHAPTER, ZOMBIE_CHAPTER = 1998, 1997
ALL_WEEK = [1, 2, 3, 4, 5, 6, 7]
CHESTS = (2001, 2002, 2003, 2004)  # by threshold, the best last
MATERIAL_SLOTS = range(1, 7)  # the material of each kind of gear

# Points a row asks for in the first chapter, and the chapter's rank raises them.
FESTIVAL_THRESHOLDS = (1500, 3000, 3000, 6000, 10000)  # two rows share a threshold: one of them is drawn each day
ZOMBIE_THRESHOLDS = (100, 300, 600, 1000)
RANK_STEP = 0.25


def chapters():
    """The chapters of the main line, and those that will join it."""
    return [chapter for chapter in CHAPTERS if 1000 < chapter.id < 1100]


def material_classes():
    return [{"id": quality + 1, "material": [60000 + slot * 100 + quality for slot in MATERIAL_SLOTS]}
            for quality in qualities.BASE_QUALITIES]


def scaled(points, rank):
    return int(round(points * (1 + RANK_STEP * (rank - 1)) / 10)) * 10


def reward_rows():
    for rank, chapter in enumerate(chapters(), 1):
        quality = min(rank, len(qualities.BASE_QUALITIES) - 1)
        for number, points in enumerate(FESTIVAL_THRESHOLDS, 1):
            yield {"id": FESTIVAL * 1000 + rank * 10 + number, "chapterId": chapter.id,
                   "conditionCount": scaled(points, rank), "TreasureId": CHESTS[min(number, 4) - 1],
                   "reward1": quality + 1, "num1": 2 + number, "reward2": quality, "num2": 4 + 2 * number,
                   "reward3": 0, "num3": 0, "reward4": 0, "num4": 0}
        for number, points in enumerate(ZOMBIE_THRESHOLDS, 1):
            yield {"id": ZOMBIE * 1000 + rank * 10 + number, "chapterId": chapter.id,
                   "conditionCount": scaled(points, rank), "TreasureId": CHESTS[number - 1],
                   "reward1": quality + 1, "num1": 1 + number, "reward2": 0, "num2": 0,
                   "reward3": 0, "num3": 0, "reward4": 0, "num4": 0}


def activities():
    common = {"pointIcon": "icon/trophy"}
    return [
        {"id": FESTIVAL, "chapterId": FESTIVAL_CHAPTER, "acyivityName": "ActivityName1",
         "activityNameIcon": "ActivityNameIcon1", "titleIcon": "Pictures/chapter_1998",
         "contentIcon": "Pictures/chapter_1998", "Icon": "icon/gift", "weekTime": ALL_WEEK,
         "festivalActivity": True, "isClearBest": False, "isUseBest4Reward": False, **common},
        {"id": ZOMBIE, "chapterId": ZOMBIE_CHAPTER, "acyivityName": "ActivityName2",
         "activityNameIcon": "ActivityNameIcon2", "titleIcon": "Pictures/chapter_1997",
         "contentIcon": "Pictures/chapter_1997", "Icon": "icon/skull", "weekTime": ALL_WEEK,
         "festivalActivity": False, "isClearBest": True, "isUseBest4Reward": True, **common},
    ]


# Tabs: 1 stronger, 2 gear, 3 gold, 4 diamonds, 5 materials, 6 levels. Places: 1 gear, 2 talents, 3 shop, 4 chapter,
# 5 the wheel, 6 idle income, 7 free diamonds, 8 tasks.
# (id, icon, stars, place, from level, tabs)
ADVICE = (
    (1, "power-up", 5, 1, 1, [1, 6]),
    (2, "wrench", 4, 1, 3, [1]),
    (3, "talent", 4, 2, 5, [1]),
    (4, "chest", 3, 3, 1, [2]),
    (5, "chest-green", 3, 3, 1, [5]),
    (6, "battle", 5, 4, 1, [2, 3, 6]),
    (7, "refresh", 3, 5, 6, [2, 3, 4]),
    (8, "clock", 3, 6, 1, [3, 5]),
    (9, "gold", 2, 3, 3, [3]),
    (10, "diamond", 2, 7, 1, [4]),
    (11, "tasks", 3, 8, 1, [4, 6]),
    (12, "compose", 4, 1, 2, [1, 2]),
    (13, "salvage", 2, 1, 2, [5]),
)


def advice_rows():
    for advice_id, icon, stars, place, level, tabs in ADVICE:
        yield {"id": advice_id, "icon": f"icon/{icon}", "name": f"GetStrongName{advice_id}",
               "describe": f"GetStrongDescribe{advice_id}", "level": stars, "jump": place, "unlock": level, "type": tabs}


def tables():
    return {
        "CfgActivityBase": activities(),
        "CfgActivity": list(reward_rows()),
        "CfgMaterialClass": material_classes(),
        "CfgGetStrong": list(advice_rows()),
    }
