"""The daily rewards: the sign-in rounds, the rewards for time online and the free diamonds."""

import gear
import items

GOLD, DIAMOND, ENERGY, CHEST = 1001, 1002, 1004, 2001
GREEN_WEAPON_STUFF = 60101  # the main weapon's material of the second quality
RIFLE = 1000101  # the first main weapon, in green

# Each round's seven days as (item, amount); the seventh is the prize of the week.
SIGN_ROUNDS = (
    ((GOLD, 2000), (DIAMOND, 50), (GREEN_WEAPON_STUFF, 3), (ENERGY, 10), (GOLD, 5000), (DIAMOND, 100), (RIFLE, 1)),
    ((GOLD, 4000), (DIAMOND, 80), (GREEN_WEAPON_STUFF, 5), (ENERGY, 15), (GOLD, 8000), (DIAMOND, 150), (CHEST, 1)),
)

# Seconds online, then the rewards as (item, amount).
ONLINE_REWARDS = (
    (60, ((GOLD, 1000),)),
    (300, ((GOLD, 2000), (ENERGY, 5))),
    (900, ((DIAMOND, 20), (GREEN_WEAPON_STUFF, 2))),
    (1800, ((GOLD, 5000), (DIAMOND, 30), (ENERGY, 10))),
    (3600, ((DIAMOND, 50), (GREEN_WEAPON_STUFF, 4), (CHEST, 1))),
)

# Diamonds for each video of a day, the first to the tenth.
FREE_DIAMONDS = (20, 25, 30, 35, 40, 45, 50, 55, 60, 70)


def icons():
    found = {item_id: f"icon/{icon}" for item_id, _, icon, _ in items.ITEMS}
    found |= {row["id"]: row["icon"] for row in items.items()}
    found |= {row["id"]: row["icon"] for row in gear.tables()["CfgEquipment"]}
    return found


def sign_rows():
    icon = icons()
    for round_number, days in enumerate(SIGN_ROUNDS, 1):
        for day, (item_id, amount) in enumerate(days, 1):
            yield {"id": day + 7 * (round_number - 1), "round": round_number, "itemID": item_id,
                   "itemIcon": icon[item_id], "itemCount": amount}


def tables():
    return {
        "CfgSignIn": list(sign_rows()),
        "CfgOnlineReward": [
            {"id": n, "title": f"OnlineRewardTitle{n}", "desc": f"OnlineRewardLocked{n}", "time": seconds,
             "items": [item_id for item_id, _ in rewards], "Counts": [amount for _, amount in rewards]}
            for n, (seconds, rewards) in enumerate(ONLINE_REWARDS, 1)
        ],
        "CfgFreeDiamond": [{"id": n, "count": count} for n, count in enumerate(FREE_DIAMONDS, 1)],
    }


TRAINING = 1999  # pays no chests

# The steps of a chapter that carry a chest, besides its last.
CHEST_STEPS = (3, 6)


def stage_chest(chapter, step):
    """The chest of a stage as brace groups "{item,amount}", or an empty text."""
    last = len(chapter.numbered())
    if chapter.id == TRAINING or step == 1 or (step not in CHEST_STEPS and step != last):
        return ""
    rank = chapter.id % 1000
    rewards = [(GOLD, 1000 * rank * step), (DIAMOND, 20 * rank if step == last else 10 * rank)]
    if step == last:
        rewards.append((GREEN_WEAPON_STUFF, 2 * rank))
    return "".join(f"{{{item_id},{amount}}}" for item_id, amount in rewards)
