"""The three talent trees: six talents of five levels each, every one opened by the one before it."""

import bonuses as b
from jobs import ContentError
from stages.chapters import MAIN_LINE

NONE = -1
LEVELS = 5
PLACES = 6  # in each tree
ATTACK_TREE, DEFENCE_TREE, SUPPORT_TREE = range(3)
MATERIALS = (1015, 1016, 1017)
ICONS = (
    ("attack", "crit", "drone", "headshot", "skull", "speed"),
    ("health", "shield", "medkit", "armor", "revive", "helmet"),
    ("bag", "book", "gold", "diamond", "chest", "video"),
)

# Tree: its talents as (property, way, amount a level, shown as a percentage).
COMBAT_TALENTS = {
    ATTACK_TREE: [
        (b.WEAPON_ATTACK, b.FRACTION, 0.02, True),
        (b.WEAPON_CRIT_RATE, b.FLAT, 0.01, True),
        (b.DRONE_ATTACK, b.FRACTION, 0.05, True),
        (b.HEAD_SHOT, b.FLAT, 0.04, True),
        (b.WEAPON_CRIT_DAMAGE, b.FLAT, 0.08, True),
        (b.SHOOT_SPEED, b.FRACTION, 0.02, True),
    ],
    DEFENCE_TREE: [
        (b.HP, b.FLAT, 20, False),
        (b.DEFEND, b.FLAT, 25, False),
        (b.HP, b.FRACTION, 0.02, True),
        (b.DEFEND, b.FRACTION, 0.05, True),
        (b.HP, b.FLAT, 50, False),
        (b.DEFEND, b.FLAT, 60, False),
    ],
}
# (bonus kind, amount a level, a percentage)
SUPPORT_TALENTS = [(3, 0.01, True), (5, -0.04, True), (2, 0.04, True), (1, 0.1, True), (6, 1, False), (7, 1, False)]


def opening_chapters():
    """The chapter that each place in a tree waits for."""
    chapters = [chapter.id for chapter in MAIN_LINE for _ in range(chapter.unlocks.talents)]
    if len(chapters) != PLACES:
        raise ContentError(f"the chapters' Unlocks open {len(chapters)} places in each talent tree, which has {PLACES}")
    return chapters


def talent_id(tree, index, level):
    return (tree + 1) * 10000 + (index + 1) * 100 + level


def talent(tree, index, level, is_percentage, chapters):
    name = f"{tree + 1}{index + 1}"
    return {
        "id": talent_id(tree, index, level),
        "talentType": tree,
        "index": index,
        "level": level,
        "unlockTalentId": talent_id(tree, index - 1, 1) if index else NONE,
        "nextTalentId": talent_id(tree, index, level + 1) if level < LEVELS else NONE,
        "chapterId": chapters[index],
        "nameKey": f"TalentName{name}",
        "descKey": f"TalentDesc{name}",
        "icon": f"icon/{ICONS[tree][index]}",
        "goldCost": 500 * level * (index + 2),
        "itemCost": f"{MATERIALS[tree]},{5 * (level + index)}",
        "isPercentAddition": is_percentage,
        "equipTId": NONE,
        "auxiliaryTpye": NONE,
        "attribute": NONE,
    }


def tables():
    talents, lines, chapters = [], [], opening_chapters()
    for tree, tree_talents in COMBAT_TALENTS.items():
        for index, (prop, way, amount, is_percentage) in enumerate(tree_talents):
            for level in range(1, LEVELS + 1):
                row = talent(tree, index, level, is_percentage, chapters)
                talents.append({**row, "equipTId": row["id"]})
                lines.append(b.line_row(row["id"], prop, way, amount * level, row["descKey"]))
    for index, (kind, amount, is_percentage) in enumerate(SUPPORT_TALENTS):
        for level in range(1, LEVELS + 1):
            row = talent(SUPPORT_TREE, index, level, is_percentage, chapters)
            talents.append({**row, "auxiliaryTpye": kind, "attribute": round(amount * level, 4)})
    return {"CfgTalent": talents, "CfgEquipmentTransformation": lines}
