"""The collection: its levels and their idle gold, where each family is found, and the legend track's rewards."""

import gear
from drops import FAMILIES
from stages.chapters import CHAPTERS
from stages.stage import FixedLoot

GOLD, DIAMOND, ENERGY, CHEST = 1001, 1002, 1004, 2001
GREEN_WEAPON_STUFF = 60101

# Families collected for each level, and its bonus to idle gold.
LEVELS = ((3, 0.02), (5, 0.04), (7, 0.06), (10, 0.08), (13, 0.10), (16, 0.13), (20, 0.16), (24, 0.20))

LEVEL, FAMILY, CHAPTER = 1, 2, 3
# The legend track: (condition kind, condition, item, amount), each kind from its lowest condition up.
PLAYER_LEVELS = (2, 4, 6, 8, 10, 13, 16, 20, 25, 30)
FAMILY_COUNTS = (3, 5, 7, 10, 13, 16, 20, 24)
LAST_CHAPTER = 1010


def families():
    """Family id and its largest equipment id, for every family of the gear table."""
    found = {}
    for row in gear.tables()["CfgEquipment"]:
        if row.get("nameType"):
            found[row["nameType"]] = max(found.get(row["nameType"], 0), row["id"])
    return found


def first_chapter(family_id):
    """The first chapter whose enemies drop the family, or 0."""
    slot, number = divmod(family_id, 100)
    for chapter in CHAPTERS:
        if not isinstance(chapter.loot, FixedLoot) and number <= round(FAMILIES[slot] * chapter.loot.families):
            return chapter.id
    return 0


def legend_rows():
    rows = [(LEVEL, level, DIAMOND if n % 2 else GOLD, 30 + 10 * n if n % 2 else 2000 * (n + 1))
            for n, level in enumerate(PLAYER_LEVELS)]
    rows += [(FAMILY, count, GREEN_WEAPON_STUFF if n % 2 else DIAMOND, 3 + n if n % 2 else 50 + 25 * n)
             for n, count in enumerate(FAMILY_COUNTS)]
    rows += [(CHAPTER, chapter, CHEST if chapter % 2 == 0 else DIAMOND, 1 if chapter % 2 == 0 else 100)
             for chapter in range(1001, LAST_CHAPTER + 1)]
    return [{"id": n, "conditionType": kind, "conditionCount": count, "rewards": item, "num": amount}
            for n, (kind, count, item, amount) in enumerate(rows, 1)]


def tables():
    return {
        "CfgEquipmentAtlas": [{"id": n, "unlock": count, "goldUp": bonus} for n, (count, bonus) in enumerate(LEVELS, 1)],
        "CfgAcquire": [{"id": family, "getTo": first_chapter(family)} for family in sorted(families())],
        "CfgLegendReward": legend_rows(),
    }
