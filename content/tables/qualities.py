"""The twelve qualities and what grows with them, and the six types of gear. A quality's number is not its place in the
progression."""

WHITE, GREEN, WHITE_PLUS = 0, 1, 6
MAIN_WEAPON, SUB_WEAPON, DRONE, HELMET, ARMOUR, ACCESSORY = GEAR = range(1, 7)

PROGRESSION = (0, 6, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11)
BASE_QUALITIES = range(6)
STRENGTHEN_CAPS = (10, 20, 25, 30, 35, 40, 15, 25, 25, 30, 35, 40)
BONUS_LINES = (0, 1, 2, 3, 4, 4)  # by base quality
GROWTH = 1.25  # of attack, health and defence for each step of the progression


def base(quality):
    return quality % 6


def scale(quality):
    return GROWTH ** PROGRESSION.index(quality)


def equip_id(equip_type, quality, number):
    return equip_type * 1000000 + quality * 100 + number
