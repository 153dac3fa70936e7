"""The enemy's road vehicles, which the player mostly sees from behind, and the soldier's own transport."""

import contextlib

from kit import glow, linear, model, shade
from kit.palette import (CHARCOAL, CYAN, GLASS, GUNMETAL, KHAKI, OLIVE, ORANGE, RED, RUBBER, SILVER, STEEL,
                         WHITE, WOOD, YELLOW)

from .fittings import HEAD_LAMP, HULL, TAIL_LAMP, emblem, hazard_stripes, scorch, wheel

_BEHIND = (0, 180, 0)
_REST = linear.ZERO


def _chassis(m, width, length, height):
    """The underside, with bumpers and lamps."""
    m.box((width * 0.7, 0.3, length * 0.94), RUBBER, at=(0, height - 0.1, 0))
    for end, lamp in ((1, HEAD_LAMP), (-1, TAIL_LAMP)):
        m.box((width + 0.08, 0.22, 0.26), GUNMETAL, 0.05, at=(0, height - 0.02, end * length / 2))
        for _ in m.mirrored():
            m.box((0.3, 0.16, 0.1), RUBBER, at=(width / 2 - 0.22, height + 0.21, end * (length / 2 - 0.02)))
            m.box((0.24, 0.11, 0.12), lamp, at=(width / 2 - 0.22, height + 0.21, end * (length / 2 - 0.02)))
    m.rod((0.45, height - 0.2, -length / 2 + 0.4), (0.45, height - 0.2, -length / 2 - 0.16), 0.06, STEEL)


def _fenders(m, x, axles, radius, color):
    arch = [(-1.35, 0), (-0.85, 1.3), (0.85, 1.3), (1.35, 0), (1.15, 0), (0.75, 1.12), (-0.75, 1.12), (-1.15, 0)]
    for _ in m.mirrored():
        for z in axles:
            m.prism([(u * radius, v * radius) for u, v in arch], 0.46, color, at=(x, radius, z))


def _cab(m, width, y, z, length, height, color):
    """A glazed cabin standing on the height y."""
    with m.at((0, y, z)):
        m.box((width - 0.06, height, length - 0.06), GLASS, taper=(0.88, 0.74), lean=(0, -0.08 * length), at=(0, height / 2, 0))
        m.box((width * 0.9, 0.12, length * 0.78), color, 0.04, at=(0, height + 0.03, -0.08 * length))
        for _ in m.mirrored():
            for low, high in ((0.47, 0.27), (-0.47, -0.43)):
                m.beam((width / 2 - 0.05, 0, low * length), (width * 0.44 - 0.05, height, high * length), 0.11, color)
            m.box((0.1, 0.22, 0.05), RUBBER, at=(width / 2 + 0.1, 0.2, length * 0.42))


def _grille(m, width, y, z):
    """A dark intake that narrows downwards, behind a striped ram bar."""
    m.prism([(-width * 0.36, -0.18), (width * 0.36, -0.18), (width * 0.62, 0.18), (-width * 0.62, 0.18)], 0.06, RUBBER,
            axis="z", at=(0, y, z))
    hazard_stripes(m, width * 1.1, 0.13, at=(0, y - 0.04, z + 0.06))


def _plate(m, name, at, size, color, marked=True):
    """A piece of armour that can be shot off."""
    with m.node(name, at):
        m.box(size, color, 0.03)
        if marked:
            emblem(m, min(size[:2]) * 0.62, at=(0, 0, -size[2] / 2), rot=_BEHIND)


def _jerrycan(m, at, color):
    m.box((0.34, 0.46, 0.17), color, 0.04, at=at)
    m.box((0.16, 0.05, 0.05), RUBBER, at=linear.add(at, (0, 0.26, 0)))


@contextlib.contextmanager
def _vehicle(m, x, axles, radius, seats, damage):
    """Sets up the nodes that every enemy vehicle has. Inside the block, each new node is a piece of debris."""
    with m.node("frame", surface="m"):
        with m.node("body"):
            yield
        for number, seat in enumerate(seats, 1):
            m.socket(f"seat{number}", seat, _BEHIND)
    for number, place in enumerate(((x * side, radius, z) for z in axles for side in (1, -1)), 1):
        with m.node(f"wheel{number}", place, surface="m"):
            wheel(m, radius, 0.4, YELLOW)
    with m.node("broken", active=False):
        scorch(m, damage, 0.42)


@model("Models/Enemies/truck")
def truck(m):
    axles = (1.9, -0.75, -1.95)
    with _vehicle(m, 1.08, axles, 0.54, ((-0.72, 1.3, -2.0), (0.72, 1.3, -2.0), (0, 1.55, -0.7)), (0.2, 2.55, 1.3)):
        with m.node("chassis"):
            _chassis(m, 2.4, 5.7, 0.82)
            _fenders(m, 1.08, axles[:1], 0.54, CHARCOAL)
            m.box((2.46, 0.2, 3.5), shade(WOOD, 0.7), at=(0, 1.2, -1.05))
            m.box((1.0, 0.26, 0.9), KHAKI, 0.04, at=(0, 1.42, -0.7))
            for _ in m.mirrored():
                m.box((0.44, 0.5, 0.04), RUBBER, at=(1.08, 0.6, -2.62))
        with m.node("cab"):
            m.box((2.2, 0.9, 1.5), RED, 0.1, at=(0, 1.35, 1.45))
            m.box((1.7, 0.75, 0.9), RED, 0.14, taper=0.9, at=(0, 1.3, 2.4))
            _grille(m, 1.1, 1.25, 2.84)
            _cab(m, 2.16, 1.78, 1.45, 1.46, 0.66, RED)
            m.rod((1.16, 1.2, 0.66), (1.16, 3.0, 0.66), 0.08, SILVER)
        for side in m.mirrored():
            with m.node("left_side" if side < 0 else "right_side"), m.at(scale=(side, 1, 1)):
                m.box((0.1, 0.6, 3.5), HULL, 0.03, at=(1.2, 1.6, -1.05))
                for z in (-2.7, -1.05, 0.6):
                    m.box((0.16, 0.8, 0.14), RED, at=(1.2, 1.62, z))
    with m.inside("frame"):
        for number, x in ((1, -0.6), (2, 0.6)):
            _plate(m, f"armor{number}", (x, 1.58, -2.8), (1.16, 0.66, 0.1), RED)


@model("Models/Enemies/jeep")
def jeep(m):
    axles = (1.25, -1.15)
    with _vehicle(m, 0.98, axles, 0.5, ((-0.48, 0.8, -1.1), (0.48, 0.8, -1.1)), (0, 1.25, 1.3)):
        with m.node("chassis"):
            _chassis(m, 1.9, 3.9, 0.62)
            _fenders(m, 0.98, axles, 0.5, RED)
            m.box((1.7, 0.2, 3.7), HULL, at=(0, 0.7, 0))
            for _ in m.mirrored():
                m.prism([(-1.85, 0.7), (0.6, 0.7), (0.6, 1.25), (0.35, 0.98), (-0.3, 0.98), (-0.5, 1.25), (-1.85, 1.25)],
                        0.12, KHAKI, 0.03, at=(0.85, 0, 0))
                m.box((0.55, 0.7, 0.16), RUBBER, 0.05, at=(0.42, 1.15, -0.25))
        with m.node("bonnet"):
            m.box((1.66, 0.52, 1.35), KHAKI, 0.1, taper=0.92, at=(0, 1.02, 1.22))
            _grille(m, 0.8, 0.98, 1.89)
            m.box((1.5, 0.46, 0.04), GLASS, lean=(0, -0.12), at=(0, 1.5, 0.66))
        with m.node("cage"):
            for _ in m.mirrored():
                cage = ((0.8, 1.2, 0.68), (0.74, 1.8, 0.5), (0.74, 1.9, -0.4), (0.84, 1.2, -0.55))
                for start, end in zip(cage, cage[1:]):
                    m.rod(start, end, 0.05, RED)
                m.rod(cage[2], (0, 1.9, -0.4), 0.05, RED)
                m.rod(cage[1], (0, 1.8, 0.5), 0.05, RED)
            m.rod((0.88, 1.2, -1.7), (0.92, 2.9, -1.9), 0.015, RUBBER, 4)
            m.sheet(((0.92, 2.9, -1.9), (0.91, 2.5, -1.85), (1.4, 2.66, -2.4)), RED)
        with m.node("spare", (0.42, 1.02, -2.06)), m.at(rot=(0, 90, 0)):
            wheel(m, 0.38, 0.24, STEEL)
    with m.inside("frame"):
        _plate(m, "armor1", (0, 1.06, -1.86), (1.76, 0.52, 0.1), RED, marked=False)
        with m.inside("armor1"):
            _jerrycan(m, (-0.35, 0.06, -0.14), OLIVE)


@model("Models/Enemies/suv")
def suv(m):
    """The gunners stand in two roof hatches."""
    axles = (1.45, -1.35)
    with _vehicle(m, 0.98, axles, 0.47, ((-0.42, 0.98, -1.25), (0.42, 0.98, -0.35)), (0, 1.35, 1.6)):
        with m.node("chassis"):
            _chassis(m, 2.04, 4.6, 0.6)
            _fenders(m, 0.98, axles, 0.47, RUBBER)
            m.hull([(-2.28, 1.96, 0.72), (1.2, 2.02, 0.74), (2.28, 1.86, 0.56, -0.06)], CHARCOAL, 0.16, axis="z", at=(0, 0.96, 0))
            m.box((2.04, 0.12, 3.6), RED, at=(0, 1.16, -0.4))
            _grille(m, 0.9, 0.92, 2.28)
        with m.node("cabin"):
            _cab(m, 1.94, 1.3, -0.62, 3.24, 0.54, CHARCOAL)
            for x, z in ((-0.42, -1.25), (0.42, -0.35)):
                m.ring(0.42, 0.08, 0.1, RED, 8, at=(x, 1.96, z))
        with m.node("spoiler"):
            m.box((1.9, 0.07, 0.4), RED, 0.02, at=(0, 1.98, -2.24), rot=(12, 0, 0))
            m.box((0.9, 0.06, 0.06), TAIL_LAMP, at=(0, 1.88, -2.18))
    with m.inside("frame"):
        _plate(m, "armor1", (0, 1.08, -2.32), (1.1, 0.62, 0.08), RED)


@model("Models/Enemies/armored")
def armored(m):
    """Its gunners stand behind two doors that swing open when they fire."""
    axles = (1.7, 0, -1.7)
    with _vehicle(m, 1.16, axles, 0.58, ((-0.5, 1.15, -1.7), (0.5, 1.15, -1.7)), (0, 2.5, 0.9)):
        with m.node("chassis"):
            _chassis(m, 2.3, 5.3, 0.8)
            m.hull([(-2.6, 2.2, 0.55, -0.3), (-0.6, 2.4, 0.55, -0.3), (-0.59, 2.4, 1.5, 0.2), (1.5, 2.4, 1.4, 0.15),
                    (2.65, 1.9, 0.5, -0.15)], HULL, 0.22, axis="z", at=(0, 1.25, 0))
            hazard_stripes(m, 1.3, 0.18, at=(0, 1.03, -2.61), rot=_BEHIND)
            _fenders(m, 1.16, axles, 0.58, CHARCOAL)
        for side in (1, -1):
            with m.node("left_wall" if side < 0 else "right_wall"), m.at(scale=(side, 1, 1)):
                m.prism([(-2.55, 1.2), (-0.4, 1.2), (-0.4, 2.3), (-2.0, 2.65), (-2.55, 2.65)], 0.16, HULL, 0.04, at=(1.1, 0, 0))
                m.box((0.19, 0.2, 2.0), RED, at=(1.1, 1.9, -1.5))
        with m.node("turret", (0, 2.15, 0.6)):
            m.lathe([(0, 0.7), (0.25, 0.72), (0.5, 0.45)], [CHARCOAL, RED])
            m.rod((0, 0.26, 0.5), (0, 0.4, 2.0), 0.07, STEEL)
            m.cylinder(0.1, 0.16, glow(ORANGE), 6, at=(0, 0.58, 0))
    with m.inside("frame"):
        for number, side in ((1, -1), (2, 1)):
            with m.node(f"door{number}", (1.08 * side, 2.08, -2.58)):
                _plate(m, f"armor{number}", (-0.53 * side, 0, 0), (1.04, 1.7, 0.1), RED)


def _rumble(m, name, node):
    bumps = {0: _REST, 0.2: (0, 0.025, 0), 0.45: (0, -0.012, 0), 0.6: (0, 0.018, 0), 0.9: (0, -0.015, 0), 1.2: _REST}
    return m.clip(name, 1.2, loop=True).move(node, bumps).rotate(node, {0: _REST, 0.35: (0.4, 0, 0.6), 0.8: (-0.3, 0, -0.6), 1.2: _REST})


@model("Models/Enemies/vehicle_clips")
def vehicle_clips(m):
    with m.node("frame"):
        m.socket("door1")
        m.socket("door2")
    _rumble(m, "Drive", "frame")
    for name, side in (("Left", -1), ("Right", 1)):
        m.clip(name, 1.2).rotate("frame", {0: _REST, 0.35: (0, 3 * side, 4 * side), 0.85: (0, 0, -1.5 * side), 1.2: _REST})
    m.clip("Death", 1).rotate("frame", {0: _REST, 0.2: (0, 6, 6), 0.5: (2, -7, -8), 0.8: (-2, 9, 10), 1: (4, 4, 14)})
    for name, start, end in (("OpenDoors", 0, 125), ("CloseDoors", 125, 0)):
        clip = m.clip(name, 0.45)
        for door, side in (("door1", 1), ("door2", -1)):
            clip.rotate(door, {0: (0, start * side, 0), 0.45: (0, end * side, 0)})


_SQUAD_GREEN = "#7d9a4a"  # The blue soldier has to stand out against it.


@model("Models/Vehicles/transport")
def transport(m):
    """An open carrier with a low nose, so that the soldier on its deck sees the whole road."""
    axles, deck = (1.6, -1.3), 0.9
    with m.node("body"):
        _chassis(m, 2.3, 4.9, 0.6)
        _fenders(m, 1.2, axles, 0.52, _SQUAD_GREEN)
        m.box((2.2, 0.34, 4.7), shade(OLIVE, 0.7), 0.05, at=(0, deck - 0.19, 0))
        for z in range(8):
            m.box((1.9, 0.03, 0.26), "#c9b88a", at=(0, deck - 0.015, -2.1 + z * 0.3))
        m.hull([(0.35, 2.1, 0.6), (1.6, 2.0, 0.5, -0.05), (2.42, 1.8, 0.3, -0.14)], _SQUAD_GREEN, 0.25, axis="z", at=(0, 1.1, 0))
        for _ in m.mirrored():
            m.beam((0.22, 1.4, 0.4), (0.22, 1.3, 1.6), (0.16, 0.012), WHITE)
            m.prism([(-2.35, 0), (0.4, 0), (0.4, 0.55), (-0.9, 0.55), (-1.3, 0.34), (-2.35, 0.34)], 0.14, _SQUAD_GREEN, 0.035,
                    at=(1.08, deck - 0.05, 0))
            m.box((0.15, 0.05, 1.0), glow(CYAN), at=(1.08, deck + 0.3, -0.3))
            rail = ((1.08, deck + 0.28, -2.25), (1.08, deck + 0.62, -2.0), (1.08, deck + 0.62, -0.9), (1.08, deck + 0.48, -0.7))
            for start, end in zip(rail, rail[1:]):
                m.rod(start, end, 0.03, SILVER)
        hazard_stripes(m, 1.2, 0.14, at=(0, 0.79, -2.36), rot=_BEHIND)
        m.box((0.5, 0.34, 0.7), OLIVE, 0.04, at=(0.68, deck + 0.17, -1.8))
        m.box((0.52, 0.06, 0.72), shade(OLIVE, 0.7), at=(0.68, deck + 0.24, -1.8))
        _jerrycan(m, (-0.76, deck + 0.23, -2.1), ORANGE)
        m.socket("deck", (0, deck, -0.6))
        m.socket("cover", (0, deck + 0.65, 0.1))
    for number, (x, z) in enumerate(((x, z) for z in axles for x in (-1.2, 1.2)), 1):
        with m.node(f"wheel{number}", (x, 0.52, z)):
            wheel(m, 0.52, 0.42, SILVER)
    _rumble(m, "Drive", "body")
    m.clip("Brake", 1.2).rotate("body", {0: _REST, 0.3: (2.4, 0, 0), 0.85: (2, 0, 0), 1.05: (-0.8, 0, 0), 1.2: _REST})


def _bulwark(m, wear):
    """The right half of the transport's shield, with `wear` from 0 (whole) to 2."""
    tops = ([(1.1, 0.12), (0.92, 0.32), (0, 0.32)],
            [(1.1, 0.0), (0.86, 0.12), (0.72, 0.32), (0.3, 0.32), (0.2, 0.2), (0, 0.28)],
            [(1.1, -0.2), (0.8, -0.08), (0.62, 0.14), (0.48, -0.02), (0.26, 0.2), (0, 0.06)])[wear]
    outline = [(0, -0.65), (1.1, -0.65), *tops]
    m.prism(outline, 0.12, shade("#cfc49a", 1 - 0.2 * wear), 0.03, axis="z")
    m.box((0.9, 0.34, 0.16), shade(_SQUAD_GREEN, 1 - 0.2 * wear), 0.03, at=(0.54, -0.38, 0))
    if wear < 2:
        hazard_stripes(m, 0.78, 0.1, at=(0.46, 0.02, -0.062), rot=_BEHIND)
    for x, y in ((0.7, -0.14), (0.3, -0.12), (0.45, -0.4), (0.85, -0.45))[:2 * wear]:
        m.cylinder(0.045, 0.17, RUBBER, 5, axis="z", at=(x, y, 0))


@model("Models/Vehicles/transport_cover")
def transport_cover(m):
    m.socket("plain")
    with m.node("reinforced", active=False):
        for _ in m.mirrored():
            m.box((0.12, 1.0, 0.26), YELLOW, 0.03, at=(1.1, -0.15, 0))
            m.beam((1.1, 0.25, 0.12), (0, 0.25, 0.14), 0.1, YELLOW)
    for name, side in (("01", -1), ("02", 1)):
        with m.node(name):
            for wear, state in enumerate(("shelter_100", "shelter_60", "shelter_30")):
                with m.node(state, active=wear == 0), m.at(scale=(side, 1, 1)):
                    _bulwark(m, wear)
            with m.node("shelter_0", active=False):
                m.box((1.08, 0.2, 0.14), shade(STEEL, 0.5), at=(0.55 * side, -0.55, 0))
                with m.node("rubble"):
                    for x, y in ((0.25, -0.2), (0.6, 0.05), (0.9, -0.25)):
                        with m.node("shard", (x * side, y, 0)):
                            m.prism([(-0.18, -0.14), (0.2, -0.1), (0.02, 0.2)], 0.06, STEEL, axis="z")


def _boat_hull(m, length, width, color, trim):
    """From the stern at -z to a raised bow at +z; the keel is below the water, which runs at y = 0."""
    m.hull([(-length / 2, width * 0.92, 0.9, 0.1), (-length / 4, width, 1.0, 0.1), (length / 4, width * 0.9, 1.05, 0.16),
            (length / 2, 0.2, 1.1, 0.42)], [RUBBER, color, color], 0.3, axis="z", at=(0, 0.05, 0))
    m.box((width * 0.86, 0.06, length * 0.82), shade(trim, 0.7), at=(0, 0.62, -length * 0.06))
    for _ in m.mirrored():
        m.beam((width / 2 - 0.02, 0.45, -length / 2 + 0.2), (0.1, 0.75, length / 2 - 0.1), (0.08, 0.12), trim)


def _outboard(m, z, color, x=0.0):
    m.box((0.36, 0.6, 0.4), color, 0.06, at=(x, 0.85, z))
    m.rod((x, 0.6, z - 0.05), (x, -0.35, z - 0.1), 0.07, GUNMETAL)


@model("Models/Enemies/gunboat")
def gunboat(m):
    """A fast skiff with two gunners at its stern, behind a shield that can be shot off."""
    with _boat(m, ((-0.4, 0.66, -1.2), (0.4, 0.66, -1.2)), (0, 1.2, 0.6)):
        with m.node("hull"):
            _boat_hull(m, 5.4, 1.9, CHARCOAL, RED)
            _outboard(m, -2.75, RED)
        with m.node("console"):
            m.box((0.8, 0.7, 0.6), RED, 0.05, at=(0, 0.95, 0.6))
            m.box((0.78, 0.36, 0.06), GLASS, at=(0, 1.45, 0.85), rot=(-20, 0, 0))
    with m.inside("frame"):
        _plate(m, "armor1", (0, 1.0, -2.2), (1.5, 0.55, 0.08), RED)


@model("Models/Enemies/patrol_boat")
def patrol_boat(m):
    """A heavier launch with a wheelhouse and a mast; three gunners fire from its afterdeck."""
    with _boat(m, ((-0.55, 0.66, -1.7), (0.55, 0.66, -1.7), (0, 0.66, -0.9)), (0, 2.2, 0.6)):
        with m.node("hull"):
            _boat_hull(m, 7.2, 2.5, HULL, YELLOW)
            for x in (-0.5, 0.5):
                _outboard(m, -3.65, CHARCOAL, x)
        with m.node("cabin"):
            m.box((1.9, 1.2, 2.0), WHITE, 0.06, at=(0, 1.25, 0.9))
            m.box((1.94, 0.4, 2.04), GLASS, at=(0, 1.6, 0.92))
            m.box((2.0, 0.1, 2.2), HULL, at=(0, 1.9, 0.9))
        with m.node("mast"):
            m.rod((0, 1.9, 0.6), (0, 3.4, 0.5), 0.05, STEEL)
            m.box((0.9, 0.06, 0.06), STEEL, at=(0, 3.1, 0.5))
            m.sphere(0.08, glow(RED), 5, 3, at=(0, 3.45, 0.5))
    with m.inside("frame"):
        for number, x in ((1, -0.62), (2, 0.62)):
            _plate(m, f"armor{number}", (x, 1.0, -3.0), (1.0, 0.6, 0.08), YELLOW)


@contextlib.contextmanager
def _boat(m, seats, damage):
    """The nodes that every enemy boat has, as `_vehicle` but with no wheels."""
    with m.node("frame", surface="m"):
        with m.node("body"):
            yield
        for number, seat in enumerate(seats, 1):
            m.socket(f"seat{number}", seat, _BEHIND)
    with m.node("broken", active=False):
        scorch(m, damage, 0.42)


_SQUAD_BLUE = "#2f7fc8"


@model("Models/Vehicles/boat")
def boat(m):
    """The soldier's patrol boat: an open deck behind a low bow, as low as the transport's, so he sees the whole water."""
    deck = 0.9
    with m.node("body"):
        m.hull([(-2.5, 2.3, 1.3, 0.1), (-1.0, 2.45, 1.35, 0.1), (1.2, 2.2, 1.4, 0.2), (2.7, 0.3, 1.4, 0.55)],
               [RUBBER, _SQUAD_BLUE, _SQUAD_BLUE], 0.3, axis="z", at=(0, 0.2, 0))
        m.box((2.1, 0.08, 4.3), "#c9b88a", at=(0, deck - 0.04, -0.3))
        for _ in m.mirrored():
            m.beam((1.13, deck - 0.1, -2.45), (1.0, deck + 0.1, 1.6), (0.14, 0.22), WHITE)
            m.box((0.1, 0.05, 1.0), glow(CYAN), at=(1.12, deck + 0.02, -0.6))
            rail = ((1.05, deck + 0.3, -2.3), (1.05, deck + 0.6, -2.0), (1.05, deck + 0.6, -0.8), (1.0, deck + 0.45, -0.6))
            for start, end in zip(rail, rail[1:]):
                m.rod(start, end, 0.03, SILVER)
        hazard_stripes(m, 1.2, 0.14, at=(0, 0.75, -2.52), rot=_BEHIND)
        for x in (-0.45, 0.45):
            _outboard(m, -2.7, GUNMETAL, x)
        _jerrycan(m, (-0.76, deck + 0.23, -2.1), ORANGE)
        m.socket("deck", (0, deck, -0.6))
        m.socket("cover", (0, deck + 0.65, 0.1))
    with m.node("smoke", (0, 0.1, -2.9), active=False):
        for x in (-0.45, 0.45):
            m.box((0.5, 0.04, 1.6), glow(WHITE), at=(x, 0, -0.8))
    bob = {0: _REST, 0.6: (0, 0.05, 0), 1.2: _REST, 1.8: (0, -0.03, 0), 2.4: _REST}
    m.clip("Drive", 2.4, loop=True).move("body", bob).rotate("body", {0: (-1.5, 0, 0.8), 1.2: (-2.2, 0, -0.8), 2.4: (-1.5, 0, 0.8)})
    m.clip("Brake", 1.2).rotate("body", {0: _REST, 0.3: (-4, 0, 0), 0.85: (-2, 0, 0), 1.05: (1, 0, 0), 1.2: _REST})
