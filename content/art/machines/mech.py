"""The walking boss: two legs, a cabin that turns on them, and guns or launchers that can be shot off."""

import math

from kit import linear, model, shade
from kit.clip import sample, two_bone
from kit.palette import CHARCOAL, GUNMETAL, OLIVE, ORANGE, RED, RUBBER, SILVER, STEEL, glow

from .fittings import HULL, LAMP, MOUNT, TAIL_LAMP, emblem, hazard_stripes, missile, rotary_gun, scorch, stump

_HIPS, _STANCE, _THIGH, _SHIN, _ANKLE = 1.95, 1.05, 1.0, 1.15, 0.3
_SIDES = (("l", -1), ("r", 1))
_REST = linear.ZERO


def _legs_at(height, feet):
    """The legs' channels for hips at a height and {side: (lift, z)} of the feet. The knees bend backwards."""
    channels = {("hips", "position"): (0, height, 0)}
    for prefix, side in _SIDES:
        lift, z = feet[side]
        turns = two_bone((0, height, 0), (0, _ANKLE + lift, z), _THIGH, _SHIN, (0, 0, -1))
        thigh, shin = (linear.compose(turn, linear.euler((0, 180, 0))) for turn in turns)
        channels[f"{prefix}_thigh", "rotation"] = thigh
        channels[f"{prefix}_shin", "rotation"] = linear.compose(linear.undo(thigh), shin)
        channels[f"{prefix}_foot", "rotation"] = linear.compose(linear.undo(shin), linear.euler((lift * 40, 0, 0)))
    return channels


def _standing(height=_HIPS):
    return _legs_at(height, {1: (0, -0.1), -1: (0, 0.1)})


def _leg(m, prefix, side, paint):
    with m.node(f"{prefix}_thigh", (_STANCE * side, 0, 0)):
        m.cylinder(0.44, 0.78, [STEEL, GUNMETAL, STEEL], bevel=0.1, axis="x")
        m.hull([(-1.0, 0.5, 0.5), (-0.45, 0.76, 0.86, 0.06), (0.1, 0.68, 0.7)], CHARCOAL)
        m.hull([(-0.85, 0.5, 0.2, 0.36), (-0.4, 0.84, 0.34, 0.44), (0.15, 0.7, 0.26, 0.4)], paint)
        with m.node(f"{prefix}_shin", (0, -_THIGH, 0)):
            m.cylinder(0.32, 0.72, [STEEL, RUBBER, STEEL], bevel=0.07, axis="x")
            m.hull([(-1.15, 0.46, 0.42), (-0.1, 0.5, 0.5)], CHARCOAL)
            m.hull([(-1.05, 0.62, 0.34, 0.2), (-0.55, 0.8, 0.44, 0.24), (-0.2, 0.56, 0.24, 0.22)], [HULL, paint])
            m.rod((0, -0.15, -0.32), (0, -1.05, -0.28), 0.08, SILVER)
            with m.node(f"{prefix}_foot", (0, -_SHIN, 0)):
                m.cylinder(0.24, 0.66, GUNMETAL, axis="x")
                m.box((0.95, 0.3, 1.15), CHARCOAL, 0.07, taper=0.75, at=(0, -0.15, -0.04))
                for yaw in (-34, 0, 34):
                    m.prism([(0.3, -0.3), (1.05, -0.3), (0.85, -0.08), (0.3, 0.08)], 0.3, STEEL, 0.04, rot=(0, yaw, 0))


# Each of these draws a mount, and answers how far ahead its front is.

def _gun(m, name):
    m.cylinder(0.36, 0.7, [STEEL, GUNMETAL, STEEL], bevel=0.07, axis="x", at=(0, -0.7, -0.1))
    rotary_gun(m, f"{name}_barrels")
    return 1.9


def _rocket_pod(m, _):
    m.box((1.3, 1.1, 1.3), MOUNT, 0.12)
    m.box((0.92, 0.66, 0.1), RUBBER, at=(0, 0, 0.63))
    for x in (-0.29, 0, 0.29):
        for y in (-0.16, 0.16):
            missile(m, (x, y, 0.35), 0.6, 0.12)
    return 0.95


def _mortar(m, _):
    """Its mouth is a metre above its front, which is where the game lets a shell start."""
    m.box((1.15, 0.9, 1.2), MOUNT, 0.16)
    hazard_stripes(m, 0.8, 0.2, at=(0, -0.15, 0.605))
    m.lathe([(0.1, 0.36), (0.75, 0.36), (0.77, 0.45), (0.95, 0.45), (1.15, 0.47), (1.15, 0.34), (0.8, 0)],
            [GUNMETAL, RUBBER, MOUNT, RUBBER, STEEL, glow(ORANGE)], rot=(34, 0, 0))
    return 0.7


def _mount(m, name, at, side, shape):
    stump(m, 0.32, at=linear.add(at, (-0.4 * side, 0, 0)), rot=(0, 90 * side, 0))
    with m.node(name, at), m.node(name + "_01"):
        m.socket("fp", (0, 0, shape(m, name)))


def _torso(m, paint, guns, cannon):
    m.cylinder(0.7, 0.4, RUBBER, at=(0, 0.2, 0))
    m.hull([(0.25, 1.4, 1.3), (0.7, 2.3, 1.8), (1.05, 2.5, 1.8)], [CHARCOAL, HULL], 0.24)
    hazard_stripes(m, 1.3, 0.2, at=(0, 0.87, 0.905))
    m.box((2.1, 1.6, 0.7), CHARCOAL, 0.14, taper=0.85, at=(0, 1.65, -0.7))
    m.box((0.95, 1.2, 0.16), SILVER, 0.05, at=(0, 1.6, -0.32))
    for _ in m.mirrored():
        m.hull([(1.0, 0.7, 1.6), (1.7, 0.8, 1.4, -0.05), (2.0, 0.6, 1.0, -0.2)], CHARCOAL, 0.3, at=(0.95, 0, 0))
        m.hull([(0, 1.25, 1.75), (0.35, 1.3, 1.7), (0.62, 0.8, 1.1)], paint, 0.25, at=(1.25, 1.62, 0), rot=(0, 0, -16))
        m.box((0.4, 0.16, 0.1), LAMP, at=(0.92, 1.28, 0.78), rot=(-8, 0, 0))
        m.lathe([(1.9, 0.18), (2.8, 0.18), (2.82, 0.23), (3.05, 0.23), (2.9, 0)], [STEEL, RUBBER, RUBBER, glow(ORANGE)], 6,
                at=(0.5, 0, -0.85))
        m.cylinder(0.38, 0.5, [STEEL, GUNMETAL, STEEL], bevel=0.07, axis="x", at=(1.35, 0.95, 0.1))
        if cannon:
            m.beam((0.8, 2.0, -0.2), (1.3, 2.7, 0), 0.4, GUNMETAL, 0.05)
    for prefix, side in _SIDES:
        if guns:
            _mount(m, f"{prefix}_qiang", (2.05 * side, 0.85, 0.1), side, _gun)
        if cannon:
            _mount(m, f"{prefix}_pao", (1.7 * side, 2.7, 0), side, cannon)
    m.socket("cockpit", (0, 0.35, 0.1))
    with m.node("dunpai_01", (0, 1.05, 0.25)):
        m.hull([(0, 1.14, 1.25), (0.62, 1.14, 1.3), (0.98, 1.1, 1.2, -0.04), (1.35, 0.8, 0.7, -0.2)], [paint, RUBBER, paint], 0.26)
        for _ in m.mirrored():
            m.box((0.36, 0.13, 0.08), TAIL_LAMP, at=(0.21, 0.8, 0.6), rot=(0, 0, 16))
        emblem(m, 0.46, at=(0, 0.3, 0.65))


def mech(m, paint, guns, cannon):
    with m.node("legs", surface="m"), m.node("hips", (0, _HIPS, 0)):
        m.hull([(-0.55, 0.7, 0.6), (-0.1, 1.5, 1.1), (0.2, 1.5, 1.1)], HULL)
        for prefix, side in _SIDES:
            _leg(m, prefix, side, paint)
    m.pose(_standing())
    with m.node("cabin", (0, _HIPS, 0), surface="m"), m.node("torso"):
        _torso(m, paint, guns, cannon)
    with m.node("die", active=False):
        scorch(m, (0, 2.0, 0.2), 0.75)


for _name, _build in {"gatling": (RED, True, None), "rocket": ("#b8324e", False, _rocket_pod),
                      "grenade": (shade(OLIVE, 0.9), False, _mortar), "king": ("#5b2a86", True, _mortar)}.items():
    model(f"Models/Enemies/mech_{_name}", *_build)(mech)


def _walk(time, cycle=1.0, travel=1.75):
    """Each foot is down for half the cycle, in which the mech covers `travel` metres."""
    def foot(phase):
        phase %= 1
        if phase < 0.5:
            return 0, travel * (0.5 - 2 * phase)
        return 0.45 * math.sin(2 * math.pi * (phase - 0.5)), sample({0.5: -travel / 2, 1: travel / 2}, phase)

    return _legs_at(_HIPS - 0.06 * math.cos(4 * math.pi * time / cycle), {1: foot(time / cycle), -1: foot(time / cycle + 0.5)})


@model("Models/Enemies/mech_clips")
def mech_clips(m):
    """The legs, the torso and each mount have an animator of their own, which plays the tracks of its own nodes."""
    mech(m, RED, True, _mortar)
    for node in m.root.walk():
        node.faces.clear()
    m.clip("Stand", 2, loop=True).bake(lambda t: _standing(_HIPS + 0.03 * math.sin(math.pi * t)))
    m.clip("Walk", 1, loop=True, events=[(0.01, "r_dust"), (0.51, "l_dust")]).bake(_walk)
    sinking = {0: 0, 0.25: 0.1, 0.9: -1.15, 1.05: -1.05, 1.3: -1.15}
    m.clip("Collapse", 1.3).bake(lambda t: _standing(_HIPS + sample(sinking, t)))
    m.clip("Sway", 2, loop=True).move("torso", {0: _REST, 0.5: (0, 0.04, 0), 1.5: (0, -0.04, 0), 2: _REST}) \
        .rotate("torso", {0: (0, 0, -1.5), 1: (0, 0, 1.5), 2: (0, 0, -1.5)})
    m.clip("Slump", 1.3).move("torso", {t: (0, y, 0) for t, y in sinking.items()}) \
        .rotate("torso", {0: _REST, 0.1: (-16, 10, -5), 0.3: (-8, -14, 6), 0.5: (-4, 12, -7), 0.9: (16, -10, 11), 1.3: (13, -10, 9)})

    def mounts(name, length, pitches, kicks=None, loop=False):
        clip = m.clip(name, length, loop)
        for mount in ("l_qiang_01", "r_qiang_01", "l_pao_01", "r_pao_01"):
            clip.rotate(mount, {time: (pitch, 0, 0) for time, pitch in pitches.items()})
            clip.move(mount, {time: (0, 0, z) for time, z in (kicks or {0: 0}).items()})
        return clip

    mounts("Lowered", 2, {0: 14, 1: 17, 2: 14}, loop=True)
    for name in ("IdletoAim", "UpPao"):
        mounts(name, 0.6, {0: 14, 0.4: -3, 0.6: 4})
    for name in ("AimtoIdle", "DownPao"):
        mounts(name, 0.6, {0: 4, 0.6: 14})
    firing = mounts("Firing", 0.2, {0: 4, 0.05: 2, 0.2: 4}, {0: 0, 0.05: -0.12, 0.2: 0}, loop=True)
    for prefix, side in _SIDES:
        firing.spin(f"{prefix}_qiang_barrels", (0, 0, 120 * side))
    mounts("Broken", 0.5, {0: 4, 0.3: 62, 0.4: 52, 0.5: 58})
