"""The shop's four gear offers: which qualities a chapter draws them in, how often, and what each costs in diamonds.

A row applies from its chapter on; each chapter moves the three qualities on by one step of the progression.
"""

import qualities

FIRST_CHAPTER, LAST_CHAPTER = 1001, 1010
WEIGHTS = (60, 30, 10)  # the lowest quality of a row is the most common
BASE_PRICE, PRICE_GROWTH = 30, 1.45  # diamonds of the lowest quality, and the growth with each step up


def price(quality):
    return round(BASE_PRICE * PRICE_GROWTH ** qualities.PROGRESSION.index(quality) / 10) * 10


def rows():
    for step, chapter in enumerate(range(FIRST_CHAPTER, LAST_CHAPTER + 1)):
        drawn = qualities.PROGRESSION[step : step + len(WEIGHTS)]
        yield {
            "id": step + 1,
            "inMission": chapter,
            "quality": list(drawn),
            "radomRate": list(WEIGHTS),
            "pay": [price(quality) for quality in drawn],
        }


def tables():
    return {"CfgShopEquip": list(rows())}
