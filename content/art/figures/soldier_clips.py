"""The soldier's clips, for the battle and the hall."""

from kit import model

from . import motion, rig
from .motion import AIM, KNEEL, RUNNING, STAND, keyed


def _vault():
    gather = KNEEL.but(hips=(0, 0.7, 0), lean=(26, 0, 0), right_foot=(0.14, 0.14, -0.3), right_toe=(30, 8, 0))
    over = RUNNING.but(hips=(0, 1.42, 0), lean=(8, 16, 26), chest=(22, 0, -6), left_foot=(0.2, 1.1, 0.5),
                       right_foot=(0.5, 1.16, 0.2), left_toe=(-10, 20, 30), right_toe=(20, 30, 30),
                       gun=(0.46, 0.06, 0.16), aim=(-50, 10, 0)).reach((-0.34, -0.52, 0.05), (40, 0, -60))
    falling = RUNNING.but(hips=(0, 1.15, 0), left_foot=(-0.1, 0.42, 0.36), right_foot=(0.16, 0.62, -0.1),
                          right_toe=(40, 8, 0))
    landed = RUNNING.but(hips=(0, 0.72, 0), lean=(24, 0, 0), left_foot=(-0.13, rig.ANKLE, 0.18),
                         right_foot=(0.14, 0.24, -0.32), right_toe=(50, 8, 0))
    return {0: KNEEL, 0.12: gather, 0.36: over, 0.54: falling, 0.68: landed, 0.8: landed.plus(hips=(0, 0.12, 0))}


def _slide():
    """On one knee, banked, with a leg and an arm flung out, so that it reads as a skid from behind."""
    low = RUNNING.but(hips=(0, 0.42, 0), lean=(-14, -10, 20), chest=(18, 8, -6), left_foot=(-0.2, 0.17, -0.36),
                      left_toe=(70, -20, 0), right_foot=(0.5, 0.13, 0.56), right_toe=(-35, 25, 0), gun=(0.4, -0.08, 0.2),
                      aim=(-40, 14, 0)).reach((-0.62, -0.3, -0.14), (30, 0, -60))
    return motion.breathing(low, 0.3)


def _change_weapon():
    stowing = KNEEL.but(gun=(0.24, 0.24, -0.1), aim=(-150, 0, 0)).plus(chest=(-6, 16, -5), head=(6, 22, 0))
    stowing = stowing.reach((-0.2, -0.34, 0.26), (20, 0, -30))
    return {0: KNEEL, 0.3: stowing, 0.55: stowing.plus(gun=(0, -0.04, -0.08), aim=(-25, 0, 0)), 0.85: KNEEL}


def _throw():
    """The left hand keeps the weapon while the right one throws."""
    holding = KNEEL.touch(rig.FORE_GRIP)
    return motion.throwing(holding.plus(hips=(0, 0.12, 0.04)), holding, 0.5, 0.83)


def _use_machine():
    press = STAND.plus(chest=(6, 14, 0)).but(gun=(0.3, -0.36, 0.1), aim=(30, -5, 0)).reach((-0.1, -0.1, 0.55), (0, 30, -60))
    return {0: STAND, 0.3: press, 0.45: press.plus(hand=(0, -0.06, 0.04)), 0.9: STAND}


def _stand_fire(stance, kick):
    """A shot's kick at the start, then the aim held until the next; as long as a shot's interval at the hall's pace."""
    kicked = stance.plus(chest=(-3 * kick, 0, 0), head=(-2 * kick, 0, 0), gun=(0, 0.012 * kick, -0.05 * kick),
                         aim=(-7 * kick, 0, 0))
    return {0: stance, 0.05: kicked, 0.2: stance, 0.8: stance}


def _heavy_fire(stance):
    """A heavy weapon shakes the whole body while it spins."""
    shaken = stance.plus(hips=(0, -0.01, -0.015), chest=(-2, 0, 0), gun=(0, 0.01, -0.02), aim=(-3, 0, 0))
    return {0: stance, 0.05: shaken, 0.1: stance, 0.15: shaken, 0.2: stance}


def _standing_throw():
    """Overarm, on his feet: played over the upper body alone while the weapon is stowed."""
    return motion.throwing(STAND, STAND, 0.5, 0.83)


def _check_weapon():
    raised = STAND.but(gun=(0.17, -0.2, 0.27), aim=(-24, -52, -30), head=(16, -8, 5))
    return {0: STAND, 0.7: raised, 1.5: raised.plus(aim=(-4, 6, 42), head=(2, -6, -8)), 2.3: raised, 3.1: STAND, 4: STAND}


@model("Models/Figures/soldier_clips")
def soldier_clips(m):
    rig.skeleton(m)
    keyed(m, "breath1", motion.breathing(STAND, 3), loop=True)
    keyed(m, "breath2", motion.glancing(STAND, -1, 4.5), loop=True)
    keyed(m, "breath3", _check_weapon(), loop=True)
    burdened = STAND.but(gun=(0.19, -0.4, 0.14), aim=(6, -42, 0)).plus(chest=(-5, 0, 0))
    keyed(m, "Rest", motion.breathing(burdened, 3), loop=True)
    keyed(m, "Rest1", motion.glancing(burdened, 1), loop=True)
    keyed(m, "Rest2", motion.glancing(burdened, -1), loop=True)
    heavy_aim = AIM.but(gun=(0.2, -0.32, 0.22), aim=(4, -8, 0)).plus(hips=(0, -0.02, 0), chest=(-4, 0, 0))
    keyed(m, "StandFire", _stand_fire(AIM, 1), loop=True)
    keyed(m, "HeavyAim", motion.breathing(heavy_aim, 1.6), loop=True)
    keyed(m, "HeavyFire", _heavy_fire(heavy_aim), loop=True)
    motion.run(m, "Run", speed=5, cycle=0.6)
    keyed(m, "Slide", _slide(), loop=True)
    keyed(m, "Crouch", motion.glancing(KNEEL, 0.5, 4), loop=True)
    keyed(m, "Aim", motion.breathing(AIM, 1.6), loop=True, events=[(0.12, "FireState")])
    keyed(m, "Reload", motion.reloading(KNEEL, 3))
    keyed(m, "TopUp", motion.reloading(RUNNING, 1.5)).keep_below(rig.NECK, rig.limb(1, "Clavicle"), rig.limb(-1, "Clavicle"))
    keyed(m, "Change", _change_weapon())
    keyed(m, "Throw", _throw())
    keyed(m, "JumpOut", _vault())
    keyed(m, "Use", _use_machine())
    keyed(m, "Toss", _standing_throw()).keep_below(rig.CHEST)
    keyed(m, "beHit", motion.struck(KNEEL, 0.45))
    keyed(m, "Death", motion.dying(KNEEL.plus(hips=(0, 0.2, 0))))
