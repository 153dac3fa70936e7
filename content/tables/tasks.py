"""The daily, weekly and monthly tasks, and the energy, gold and diamond offers of the shop."""

GOLD, DIAMOND = 1001, 1002

# JumpType of a task's go button: none, the chapter map, the gear bag, the Patrol's income, the shop's free diamonds
# (watched for by video) and its supply chests.
NO_LINK, CHAPTER, EQUIP, PATROL, FREE_DIAMOND, SHOP_SUPPLY = 0, 1, 2, 3, 4, 5

# TaskCondition
KILL, HURT, HEAD, GRENADE, THROW_BACK, COLLECT, STRENGTHEN, DECOMPOSE = 1, 2, 3, 4, 5, 6, 7, 8
LEVEL, CHAPTER_DONE, GAIN_GOLD, GAIN_DIAMOND, CAR, BOSS, STAGE, VIDEO, CHEST, MIX = range(10, 20)

# (condition, target, weight, link, unlock kind, unlock value, rewards) per list; unlock 1 is a level, 2 a chapter.
DAILY = (
    (KILL, 50, 10, CHAPTER, 0, 0, ((GOLD, 2000), (DIAMOND, 10))),
    (HURT, 20000, 10, CHAPTER, 0, 0, ((GOLD, 2000), (DIAMOND, 10))),
    (HEAD, 20, 10, CHAPTER, 0, 0, ((GOLD, 2000), (DIAMOND, 10))),
    (STAGE, 3, 10, CHAPTER, 0, 0, ((GOLD, 3000), (DIAMOND, 10))),
    (STRENGTHEN, 2, 8, EQUIP, 0, 0, ((GOLD, 2000), (DIAMOND, 10))),
    (VIDEO, 2, 8, FREE_DIAMOND, 0, 0, ((DIAMOND, 20),)),
    (GAIN_GOLD, 5000, 8, PATROL, 0, 0, ((DIAMOND, 10),)),
    (CHEST, 1, 6, SHOP_SUPPLY, 0, 0, ((GOLD, 2000), (DIAMOND, 10))),
    (BOSS, 1, 6, CHAPTER, 0, 0, ((GOLD, 3000), (DIAMOND, 10))),
    (GRENADE, 3, 4, CHAPTER, 2, 1002, ((GOLD, 2000), (DIAMOND, 10))),
    (CAR, 2, 4, CHAPTER, 2, 1003, ((GOLD, 2000), (DIAMOND, 10))),
)
WEEKLY = (
    (KILL, 400, 10, CHAPTER, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (HURT, 200000, 10, CHAPTER, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (HEAD, 150, 10, CHAPTER, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (STAGE, 20, 10, CHAPTER, 0, 0, ((GOLD, 15000), (DIAMOND, 40))),
    (STRENGTHEN, 15, 8, EQUIP, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (VIDEO, 10, 8, FREE_DIAMOND, 0, 0, ((DIAMOND, 60),)),
    (GAIN_GOLD, 50000, 8, PATROL, 0, 0, ((DIAMOND, 40),)),
    (GAIN_DIAMOND, 200, 6, FREE_DIAMOND, 0, 0, ((GOLD, 10000),)),
    (CHEST, 5, 6, SHOP_SUPPLY, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (BOSS, 5, 6, CHAPTER, 0, 0, ((GOLD, 15000), (DIAMOND, 40))),
    (DECOMPOSE, 5, 6, EQUIP, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (COLLECT, 5, 6, EQUIP, 0, 0, ((GOLD, 10000), (DIAMOND, 40))),
    (THROW_BACK, 5, 4, CHAPTER, 2, 1002, ((GOLD, 10000), (DIAMOND, 40))),
)
MONTHLY = (
    (KILL, 2000, 10, CHAPTER, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (HURT, 1000000, 10, CHAPTER, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (HEAD, 800, 10, CHAPTER, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (STAGE, 80, 10, CHAPTER, 0, 0, ((GOLD, 60000), (DIAMOND, 150))),
    (STRENGTHEN, 60, 8, EQUIP, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (VIDEO, 40, 8, FREE_DIAMOND, 0, 0, ((DIAMOND, 200),)),
    (GAIN_GOLD, 300000, 8, PATROL, 0, 0, ((DIAMOND, 150),)),
    (GAIN_DIAMOND, 1000, 6, FREE_DIAMOND, 0, 0, ((GOLD, 50000),)),
    (CHEST, 20, 6, SHOP_SUPPLY, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (BOSS, 20, 6, CHAPTER, 0, 0, ((GOLD, 60000), (DIAMOND, 150))),
    (DECOMPOSE, 30, 6, EQUIP, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (COLLECT, 20, 6, EQUIP, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (CHAPTER_DONE, 1, 6, CHAPTER, 0, 0, ((GOLD, 60000), (DIAMOND, 150))),
    (LEVEL, 3, 6, NO_LINK, 0, 0, ((GOLD, 50000), (DIAMOND, 150))),
    (MIX, 3, 4, EQUIP, 2, 1002, ((GOLD, 50000), (DIAMOND, 150))),
)

# The energy pack: points and diamonds; the gold packs: hours of idle income and diamonds (0 is by video).
ENERGY = ((5, 30),)
COINS = ((2, 0), (24, 100), (72, 280))
GEMS = (60, 300, 680, 1280)


def describe(condition, target):
    """The text of a task: a target of one has its own, which English words in the singular."""
    return f"TaskText{condition}_One" if target == 1 else f"TaskText{condition}"


def task_rows():
    for kind, rows in enumerate((DAILY, WEEKLY, MONTHLY), 1):
        for place, (condition, target, weight, link, unlock, value, rewards) in enumerate(rows, 1):
            yield {
                "id": kind * 1000 + place,
                "taskIcon": "",
                "taskType": kind,
                "taskDescribe": describe(condition, target),
                "weight": weight,
                "unlock": unlock,
                "unlockValue": value,
                "conditionType": condition,
                "conditionCount": [target],
                "rewards": [item for item, _ in rewards],
                "num": [amount for _, amount in rewards],
                "linkTo": link,
            }


def tables():
    return {
        "CfgTask": list(task_rows()),
        "CfgEnergy": [
            {"id": n, "itemName": "EnergyPack", "itemIcon": "icon/energy", "limit": 0, "energy": points, "cost": cost}
            for n, (points, cost) in enumerate(ENERGY, 1)
        ],
        "CfgCoins": [
            {"id": n, "itemName": f"GoldPack{hours}", "itemIcon": "icon/gold", "times": hours * 3600, "cost": cost}
            for n, (hours, cost) in enumerate(COINS, 1)
        ],
        "CfgGems": [
            {"id": n, "itemName": f"DiamondPack{n}", "itemIcon": "icon/diamond", "gems": gems}
            for n, gems in enumerate(GEMS, 1)
        ],
    }
