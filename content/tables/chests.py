"""Supply chests: what each kind holds from each chapter on, and the bags of gear that they draw from."""

from drops import equipment_bag, gear
from qualities import PROGRESSION, base

CHAPTERS = range(1001, 1011)
VIDEO, DIAMOND, ORANGE, RED, BRANCH_1, BRANCH_2, BRANCH_3, BRANCH_4, TASK = KINDS = range(1, 10)
PRICE = 500  # the diamond chest's, for the table's own column
FIRST_CHIP_CHAPTER = 1005  # chip slot 30 opens once chapter 1004 is passed
FRAGMENT_QUALITIES = {1003: 2, 1006: 3}  # the skins' fragments that chests give from a chapter on

# Chest item ids: gold, a fragment, a material or a chip of a quality (the id adds the quality), or a piece from a
# chapter's bag of a tier (the id adds the chapter's number times 10 and the tier).
GOLD, FRAGMENT, MATERIAL, CHIP, PIECE = 1, 100, 200, 300, 1000
COMMON, RARE, EPIC = TIERS = range(3)
CHEST_BAGS = 29000  # a chest bag's id adds the chapter's number times 10 and the tier

def tier_quality(chapter, tier):
    """Gear gets better every second chapter, and each tier is two steps of the progression above the one below."""
    return PROGRESSION[min(len(PROGRESSION) - 1, (chapter - 1001) // 2 + 2 * tier)]

def piece(chapter, tier):
    return PIECE + chapter % 1000 * 10 + tier

def chest_bag(chapter, tier):
    return CHEST_BAGS + chapter % 1000 * 10 + tier

def material(chapter):
    return MATERIAL + base(tier_quality(chapter, COMMON))

def fragment(chapter):
    qualities = [quality for since, quality in FRAGMENT_QUALITIES.items() if chapter >= since]
    return FRAGMENT + qualities[-1] if qualities else None

def slot(*candidates):
    """Each candidate is (chest item, weight, amount)."""
    return [list(column) for column in zip(*candidates)]

def slots(kind, chapter):
    """The slots of a chest, and its month-card slot or None."""
    step = chapter - 1000
    gold = (GOLD, 100, 150 * step)
    common, rare, epic = (piece(chapter, tier) for tier in TIERS)
    extra = fragment(chapter) if kind == DIAMOND else None
    chip = CHIP + (1 if step >= 8 else 0) if chapter >= FIRST_CHIP_CHAPTER and kind == DIAMOND else None
    if kind == VIDEO:
        return [slot(gold), slot((material(chapter), 100, 3)), slot((common, 80, 1), (rare, 20, 1)),
                slot((common, 100, 1))], slot((GOLD, 100, 100 * step))
    if kind == DIAMOND:
        return [slot((GOLD, 100, 400 * step)), slot((material(chapter), 100, 6)), slot((rare, 70, 1), (epic, 30, 1)),
                slot((rare, 100, 1)), slot((extra, 100, 5) if extra else (common, 100, 1)),
                slot((chip, 100, 1) if chip else (common, 100, 1))], slot((material(chapter), 100, 4))
    if kind == ORANGE:
        return [slot(gold), slot((material(chapter), 100, 2)), slot((common, 100, 1))], None
    if kind == TASK:
        return [slot((GOLD, 100, 200 * step)), slot((material(chapter), 100, 4)),
                slot((common, 60, 1), (rare, 40, 1))], None
    return [slot((GOLD, 100, 250 * step)), slot((material(chapter), 100, 4)), slot((rare, 100, 1)),
            slot((common, 100, 1))], None

def chest_row(kind, chapter):
    regular, month = slots(kind, chapter)
    row = {"id": kind * 100 + chapter % 1000, "costoms": chapter, "ChestType": kind,
           "price": PRICE if kind == DIAMOND else 0, "Possquantity": len(regular), "Monthcard": 1 if month else 0}
    for number, (candidates, weights, amounts) in enumerate(regular, 1):
        row.update({f"Poss{number}": candidates, f"probability{number}": weights, f"number{number}": amounts})
    if month:
        row.update({"Monthposs": month[0], "probability999": month[1], "number999": month[2]})
    return row

def chest_items():
    yield {"id": GOLD, "chestType": 1, "parameter": 0}
    for quality in sorted(set(FRAGMENT_QUALITIES.values())):
        yield {"id": FRAGMENT + quality, "chestType": 3, "parameter": quality}
    for quality in sorted({base(tier_quality(chapter, COMMON)) for chapter in CHAPTERS}):
        yield {"id": MATERIAL + quality, "chestType": 4, "parameter": quality}
    for quality in (0, 1):
        yield {"id": CHIP + quality, "chestType": 5, "parameter": quality}
    for chapter in CHAPTERS:
        for tier in TIERS:
            yield {"id": piece(chapter, tier), "chestType": 2, "parameter": chest_bag(chapter, tier)}

def tables():
    # A chest's bag names no chapter, so that the chapter's own drops are shown without it.
    bags = [{**equipment_bag(chest_bag(chapter, tier), chapter, gear([tier_quality(chapter, tier)], 1)),
             "chapterStage": []} for chapter in CHAPTERS for tier in TIERS]
    return {"CfgChestBox": [chest_row(kind, chapter) for kind in KINDS for chapter in CHAPTERS],
            "CfgChestItem": list(chest_items()), "CfgDropEquipment": bags}
