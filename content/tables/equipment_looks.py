"""How equipment looks and sounds: the columns of its rows that name assets or place models."""

HIT_EFFECTS = {
    "hitFX": "r:Effects/hitFXs/hitMan_01",
    "hitFXGlass": "r:Effects/hitFXs/hitGlass_01",
    "hitFXMetal": "r:Effects/hitFXs/hitMetal_01",
    "hitFXStone": "r:Effects/hitFXs/hitStone_01",
    "hitFXWood": "r:Effects/hitFXs/hitWood_01",
}
MUZZLE = "r:Effects/muzzleFXs/default/tujibuqiang"
BULLET = "r:Effects/bulletFXs/Bullet_player"
SHELL = "r:Effects/shellFXs/ShellFXNear"
HEAVY_MUZZLE = "r:Effects/muzzleFXs/default/heavy"

# By weapon type: what differs from the effects above.
EFFECTS = {
    "mg": {"muzzleFX": HEAVY_MUZZLE},
    "shotgun": {"muzzleFX": HEAVY_MUZZLE, "shellFX": "r:Effects/shellFXs/ShellFXCartridge"},
    "sniper": {"muzzleFX": HEAVY_MUZZLE},
    "launcher": {"muzzleFX": HEAVY_MUZZLE, "bulletFX": "r:Effects/bulletFXs/Bullet_rocket"},
}

FIRST_PERSON_POSITION = (0.16, -0.385, 0.96)
FIRST_PERSON_ROTATION = (0.0, 0.0, 0.0)
FIRST_PERSON_FOV = 45
BACK_POSITION = (0.0, 0.0, 0.0)
BACK_ROTATION = (0.0, 0.0, 0.0)

# The glow under a dropped piece, by base quality.
DROP_EFFECTS = [f"r:Effects/diaoluo/beacon_{color}" for color in ("white", "green", "blue", "purple", "orange", "red")]


def _axes(stem, vector):
    return {stem + axis: value for axis, value in zip("XYZ", vector)}


def _showcase(middle, distance):
    """Puts the point `middle` of the model on the collection's turntable, and the camera that far from it."""
    return {**_axes("tujianPosition", [-value for value in middle]), "tujianCamZ": distance}


def _part(name):
    return f"r:Models/Parts/{name}"


def icon(key):
    return f"Icons/Equip/{key}"


def drop(base_quality):
    return {"dropEffects": DROP_EFFECTS[base_quality]}


def carried(key):
    """The columns that a weapon skin replaces."""
    return {
        "icon": icon(key),
        "model": f"r:weapon/{key}",
        **_axes("weaponModelPos", FIRST_PERSON_POSITION),
        **_axes("weaponModelRot", FIRST_PERSON_ROTATION),
        **_axes("position", BACK_POSITION),
        **_axes("rotation", BACK_ROTATION),
        **_showcase((0, 0, 0.2), 3),
    }


def weapon(key, kind):
    return {
        **carried(key),
        **HIT_EFFECTS,
        "muzzleFX": MUZZLE,
        "bulletFX": BULLET,
        "shellFX": SHELL,
        **EFFECTS.get(kind, {}),
        "weaponCamFOV": FIRST_PERSON_FOV,
        "weaponAnims": f"r:weapon/anims/{kind}",
        "magModel": f"r:weapon/mags/{kind}",
        "weaponSound": f"r:sounds/weapon/{kind}",
        "bulletSound": "r:sounds/weapon/" + ("cartridge" if kind == "shotgun" else "shell"),
    }


def drone(key):
    return {
        "icon": icon(key),
        "model": f"r:weapon/{key}",
        **HIT_EFFECTS,
        "muzzleFX": "r:Effects/muzzleFXs/default/drone",
        "bulletFX": "r:Effects/bulletFXs/Bullet_drone",
        "weaponSound": "r:sounds/weapon/drone",
        **_showcase((0, 0, 0), 2.5),
    }


def helmet(key):
    return {"icon": icon(key), "model": _part(key), **_showcase((0, 1.7, 0), 2)}


def armor(key):
    return {"icon": icon(key), "model": _part(key), "model2": _part(key + "_body"), "model3": _part(key + "_hand"),
            **_showcase((0, 1.3, 0), 2.5)}


def legs(key):
    return {"icon": icon(key), "model": _part(key), "model2": _part(key + "_leg"), "model3": _part(key + "_foot"),
            **_showcase((0, 0.5, 0), 3)}


def outfit_parts(key):
    return {part: _part(f"{key}_{part}") for part in ("body", "hand", "leg", "foot", "helmet", "armor")}


def face(key):
    return {"icon": icon(key), "model": _part(key)}


def pickup(name):
    return {"itemModel": f"r:Models/Pickups/{name}"}
