"""The skeleton that every figure shares, and the solver that turns a stance into its bones' rotations."""

import dataclasses

from kit import linear
from kit.clip import sample, two_bone
from kit.linear import add, compose, euler, sub, turn, undo

ROOT, PELVIS, SPINE, CHEST = "Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1"
NECK, HEAD, WEAPON, BACK = "Bip001 Neck", "Bip001 Head", "Bone_wuqi_r", "Bone_gun_guadian_01"
THIGH, CALF, UPPER_ARM, FOREARM, ANKLE = 0.41, 0.40, 0.30, 0.29, 0.10

# The middle of a fist in its hand's space; the right one holds a weapon by its origin.
FIST = (0, -0.07, 0)
WEAPON_IN_HAND = euler((90, 0, 0))
# Where every weapon wants the left fist, and how that hand is turned there.
FORE_GRIP = (-0.005, 0.035, 0.29)
FORE_GRIP_TURN = euler((0, -35, 55))


def limb(side, part):
    """The bone's name; side 1 is the right one."""
    return f"Bip001 {'R' if side > 0 else 'L'} {part}"


def _bones():
    yield ROOT, None, (0, 0, 0)
    yield PELVIS, ROOT, (0, 0.96, 0)
    yield SPINE, PELVIS, (0, 0.08, 0)
    yield CHEST, SPINE, (0, 0.15, 0)
    yield NECK, CHEST, (0, 0.29, 0)
    yield HEAD, NECK, (0, 0.04, 0.01)
    for side in (1, -1):
        yield limb(side, "Clavicle"), CHEST, (0.08 * side, 0.23, 0)
        yield limb(side, "UpperArm"), limb(side, "Clavicle"), (0.17 * side, -0.01, 0)
        yield limb(side, "Forearm"), limb(side, "UpperArm"), (0, -UPPER_ARM, 0)
        yield limb(side, "Hand"), limb(side, "Forearm"), (0, -FOREARM, 0)
        yield limb(side, "Thigh"), PELVIS, (0.115 * side, -0.05, 0)
        yield limb(side, "Calf"), limb(side, "Thigh"), (0, -THIGH, 0)
        yield limb(side, "Foot"), limb(side, "Calf"), (0, -CALF, 0)


BONES = {name: (parent, offset) for name, parent, offset in _bones()}


# How coarse a figure may be drawn while it stands less than so many pixels high on the screen.
COARSER = ((1, 120),)


def skeleton(m):
    """Adds the bones, standing straight with the arms hanging, and lets far figures be drawn coarser."""
    m.coarser = COARSER
    for name, (parent, offset) in BONES.items():
        with m.inside(parent or ""):
            m.socket(name, offset)
    with m.inside(limb(1, "Hand")):
        m.socket(WEAPON, FIST, WEAPON_IN_HAND)
    with m.inside(CHEST):
        m.socket(BACK, (0.04, -0.08, -0.35), linear.look((-1, 1, 0), (1, 1, 0)), 0.85)


def both(m, part):
    """Inside a skin: runs a loop's body on the right bone of that name, then mirrored on the left one."""
    for side in (1, -1):
        with m.bone(limb(side, part)), m.at(scale=(side, 1, 1)):
            yield side


def wrist(fist, rotation):
    """Where a hand's bone is when its fist is at a point."""
    return sub(fist, turn(rotation, FIST))


@dataclasses.dataclass(frozen=True)
class Stance:
    """A pose in a handful of numbers. Angles are Euler degrees; all but `chest` are in the figure's own space.

    `gun` and `hand` are measured from between the shoulders. The right hand always holds the weapon at `gun`, turned
    by `aim`. The left one is on the fore grip, or by the share `free` at `hand`, turned by `palm`.
    """
    hips: tuple = (0, 0.93, 0)
    lean: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left_foot: tuple = (-0.17, ANKLE, 0)
    right_foot: tuple = (0.17, ANKLE, 0)
    left_toe: tuple = (0, -10, 0)
    right_toe: tuple = (0, 10, 0)
    gun: tuple = (0.13, -0.07, 0.27)
    aim: tuple = (0, 0, 0)
    hand: tuple = (-0.3, -0.5, 0.1)
    palm: tuple = (0, 0, 0)
    free: tuple = (0,)

    def but(self, **changes):
        return dataclasses.replace(self, **changes)

    def plus(self, **changes):
        return self.but(**{name: add(getattr(self, name), change) for name, change in changes.items()})

    def reach(self, hand, palm=None):
        """Takes the left hand off the weapon."""
        return self.but(free=(1,), hand=hand, palm=palm or self.aim)

    def touch(self, point):
        """Puts the left fist at a point of the weapon's own space."""
        return self.reach(add(self.gun, turn(euler(self.aim), point)))


def blend(keys, time):
    """The stance that {seconds: Stance} passes through at a time."""
    # A hand that is on the weapon sets out from there when it lets go.
    keys = {t: key if key.free[0] else key.touch(FORE_GRIP).but(free=(0,)) for t, key in keys.items()}
    return Stance(*(sample({t: getattr(key, field.name) for t, key in keys.items()}, time)
                    for field in dataclasses.fields(Stance)))


def solve(stance):
    """The channels of every bone for a stance, with the feet planted and the hands where it wants them."""
    places, turns = {ROOT: linear.ZERO}, {ROOT: linear.NO_TURN}

    def locate(name):
        parent, offset = BONES[name]
        return add(places[parent], turn(turns[parent], offset))

    def set_bone(name, rotation):
        places[name], turns[name] = locate(name), rotation

    def bend(side, parts, lengths, target, pole, end, roll=linear.NO_TURN):
        names = [limb(side, part) for part in parts]
        upper, lower = two_bone(locate(names[0]), target, *lengths, pole)
        for name, rotation in zip(names, (compose(upper, roll), compose(lower, roll), end)):
            set_bone(name, rotation)

    places[PELVIS], turns[PELVIS] = stance.hips, euler(stance.lean)
    half = euler(linear.times(stance.chest, 0.5))
    set_bone(SPINE, compose(turns[PELVIS], half))
    set_bone(CHEST, compose(turns[SPINE], half))
    set_bone(NECK, turns[CHEST])
    set_bone(HEAD, euler(stance.head))

    shoulders = add(places[CHEST], turn(turns[CHEST], (0, 0.22, 0)))
    gun, aim = add(shoulders, stance.gun), euler(stance.aim)
    left_fist = linear.lerp(add(gun, turn(aim, FORE_GRIP)), add(shoulders, stance.hand), stance.free[0])
    left_turn = compose(euler(linear.lerp(stance.aim, stance.palm, stance.free[0])), FORE_GRIP_TURN)
    sides = ((1, gun, compose(aim, undo(WEAPON_IN_HAND)), stance.right_foot, stance.right_toe),
             (-1, left_fist, left_turn, stance.left_foot, stance.left_toe))
    for side, fist, hand, foot, toe in sides:
        set_bone(limb(side, "Clavicle"), turns[CHEST])
        bend(side, ("UpperArm", "Forearm", "Hand"), (UPPER_ARM, FOREARM), wrist(fist, hand),
             turn(turns[CHEST], (0.75 * side, -0.8, -0.45)), hand, roll=euler((0, 180, 0)))
        bend(side, ("Thigh", "Calf", "Foot"), (THIGH, CALF), foot, turn(euler((0, toe[1], 0)), (0, 0.35, 1)), euler(toe))

    channels = {(name, "rotation"): compose(undo(turns[parent]), turns[name])
                for name, (parent, _) in BONES.items() if parent}
    channels[PELVIS, "position"] = stance.hips
    return channels
