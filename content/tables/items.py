"""Currencies, materials and the other items that are not equipment, and the player levels."""

import equipment_looks as looks
import qualities

STRENGTHEN_MATERIAL, CHEST = 6, 14
TOP_LEVEL = 60
MATERIAL_ICONS = ("weapon", "pistol", "drone", "helmet", "armor", "accessory")  # by equipment type

# (id, item type, icon, model when dropped; a chest's is its own, below). The name's text is "Item" followed by the id.
ITEMS = [
    (1001, 1, "gold", "gold"),
    (1002, 2, "diamond", "diamond"),
    (1003, 3, "xp", "crate"),
    (1004, 4, "energy", "crate"),
    (1005, 9, "medkit", "medkit"),
    (1006, -1, "talent", "crate"),
    (1010, 12, "gift", "crate"),
    (1011, 13, "trophy", "crate"),
    (1015, 15, "manual-attack", "crate"),
    (1016, 15, "manual-defence", "crate"),
    (1017, 15, "manual-support", "crate"),
    (70001, 7, "wrench", "crate"),
    (80001, 8, "lock", "crate"),
    # The video and the four branch chests are blue; the diamond, orange, red and task chests have colours of their own.
    *[(chest, CHEST, icon, None) for chest, icon in zip(range(2001, 2010), (
        "chest", "chest-purple", "chest-orange", "chest-red", "chest", "chest", "chest", "chest", "chest-green"))],
]
# What a chest falls into the opening window as, in the colour of its icon.
CHEST_MODELS = {"chest": "blue", "chest-purple": "purple", "chest-orange": "orange", "chest-red": "red",
                "chest-green": "green"}


def items():
    for item_id, item_type, icon, model in ITEMS:
        look = {"itemModel": f"r:Props/chest_{CHEST_MODELS[icon]}"} if item_type == CHEST else looks.pickup(model)
        yield {"id": item_id, "nameKey": f"Item{item_id}", "type": item_type, "icon": f"icon/{icon}", **look}
    for slot, icon in enumerate(MATERIAL_ICONS, 1):
        for quality in qualities.BASE_QUALITIES:
            yield {"id": 60000 + slot * 100 + quality, "nameKey": f"Material{slot}", "type": STRENGTHEN_MATERIAL,
                   "icon": f"icon/stuff-{icon}", **looks.pickup("crate"), **looks.drop(quality)}


def levels():
    for level in range(1, TOP_LEVEL + 1):
        rewards = {"coins": 250 * level, "gems": 50 if level % 5 == 0 else 10, "energy": 5} if level > 1 else {}
        yield {"id": level, "nextLevelExp": 50 * level * (level + 1) + 10 * (level - 1) ** 3, **rewards}


# What a video multiplies a level's rewards by, and how often.
REWARD_MULTIPLIERS = {2: 50, 3: 30, 4: 14, 5: 6}


def tables():
    return {"CfgItemBase": list(items()), "CfgPlayerLevel": list(levels()),
            "CfgRewardUp": [{"id": times, "rewardUp": times, "levelWeight": weight, "challengeWeight": weight}
                            for times, weight in REWARD_MULTIPLIERS.items()]}
