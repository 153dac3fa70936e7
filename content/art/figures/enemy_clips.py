"""The infantry's clips. Kinds that carry something else than a rifle get the same clips with their arms changed."""

import functools

from kit import linear, model

from . import motion, rig
from .motion import AIM, KNEEL, STAND


def _behind_shield(stance):
    """The left fist stays out in front, where the shield is; the gun is held beside it, one-handed."""
    lowered = min(abs(stance.aim[1]) / 45, 1)
    return stance.but(gun=(0.33, -0.08 - 0.2 * lowered, 0.3 - 0.1 * lowered), aim=(stance.aim[0], 0, 0),
                      chest=(stance.chest[0], stance.chest[1] - 12, stance.chest[2])).reach((-0.1, -0.25, 0.36), (0, 0, 0))


def _from_the_hip(stance):
    return stance.but(gun=(0.2, -0.41, 0.08), aim=(stance.aim[0] * 0.6, stance.aim[1] * 0.6, 0)).plus(chest=(-8, 8, 0))


def _bare_handed(stance):
    """Fists up in front of the belly, unless the right one is busy throwing."""
    if stance.free[0]:
        return stance
    x, y, z = stance.gun
    return stance.but(gun=(x + 0.12, y - 0.06, z - 0.02), aim=(-10, -10, 0)).reach((-0.24, y - 0.04, z + 0.08), (0, 40, -50))


def _reaching(stance):
    """Both arms stretched out ahead, the head hung forward, unless the right hand is busy throwing."""
    if stance.free[0]:
        return stance.plus(chest=(14, 0, 0), head=(18, 0, 0))
    return stance.but(gun=(0.2, -0.02, 0.52), aim=(-12, 0, 0)).reach((-0.2, 0.02, 0.5), (-12, 0, 0)).plus(
        chest=(14, 0, 0), head=(18, 8, 6))


def _sidestep(side, leap):
    """A hop towards one side; the game slides the figure meanwhile."""
    def feet(stance, lead, trail, lift):
        first, second = ("right_foot", "left_foot")[::side]
        return stance.but(**{first: (lead * side, rig.ANKLE + lift, 0.04), second: (trail * side, rig.ANKLE + lift * 0.6, -0.04)})

    push = STAND.plus(hips=(0.08 * side, -0.2, 0), lean=(14, 0, -12 * side))
    air = feet(STAND.plus(hips=(0, 0.04 + leap, 0), lean=(8, 0, -(16 + 60 * leap) * side)), 0.3, -0.5, 0.2 + leap)
    land = feet(STAND.plus(hips=(0, -0.24, 0), lean=(16, 0, 8 * side)), 0.46, -0.22, 0)
    if leap:
        return {0: STAND, 0.26: push, 0.46: air, 0.66: land, 0.8: land.plus(hips=(0, 0.1, 0))}
    return {0: push, 0.18: air, 0.42: land, 0.7: STAND}


def _sweep():
    """Hoses the whole front, coming back to the middle for the aimed shots at 2 and 3.8 seconds."""
    keys = {time: AIM.plus(aim=(0, yaw, 0), chest=(0, yaw * 0.6, 0), head=(0, yaw * 0.7, 0))
            for time, yaw in ((0, 0), (1, 32), (2, 0), (2.9, -32), (3.8, 0), (4, 0))}
    return lambda time: rig.blend(keys, time).plus(chest=(-2.5 * (time * 5 % 1 < 0.4), 0, 0))


def _shocked():
    stiff = STAND.plus(hips=(0, 0.02, 0), chest=(-16, 0, 0), head=(-24, 0, 0)).but(gun=(0.45, -0.2, 0.1), aim=(-40, 20, 0))
    stiff = stiff.reach((-0.48, -0.15, 0.1))
    return {0: stiff, 0.07: stiff.plus(chest=(8, 8, 5), head=(8, -12, 0), hand=(0, 0.1, 0)),
            0.14: stiff.plus(chest=(2, -8, -5), head=(0, 12, 0), gun=(0, 0.1, 0)), 0.21: stiff}


# Flinches are added on top of whatever plays: (the chest's jolt, the head's jolt).
_FLINCHES = {
    "HeadBeHit": ((-10, 0, 0), (-32, 12, 0)),
    "TrunkBeHit": ((22, 0, 0), (12, 0, 0)),
    "RShoulderBeHit": ((-10, 28, -6), (0, -16, 0)),
    "LShoulderBeHit": ((-10, -28, 6), (0, 16, 0)),
    "RLegBeHit": ((14, 8, -16), (14, 0, 0)),
    "LLegBeHit": ((14, -8, 16), (14, 0, 0)),
}


def enemy_clips(m, hold):
    rig.skeleton(m)
    keyed = functools.partial(motion.keyed, m, hold=hold)
    keyed("Idle0", motion.breathing(STAND), loop=True)
    keyed("Idle1", motion.glancing(STAND, 1), loop=True)
    keyed("Idle2", motion.glancing(STAND, -1), loop=True)
    motion.run(m, "Run", speed=3.5, cycle=0.66, hold=hold)
    keyed("PutupWeapon", {0: STAND, 0.32: AIM.plus(aim=(-5, 0, 0)), 0.45: AIM})
    keyed("Aim", motion.breathing(AIM, 1.8), loop=True)
    keyed("Recoil", {0: AIM, 0.04: AIM.plus(gun=(0, 0.01, -0.06), aim=(-6, 0, 0), chest=(-5, 2, 0)), 0.24: AIM})
    motion.moving(m, "Sweep", 4, _sweep(), hold=hold)
    keyed("PutdownWeapon", {0: AIM, 0.45: STAND})
    keyed("ReloadStand", motion.reloading(STAND, 1.5))
    keyed("Stand2Squat", {0: STAND, 0.3: KNEEL.plus(hips=(0, -0.04, 0)), 0.5: KNEEL})
    keyed("Squat", motion.breathing(KNEEL.plus(chest=(18, 0, 0), head=(22, 0, 0), aim=(30, -45, 0))), loop=True)
    keyed("SquatLook", motion.glancing(KNEEL.plus(hips=(0, 0.08, 0), chest=(-12, 0, 0)), 0.7, 2.6), loop=True)
    keyed("SquatReload", motion.reloading(KNEEL, 1.5))
    # The game calls a step along the figure's own right "L": that is how the soldier sees it.
    for name, side, leap in (("MissL", 1, 0), ("MissR", -1, 0), ("MissL2", 1, 0.18), ("MissR2", -1, 0.18)):
        keyed(name, _sidestep(side, leap))
    keyed("StandThrow", motion.throwing(AIM.reach((-0.25, -0.05, 0.42), (0, 40, -50)), STAND, 0.85, 1.5))
    waving = STAND.plus(head=(0, -40, 0)).reach((-0.4, 0.42, 0.05), (-90, 0, -50))
    keyed("call", {0: STAND, 0.3: waving, 0.55: waving.plus(hand=(0.1, -0.15, 0.35)), 0.8: waving, 1.2: STAND})
    winded = STAND.plus(hips=(0, -0.07, -0.04), chest=(22, 0, 0), head=(24, 0, 0), aim=(22, 0, 0))
    keyed("Rest", {0: AIM, 0.4: winded, 0.8: winded.plus(chest=(-7, 0, 0)), 1.2: winded, 1.8: STAND})
    keyed("Be25Hurt", motion.struck(STAND, 0.8, force=1.8))
    keyed("BeLighting", _shocked(), loop=True)
    motion.keyed(m, "Death", motion.dying(STAND))
    for name, jolts in _FLINCHES.items():
        clip = m.clip(name, 0.5)
        for bone, jolt in zip((rig.SPINE, rig.HEAD), jolts):
            clip.rotate(bone, {0: linear.ZERO, 0.07: jolt, 0.5: linear.ZERO})


HOLDS = {"enemy": motion.as_it_is, "enemy_shield": _behind_shield, "enemy_gatling": _from_the_hip,
         "enemy_grenadier": _bare_handed, "enemy_zombie": _reaching}
for _name, _hold in HOLDS.items():
    model(f"Models/Figures/{_name}_clips", _hold)(enemy_clips)
