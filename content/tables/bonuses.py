"""Equipment properties, and the bonus lines that pieces, skins and suits carry."""

ATTACK, SHOOT_SPEED, RELOAD, CAPACITY, HP, DEFEND = 1, 2, 3, 4, 5, 6
CRIT_RATE, CRIT_DAMAGE, HEAD_SHOT, CURE = 12, 13, 14, 15
RIFLE_DAMAGE, SMG_DAMAGE, MACHINE_GUN_DAMAGE, SHOTGUN_DAMAGE, SNIPER_DAMAGE, LAUNCHER_DAMAGE = range(16, 22)
DRONE_ATTACK, SKILL_DAMAGE, ACCURACY, WEAPON_ATTACK = 22, 25, 26, 27
WEAPON_CRIT_RATE, WEAPON_CRIT_DAMAGE = 28, 30
FLAT, FRACTION = 1, 2

# Property: (unit text, listed in the detail window).
PROPERTIES = {
    ATTACK: ("", True),
    SHOOT_SPEED: ("UnitPerMinute", True),
    RELOAD: ("UnitSeconds", True),
    CAPACITY: ("", True),
    HP: ("", True),
    DEFEND: ("", True),
    CRIT_RATE: ("", False),
    CRIT_DAMAGE: ("", False),
    HEAD_SHOT: ("", False),
    CURE: ("", False),
    # Named by the skin-bonus window for a weapon type that wears no skin; no piece carries them.
    RIFLE_DAMAGE: ("", False),
    SMG_DAMAGE: ("", False),
    MACHINE_GUN_DAMAGE: ("", False),
    SHOTGUN_DAMAGE: ("", False),
    SNIPER_DAMAGE: ("", False),
    LAUNCHER_DAMAGE: ("", False),
    SKILL_DAMAGE: ("", False),
    ACCURACY: ("", True),
    DRONE_ATTACK: ("", False),
    WEAPON_ATTACK: ("", False),
    WEAPON_CRIT_RATE: ("", False),
    WEAPON_CRIT_DAMAGE: ("", False),
}

# Name: (id, property, way, amount). The text of a line is "Bonus" followed by its id. The first adds nothing: the
# collection's sample of a family carries five of it, and so shows the family's own figures.
LINES = {
    "neutral": (100, ATTACK, FRACTION, 0),
    "attack": (101, ATTACK, FRACTION, 0.05),
    "big attack": (102, ATTACK, FRACTION, 0.12),
    "fire rate": (103, SHOOT_SPEED, FRACTION, 0.1),
    "magazine": (104, CAPACITY, FRACTION, 0.25),
    "reload": (105, RELOAD, FRACTION, -0.15),
    "crit rate": (106, CRIT_RATE, FLAT, 0.06),
    "crit damage": (107, CRIT_DAMAGE, FLAT, 0.3),
    "head shot": (108, HEAD_SHOT, FLAT, 0.25),
    "health": (201, HP, FRACTION, 0.1),
    "big health": (202, HP, FRACTION, 0.2),
    "defence": (203, DEFEND, FRACTION, 0.15),
    "big defence": (204, DEFEND, FRACTION, 0.3),
    "skin attack": (401, WEAPON_ATTACK, FRACTION, 0.03),
    "skin health": (402, HP, FRACTION, 0.05),
    "skin defence": (403, DEFEND, FRACTION, 0.1),
    "skin crit": (404, WEAPON_CRIT_RATE, FLAT, 0.02),
}


def line_ids(names):
    return [LINES[name][0] for name in names]


def line_row(line_id, prop, way, amount, name_key=None):
    return {"id": line_id, "nameKey": name_key or f"Bonus{line_id}", "propertyId": prop, "additionType": way,
            "addition": round(amount, 4)}


def tables():
    return {
        "CfgEquipmentProperty": [
            {"id": prop, "nameKey": f"Property{prop}", "units": unit, "isShowInBaseProperty": listed}
            for prop, (unit, listed) in PROPERTIES.items()
        ],
        "CfgEquipmentTransformation": [line_row(*line) for line in LINES.values()],
    }
