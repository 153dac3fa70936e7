"""What stages pay: gold, exp and the bags that enemies drop."""

from qualities import ACCESSORY, ARMOUR, DRONE, GEAR, GREEN, HELMET, MAIN_WEAPON, SUB_WEAPON, WHITE, equip_id
from stages.chapters import CHAPTERS
from stages.stage import FixedLoot

FAMILIES = {MAIN_WEAPON: 6, SUB_WEAPON: 6, DRONE: 3, HELMET: 3, ARMOUR: 3, ACCESSORY: 3}
CHIP_SLOTS = range(30, 35)
MEDKIT_BAG, MANUAL_BAG, MATERIAL_BAGS = 1005, 1100, 1200  # a material bag's id adds the quality

STARTER_BAGS = 20000  # a starter bag's id adds the slot
BOSS_GEAR_ROLLS = 2  # of common gear; a starter piece takes the place of one

GROWTH = 0.08  # of gold and exp with each stage


def common_bag(chapter):
    return 20000 + chapter.id % 1000 * 100


def boss_bag(chapter):
    return common_bag(chapter) + 1


def chip_bag(chapter):
    return common_bag(chapter) + 2


def drop_string(*groups):
    """Each group is a bag, a chance in percent and, optionally, a number of rolls."""
    return "".join("{" + ",".join(map(str, group)) + "}" for group in groups)


def stage_columns(chapter, step, is_boss):
    """The reward columns of a stage's row. The training's gear comes from its boss, so that each piece drops once."""
    loot, starters = chapter.loot, [(STARTER_BAGS + slot, 100) for slot in chapter.starters]
    materials = [(MATERIAL_BAGS + quality, chance) for quality, chance in loot.materials.items()]
    if isinstance(loot, FixedLoot):
        return {"enemyDropGold": loot.gold, "playerExp": loot.exp, "enemyDropId": drop_string(*materials),
                "bossDropId": drop_string(*starters) if is_boss else ""}
    scale = (1 + GROWTH * (step - 1)) * (2 if is_boss else 1)
    boss = [(boss_bag(chapter), 100), *starters, (common_bag(chapter), 60, BOSS_GEAR_ROLLS - len(starters)),
            (chip_bag(chapter), 35), (MANUAL_BAG, 100, 2), (MEDKIT_BAG, 100),
            *[(bag, 4 * chance, 3) for bag, chance in materials]]
    return {"enemyDropGold": round(loot.gold * scale), "playerExp": round(loot.exp * scale),
            "enemyDropId": drop_string((MEDKIT_BAG, 9), (common_bag(chapter), 6), (MANUAL_BAG, 5), *materials),
            "bossDropId": drop_string(*boss) if is_boss else ""}


def prop_bag(bag_id, items, count):
    row = {"id": bag_id}
    for slot, item in enumerate(items, 1):
        row.update({f"propId{slot}": item, f"propCount{slot}": count, f"weight{slot}": 10})
    return row


def equipment_bag(bag_id, chapter, pieces):
    row = {"id": bag_id, "chapterStage": [chapter], "type": 1}
    for slot, piece in enumerate(pieces, 1):
        row.update({f"equipmentId{slot}": piece, f"equipmentWeight{slot}": 10})
    return row


def gear(qualities, share):
    return [equip_id(kind, quality, family) for quality in qualities for kind in GEAR
            for family in range(1, round(FAMILIES[kind] * share) + 1)]


def tables():
    props = [prop_bag(MEDKIT_BAG, [1005], 1), prop_bag(MANUAL_BAG, [1015, 1016, 1017], 1)]
    props += [prop_bag(MATERIAL_BAGS + quality, [60000 + kind * 100 + quality for kind in GEAR], 3)
              for quality in (WHITE, GREEN)]
    bags = [equipment_bag(STARTER_BAGS + slot, chapter.id, [equip_id(slot, WHITE, 1)])
            for chapter in CHAPTERS for slot in chapter.starters]
    for chapter in CHAPTERS:
        loot = chapter.loot
        if isinstance(loot, FixedLoot):
            continue
        # Locked chips are left out of a roll, so their bag also holds gear and is never empty.
        chips = [equip_id(slot, WHITE, 1) for slot in CHIP_SLOTS] + gear([WHITE], 1 / 3)
        bags += [equipment_bag(common_bag(chapter), chapter.id, gear(loot.common, loot.families)),
                 equipment_bag(boss_bag(chapter), chapter.id, gear(loot.boss, loot.families)),
                 equipment_bag(chip_bag(chapter), chapter.id, chips)]
    return {"CfgDropProp": props, "CfgDropEquipment": bags}
