"""The luck-draw wheel of the shop: eight prizes for each chapter from 1005 on, and the chip boxes that it gives.

A wheel takes one row of each order 1 to 8; where an order has several rows, one of them is picked by weight when the
wheel is built. Order 8 is the grand prize, the only one with a pity: it comes at the latest on the tenth draw.
"""

import daily
import equipment_looks as looks
import qualities

FIRST_CHAPTER, LAST_CHAPTER = 1005, 1010
GOLD, DIAMOND, ENERGY, VIDEO_CHEST, DIAMOND_CHEST = 1001, 1002, 1004, 2001, 2002
CHIP_BOX = 60000000  # plus the quality of the chips inside
GRAND_PITY = 10


def chip_box(quality):
    return CHIP_BOX + quality


def chip_quality(chapter):
    """Green chips for the first two wheels, then blue, then purple."""
    return qualities.GREEN + (chapter - FIRST_CHAPTER) // 2


def weapon(chapter):
    """The grand prize: a main weapon of the fourth family, purple and later orange."""
    return qualities.equip_id(qualities.MAIN_WEAPON, 3 if chapter < 1008 else 4, 4)


def prizes(chapter):
    """(order, item, amount, weight, pity) of one chapter's wheel."""
    rank = chapter % 1000
    material = 60100 + min(chip_quality(chapter), 5)  # the main weapon's material
    return (
        (1, GOLD, 5000 * rank, 30, 0),
        (2, chip_box(chip_quality(chapter)), 2, 15, 0),
        (3, DIAMOND, 20 * rank, 20, 0),
        (3, DIAMOND, 40 * rank, 8, 0),
        (4, ENERGY, 10 + rank, 20, 0),
        (5, material, rank, 20, 0),
        (6, VIDEO_CHEST, 1, 12, 0),
        (6, GOLD, 12000 * rank, 8, 0),
        (7, DIAMOND_CHEST, 1, 4, 0),
        (8, weapon(chapter), 1, 3, GRAND_PITY),
    )


def chip_boxes():
    for quality in sorted({chip_quality(chapter) for chapter in range(FIRST_CHAPTER, LAST_CHAPTER + 1)}):
        yield {"id": chip_box(quality), "nameKey": f"Item{chip_box(quality)}", "type": 16, "icon": "icon/chip",
               **looks.pickup("crate"), **looks.drop(quality)}


def rows():
    icon = daily.icons() | {row["id"]: row["icon"] for row in chip_boxes()}
    for chapter in range(FIRST_CHAPTER, LAST_CHAPTER + 1):
        for n, (order, item_id, amount, weight, pity) in enumerate(prizes(chapter), 1):
            yield {"id": chapter * 100 + n, "chapterID": chapter, "order": order, "rewards": item_id,
                   "itemIcon": icon[item_id], "num": amount, "random": weight, "bottom": pity}


def tables():
    return {"CfgLuckyDraw": list(rows()), "CfgItemBase": list(chip_boxes())}
