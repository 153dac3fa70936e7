"""Weapons, drones and armour: every family in all twelve qualities, and the cost of strengthening them.

The numbers below are those of the lowest quality. A soldier in three such armour pieces has about 1000 health,
and the starting rifle deals about 130 damage a second, reloads included.
"""

import bonuses
import equipment_looks as looks
import qualities

MAIN_WEAPON, SUB_WEAPON, DRONE, HELMET, BODY_ARMOR, ACCESSORY = range(1, 7)

# Spread (narrowest, widest, growth a shot, recovery a second) and recoil (kick, growth a shot, cap, decay) are in
# degrees. `cover` is the damage that a hit does to a breakable part.
WEAPON_TYPES = {
    "rifle": dict(number=1, spread=(0.3, 1.4, 0.12, 4), recoil=(0.26, 0.015, 1.6, 0.7), speed=90, cover=1,
                  lines=("attack", "crit rate", "fire rate", "big attack")),
    "smg": dict(number=2, spread=(0.6, 2.0, 0.1, 5), recoil=(0.15, 0.008, 1.4, 0.9), speed=80, cover=1,
                lines=("magazine", "attack", "reload", "crit rate")),
    "mg": dict(number=3, spread=(0.7, 2.2, 0.07, 3), recoil=(0.22, 0.008, 2.0, 0.7), speed=90, cover=1,
               lines=("reload", "attack", "magazine", "big attack")),
    "shotgun": dict(number=4, spread=(1.6, 3.0, 0.5, 3), recoil=(1.6, 0.0, 2.6, 0.8), speed=70, cover=1,
                    lines=("attack", "reload", "fire rate", "big attack")),
    "sniper": dict(number=5, spread=(0.05, 1.0, 0.6, 2.5), recoil=(2.0, 0.0, 3.0, 0.8), speed=140, cover=3,
                   lines=("head shot", "crit rate", "crit damage", "big attack")),
    "launcher": dict(number=6, spread=(0.4, 1.2, 0.4, 2), recoil=(2.0, 0.0, 3.0, 0.8), speed=38, cover=5,
                     lines=("attack", "reload", "magazine", "big attack")),
    "drone": dict(number=1, spread=(0.4, 1.2, 0.1, 3), recoil=(0, 0, 0, 0), speed=60, cover=1,
                  lines=("attack", "fire rate", "crit rate", "big attack")),
}

# (slot, number, name, model, type, attack, rounds a minute, magazine, reload seconds, further columns)
WEAPONS = [
    (MAIN_WEAPON, 1, "rifle_a", "rifle_a", "rifle", 24, 480, 30, 1.8, {}),
    (MAIN_WEAPON, 2, "smg_a", "smg_a", "smg", 16, 780, 36, 1.5, {}),
    (MAIN_WEAPON, 3, "mg_a", "mg_a", "mg", 21, 560, 70, 3.2, {}),
    (MAIN_WEAPON, 4, "rifle_b", "rifle_b", "rifle", 34, 360, 24, 1.9, {}),
    (MAIN_WEAPON, 5, "smg_b", "smg_b", "smg", 14, 900, 48, 1.7, {}),
    (MAIN_WEAPON, 6, "mg_b", "mg_b", "mg", 17, 720, 96, 3.6, {}),
    (MAIN_WEAPON, 99, "mg_festival", "mg_b", "mg", 18, 720, 120, 3.0, {}),
    (SUB_WEAPON, 1, "shotgun_a", "shotgun_a", "shotgun", 24, 80, 6, 2.2, {"ammo": 5}),
    (SUB_WEAPON, 2, "sniper_a", "sniper_a", "sniper", 190, 50, 5, 2.4, {}),
    (SUB_WEAPON, 3, "launcher_a", "launcher_a", "launcher", 130, 60, 4, 2.6, {"explosionRange": 2.5, "bulletDropG": 1.5}),
    (SUB_WEAPON, 4, "shotgun_b", "shotgun_b", "shotgun", 17, 150, 10, 2.8, {"ammo": 4}),
    (SUB_WEAPON, 5, "sniper_b", "sniper_b", "sniper", 105, 100, 10, 2.4, {}),
    (SUB_WEAPON, 6, "launcher_b", "launcher_b", "launcher", 210, 45, 2, 2.4, {"explosionRange": 3.5, "bulletDropG": 1.0}),
    (DRONE, 1, "drone_a", "drone_a", "drone", 8, 240, 16, 2.5, {}),
    (DRONE, 2, "drone_b", "drone_b", "drone", 5, 420, 30, 2.8, {}),
    (DRONE, 3, "drone_c", "drone_c", "drone", 22, 90, 6, 2.5, {}),
]

# Slot: (name stem, look, (health, defence) of the scout, ranger and heavy families).
ARMOUR = {
    HELMET: ("helmet", looks.helmet, ((160, 30), (145, 55), (125, 90))),
    BODY_ARMOR: ("armor", looks.armor, ((220, 45), (200, 80), (175, 125))),
    ACCESSORY: ("legs", looks.legs, ((120, 25), (110, 45), (95, 70))),
}
ARMOUR_LINES = (
    ("health", "defence", "big health", "big defence"),
    ("defence", "health", "big health", "big defence"),
    ("defence", "big defence", "health", "big health"),
)

# What one strengthen level adds at the lowest quality. Attack is damage a second, shared among the shots.
STRENGTHEN_GAIN = {"attack": 5.0, "hp": 8.0, "defend": 2.5}
STRENGTHEN_PRICE_GROWTH = 1.3


def family(slot, number, name, lines, growing, fixed):
    for quality in qualities.PROGRESSION:
        base = qualities.base(quality)
        yield {
            "id": qualities.equip_id(slot, quality, number),
            "nameKey": f"Equip_{name}",
            "nameType": slot * 100 + number,
            "type": slot,
            "subType": number,
            "transformationIds": bonuses.line_ids(lines[: qualities.BONUS_LINES[base]]),
            **{column: round(value * qualities.scale(quality)) for column, value in growing.items()},
            **fixed,
            **looks.drop(base),
        }


def weapons():
    for slot, number, name, model, kind, attack, rate, magazine, reload, further in WEAPONS:
        tuning = WEAPON_TYPES[kind]
        yield from family(slot, number, name, tuning["lines"], {"attack": attack}, {
            "weaponType": tuning["number"],
            "shootSpeed": rate,
            "capacity": magazine,
            "recoveryTime": reload,
            "ammo": 1,
            "bulletSpeed": tuning["speed"],
            "blindageAttack": tuning["cover"],
            **dict(zip(("maxAccuracy", "minAccuracy", "diffusion", "recovery"), tuning["spread"])),
            **dict(zip(("b_UpBase", "b_UpModifier", "b_UpMax", "b_DecaySeconds"), tuning["recoil"])),
            **further,
            **(looks.drone(model) if slot == DRONE else looks.weapon(model, kind)),
        })


def armour():
    for slot, (stem, look, families) in ARMOUR.items():
        for index, (health, defence) in enumerate(families):
            name = f"{stem}_{'abc'[index]}"
            yield from family(slot, index + 1, name, ARMOUR_LINES[index], {"hp": health, "defend": defence}, look(name))


def strengthening():
    for step, quality in enumerate(qualities.PROGRESSION):
        for level in range(1, qualities.STRENGTHEN_CAPS[quality] + 1):
            yield {
                "id": quality * 1000 + level,
                "level": level,
                "quality": quality,
                "gold1": round((10 + 8 * level) * STRENGTHEN_PRICE_GROWTH**step) * 10,
                "stuff1": 1 + level // 3,
                **{column: round(gain * level * qualities.scale(quality), 1) for column, gain in STRENGTHEN_GAIN.items()},
            }


def tables():
    return {"CfgEquipment": [*weapons(), *armour()], "CfgEquipmentEnhancement": list(strengthening())}
