"""The stances and movements that the soldier and his enemies have in common."""

import math

from kit import linear
from kit.clip import sample

from .rig import ANKLE, Stance, blend, solve

STAND = Stance(hips=(0, 0.925, 0), lean=(0, 14, 0), chest=(3, 6, 0), head=(0, 2, 0),
               left_foot=(-0.19, ANKLE, 0.11), right_foot=(0.2, ANKLE, -0.1), left_toe=(0, -6, 0), right_toe=(0, 28, 0),
               gun=(0.17, -0.27, 0.21), aim=(16, -48, 0))
AIM = Stance(hips=(0, 0.88, -0.02), lean=(4, 24, 0), chest=(8, 14, 0), head=(6, 4, -7),
             left_foot=(-0.18, ANKLE, 0.24), right_foot=(0.21, ANKLE, -0.23), left_toe=(0, 4, 0), right_toe=(0, 42, 0),
             gun=(0.15, -0.06, 0.25))
KNEEL = Stance(hips=(0, 0.46, -0.1), lean=(12, 18, 0), chest=(16, 4, 0), head=(4, 4, 0),
               left_foot=(-0.19, ANKLE, 0.24), right_foot=(0.14, 0.2, -0.34), left_toe=(0, -12, 0),
               right_toe=(62, 20, 0), gun=(0.22, -0.22, 0.17), aim=(-54, 16, 0))
RUNNING = Stance(lean=(10, 4, 0), chest=(7, 12, 0), head=(2, 0, 0), gun=(0.17, -0.25, 0.19), aim=(-8, -52, 0))


def as_it_is(stance):
    return stance


def keyed(m, name, keys, loop=False, events=(), hold=as_it_is):
    """A clip through {seconds: Stance}. `hold` may change every frame's stance, say to keep a shield up."""
    return moving(m, name, max(keys), lambda time: blend(keys, time), loop, events, hold)


def moving(m, name, length, stance_at, loop=False, events=(), hold=as_it_is):
    return m.clip(name, length, loop, events).bake(lambda time: solve(hold(stance_at(time))))


def breathing(stance, length=2.4):
    breath = stance.plus(hips=(0.004, -0.016, 0), chest=(2.5, 0, 0), head=(1.5, 0, 0), aim=(1.5, 0, 0))
    return {0: stance, length / 2: breath, length: stance}


def glancing(stance, side, length=3.6):
    """Shifts the weight and looks to one side, then a little to the other."""
    away = stance.plus(hips=(0.035 * side, -0.012, 0), lean=(0, 4 * side, -2 * side), chest=(0, 8 * side, 3 * side),
                       head=(-3, 38 * side, 0), aim=(4, 8 * side, 0))
    back = stance.plus(hips=(-0.015 * side, -0.015, 0), head=(2, -16 * side, 0))
    return {0: stance, length * 0.2: away, length * 0.45: away.plus(head=(2, 5 * side, 0)), length * 0.7: back,
            length: stance}


def run(m, name, speed, cycle, upper=RUNNING, hold=as_it_is):
    """A run on the spot whose planted foot moves backwards at exactly `speed`."""
    travel = 0.72
    planted = travel / speed / cycle
    front, back = travel / 2 - 0.06, -travel / 2 - 0.06
    swing = {0: (0.15, back, 35), 0.22: (0.44, back - 0.1, 85), 0.55: (0.4, 0.04, 45), 0.84: (0.22, front + 0.14, -14),
             1: (ANKLE, front, 0)}

    def foot(phase, x):
        phase %= 1
        if phase < planted:
            share = phase / planted
            heel = max(share - 0.6, 0) / 0.4
            y, z, pitch = ANKLE + 0.05 * heel, linear.lerp(front, back, share), 35 * heel
        else:
            y, z, pitch = sample(swing, (phase - planted) / (1 - planted))
        return (x, y, z), (pitch, 30 * x, 0)

    def stance_at(time):
        phase = time / cycle
        sway, bounce = math.cos(2 * math.pi * phase), math.cos(4 * math.pi * (phase - planted / 2))
        (left, left_toe), (right, right_toe) = foot(phase, -0.11), foot(phase + 0.5, 0.11)
        legs = upper.but(hips=(0, 0.885 - 0.035 * bounce, 0), left_foot=left, left_toe=left_toe, right_foot=right,
                         right_toe=right_toe)
        return legs.plus(lean=(0, 9 * sway, 0), chest=(2 * bounce, -15 * sway, 0), aim=(3 * bounce, -7 * sway, 0),
                         gun=(-0.03 * sway, -0.012 * bounce, 0))

    return moving(m, name, cycle, stance_at, True, ((0.02, "OnStep"), (cycle / 2, "OnStep")), hold)


def reloading(stance, length):
    """Drops the magazine, fetches another from the belt, slaps it home and works the bolt."""
    up = stance.but(gun=(0.2, -0.16, 0.24), aim=(-42, 12, -30)).plus(head=(14, 6, 0))
    well, belt = (0, -0.06, 0.13), (-0.24, -0.42, 0.02)
    steps = {0: stance, 0.12: up.touch(well), 0.22: up.touch((0, -0.22, 0.15)),
             0.36: up.plus(chest=(3, -12, 4), head=(6, -34, 0)).reach(belt, (40, 0, -40)),
             0.44: up.plus(chest=(3, -10, 4), head=(6, -28, 0)).reach(belt, (40, 0, -40)),
             0.58: up.touch((0, -0.22, 0.15)), 0.66: up.plus(gun=(0, 0.05, 0), aim=(-8, 0, 0)).touch(well),
             0.76: up.touch((-0.04, 0.14, 0.18)), 0.84: up.plus(gun=(0, -0.03, -0.02)).touch((-0.04, 0.14, 0.02)),
             1: stance}
    return {share * length: key for share, key in steps.items()}


def throwing(stance, start, release, length):
    """An overarm throw. `start` is where it begins and ends, `stance` the footing that it is thrown from."""
    wound = stance.plus(hips=(0, 0.02, -0.06), chest=(-20, 34, -8)).but(gun=(0.36, 0.2, -0.34), aim=(-110, 30, 0))
    loosed = stance.plus(hips=(0, 0.03, 0.05), chest=(2, -24, 4)).but(gun=(0.2, 0.34, 0.28), aim=(-70, 0, 0))
    spent = stance.plus(hips=(0, -0.02, 0.09), chest=(16, -40, 0)).but(gun=(0.04, -0.22, 0.48), aim=(20, -20, 0))
    return {0: start, release * 0.55: wound, release - 0.13: wound.plus(chest=(-4, 6, 0)), release: loosed,
            release + 0.12: spent, length: start}


def struck(stance, length, force=1.0):
    """Rocks back from a hit, hunches over it, and recovers."""
    def scaled(**changes):
        return stance.plus(**{name: linear.times(change, force) for name, change in changes.items()})

    return {0: stance,
            length * 0.16: scaled(hips=(0, -0.02, -0.07), chest=(-20, 10, 5), head=(-22, 8, 0), aim=(-16, 8, 0)),
            length * 0.5: scaled(hips=(0, -0.06, -0.05), chest=(12, -4, -3), head=(14, 0, 0), aim=(10, 0, 0)),
            length: stance}


def dying(stance):
    """Is thrown back, goes down and lies on the back."""
    hit = stance.plus(hips=(0, 0.03, -0.12), lean=(-14, 0, 0), chest=(-22, 8, 4), head=(-30, 10, 0))
    hit = hit.but(gun=(0.45, 0.0, 0.25), aim=(-50, 20, 0)).reach((-0.45, 0.0, 0.25), (-30, 0, 0))
    sinking = hit.but(hips=(0, 0.3, -0.42), lean=(-48, 6, 0), chest=(8, 0, 0), head=(-24, 0, 0),
                      left_foot=(-0.2, 0.24, 0.26), right_foot=(0.2, ANKLE, 0.0), left_toe=(-40, -10, 0),
                      right_toe=(-10, 15, 0), gun=(0.55, 0.14, 0.2), hand=(-0.55, 0.16, 0.2))
    down = sinking.but(hips=(0, 0.14, -0.56), lean=(-80, 4, 0), chest=(0, 0, 0), head=(-86, 0, 14),
                       left_foot=(-0.26, 0.34, 0.16), right_foot=(0.24, 0.2, 0.06), left_toe=(-60, -20, 0),
                       gun=(0.68, 0.02, -0.1), aim=(-10, 70, 60), hand=(-0.68, 0.04, -0.14), palm=(0, -90, 0))
    still = down.but(head=(-92, 0, 32), left_foot=(-0.3, 0.1, 0.2), right_foot=(0.22, ANKLE, -0.02),
                     gun=(0.72, -0.15, -0.06), aim=(0, 70, 90), hand=(-0.72, -0.15, -0.16))
    return {0: stance, 0.12: hit, 0.38: sinking, 0.56: down, 0.66: down.plus(hips=(0, 0.04, -0.02), head=(14, 0, 0)),
            0.85: still, 1.2: still}
