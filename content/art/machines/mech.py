"""The walking boss: two legs, a cabin that turns on them, and guns or launchers that can be shot off."""

import math

from kit import linear, model, shade
from kit.clip import sample, two_bone
from kit.palette import CHARCOAL, GLASS, GUNMETAL, OLIVE, ORANGE, RED, RUBBER, SILVER, STEEL, YELLOW, glow

from .fittings import HULL, LAMP, barrel_cluster, emblem, hazard_stripes, missile, scorch, target_marker

_HIPS, _STANCE, _THIGH, _SHIN, _ANKLE = 1.95, 0.85, 1.0, 1.15, 0.3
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
        m.cylinder(0.36, 0.56, [STEEL, GUNMETAL, STEEL], bevel=0.08, axis="x")
        m.hull([(-1.0, 0.34, 0.4), (-0.45, 0.56, 0.72, 0.06), (0.1, 0.5, 0.6)], paint)
        with m.node(f"{prefix}_shin", (0, -_THIGH, 0)):
            m.cylinder(0.26, 0.52, [STEEL, RUBBER, STEEL], bevel=0.06, axis="x")
            m.hull([(-1.15, 0.28, 0.3), (-0.1, 0.34, 0.38)], CHARCOAL)
            m.hull([(-1.0, 0.4, 0.3, 0.14), (-0.55, 0.52, 0.36, 0.17), (-0.3, 0.4, 0.2, 0.16)], HULL)
            m.rod((0, -0.15, -0.25), (0, -1.05, -0.22), 0.06, SILVER)
            with m.node(f"{prefix}_foot", (0, -_SHIN, 0)):
                m.cylinder(0.2, 0.46, GUNMETAL, axis="x")
                m.box((0.66, 0.26, 0.9), CHARCOAL, 0.06, taper=0.75, at=(0, -0.17, -0.04))
                for yaw in (-24, 24):
                    m.prism([(0.2, -0.3), (0.85, -0.3), (0.72, -0.12), (0.2, 0.04)], 0.3, paint, 0.04, rot=(0, yaw, 0))


def _gun(m, paint):
    m.box((0.66, 0.7, 1.25), paint, 0.12, at=(0, 0, -0.05))
    m.box((0.7, 0.16, 0.8), RUBBER, at=(0, 0.05, -0.1))
    m.cylinder(0.3, 0.3, CHARCOAL, axis="z", at=(0, 0, 0.66))
    m.cylinder(0.32, 0.5, [STEEL, GUNMETAL, STEEL], bevel=0.06, axis="x", at=(0, -0.5, -0.1))
    barrel_cluster(m, 0.7, 1.6, 0.25)
    return 1.6


def _rocket_pod(m, paint):
    m.box((0.95, 0.8, 1.2), paint, 0.1)
    m.box((0.8, 0.65, 0.1), RUBBER, at=(0, 0, 0.58))
    for x in (-0.26, 0, 0.26):
        for y in (-0.16, 0.16):
            missile(m, (x, y, 0.3), 0.55, 0.11)
    return 0.85


def _mortar(m, paint):
    m.sphere(0.5, [CHARCOAL, paint, paint, paint, paint], axis="z", at=(0, 0, -0.15))
    m.lathe([(0.1, 0.3), (0.6, 0.3), (0.62, 0.38), (0.75, 0.38), (0.9, 0.4), (0.9, 0.28), (0.6, 0)],
            [GUNMETAL, RUBBER, YELLOW, RUBBER, STEEL, glow(ORANGE)], axis="z", rot=(-10, 0, 0))
    return 0.9


def _mount(m, name, at, shape, paint):
    with m.node(name, at), m.node(name + "_01"):
        reach = shape(m, paint)
        with m.node("fp", (0, 0, reach)):
            target_marker(m, (0, 0, 0.05), 0.5)


def _torso(m, paint, guns, cannon):
    m.cylinder(0.55, 0.4, RUBBER, at=(0, 0.2, 0))
    m.hull([(0.25, 1.2, 1.2), (0.7, 1.9, 1.8), (1.05, 2.0, 1.8)], [CHARCOAL, paint], 0.24)
    hazard_stripes(m, 1.05, 0.2, at=(0, 0.87, 0.905))
    m.box((1.7, 1.5, 0.7), HULL, 0.14, taper=0.85, at=(0, 1.6, -0.7))
    m.box((0.95, 1.2, 0.16), SILVER, 0.05, at=(0, 1.6, -0.32))
    for _ in m.mirrored():
        m.hull([(1.0, 0.46, 1.6), (1.7, 0.5, 1.3, -0.1), (2.05, 0.36, 0.8, -0.3)], paint, 0.3, at=(0.76, 0, 0))
        m.box((0.24, 0.14, 0.1), LAMP, at=(0.76, 1.3, 0.72), rot=(-18, 0, 14))
        m.lathe([(1.9, 0.14), (2.7, 0.14), (2.72, 0.18), (2.9, 0.18), (2.8, 0)], [STEEL, RUBBER, RUBBER, glow(ORANGE)], 6,
                at=(0.4, 0, -0.85))
        m.cylinder(0.34, 0.5, [STEEL, GUNMETAL, STEEL], bevel=0.07, axis="x", at=(1.15, 1.1, 0))
        if cannon:
            m.beam((0.8, 1.7, -0.2), (1.35, 2.1, -0.1), 0.34, GUNMETAL, 0.05)
    for prefix, side in _SIDES:
        if guns:
            _mount(m, f"{prefix}_qiang", (1.68 * side, 0.95, 0.1), _gun, ORANGE)
        if cannon:
            _mount(m, f"{prefix}_pao", (1.45 * side, 2.3, 0), cannon, ORANGE)
    m.socket("cockpit", (0, 0.35, 0.1))
    with m.node("dunpai_01", (0, 1.05, 0.25)):
        m.hull([(0, 1.14, 1.25), (0.62, 1.14, 1.2), (0.92, 1.1, 1.1, -0.04), (1.3, 0.8, 0.7, -0.2)], [paint, GLASS, paint], 0.26)
        m.box((0.56, 0.1, 0.06), LAMP, at=(0, 0.77, 0.55))
        emblem(m, 0.46, at=(0, 0.3, 0.615))


def mech(m, paint, guns, cannon):
    with m.node("legs", surface="m"), m.node("hips", (0, _HIPS, 0)):
        m.hull([(-0.45, 0.6, 0.6), (-0.1, 1.2, 1.0), (0.2, 1.2, 1.0)], HULL)
        for prefix, side in _SIDES:
            _leg(m, prefix, side, shade(paint, 0.9))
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
    m.clip("Walk", 1, loop=True).bake(_walk)
    sinking = {0: 0, 0.25: 0.1, 0.9: -1.15, 1.05: -1.05, 1.3: -1.15}
    m.clip("Collapse", 1.3).bake(lambda t: _standing(_HIPS + sample(sinking, t)))
    m.clip("Sway", 2, loop=True).move("torso", {0: _REST, 0.5: (0, 0.04, 0), 1.5: (0, -0.04, 0), 2: _REST}) \
        .rotate("torso", {0: (0, 0, -1.5), 1: (0, 0, 1.5), 2: (0, 0, -1.5)})
    m.clip("Slump", 1.3).move("torso", {t: (0, y, 0) for t, y in sinking.items()}) \
        .rotate("torso", {0: _REST, 0.25: (-12, 8, 0), 0.9: (16, -10, 11), 1.3: (13, -10, 9)})

    def mounts(name, length, pitches, kicks=None, loop=False):
        clip = m.clip(name, length, loop)
        for mount in ("l_qiang_01", "r_qiang_01", "l_pao_01", "r_pao_01"):
            clip.rotate(mount, {time: (pitch, 0, 0) for time, pitch in pitches.items()})
            clip.move(mount, {time: (0, 0, z) for time, z in (kicks or {0: 0}).items()})

    mounts("Lowered", 2, {0: 14, 1: 17, 2: 14}, loop=True)
    for name in ("IdletoAim", "UpPao"):
        mounts(name, 0.6, {0: 14, 0.4: -3, 0.6: 4})
    for name in ("AimtoIdle", "DownPao"):
        mounts(name, 0.6, {0: 4, 0.6: 14})
    mounts("Firing", 0.2, {0: 4, 0.05: 2, 0.2: 4}, {0: 0, 0.05: -0.12, 0.2: 0}, loop=True)
    mounts("Broken", 0.5, {0: 4, 0.3: 62, 0.4: 52, 0.5: 58})
