"""The boss on the water: an armoured gunboat with a turret on each beam and a gun behind a door in its bow."""

from art.weapons.drones import barrel
from kit import glow, linear, model, shade
from kit.palette import CHARCOAL, GLASS, GUNMETAL, RED, RUBBER, STEEL, WHITE

from .fittings import HULL, LAMP, MOUNT, emblem, hazard_stripes, rotary_gun, scorch, stump

_REST = linear.ZERO
_LENGTH, _BEAM = 11.0, 4.6


def _hull(m):
    half = _LENGTH / 2
    m.hull([(-half, _BEAM * 0.9, 1.6, 0.2), (-half / 2, _BEAM, 1.8, 0.2), (half / 2, _BEAM * 0.9, 1.9, 0.3), (half, 0.3, 2.1, 0.9)],
           [RUBBER, HULL, HULL], 0.25, axis="z", at=(0, 0.35, 0))
    m.box((_BEAM * 0.8, 0.1, _LENGTH * 0.8), shade(HULL, 1.25), at=(0, 1.2, -0.3))
    for _ in m.mirrored():
        m.beam((_BEAM / 2 - 0.05, 0.9, -half + 0.3), (0.2, 1.5, half - 0.2), (0.14, 0.26), RED)
    # The wheelhouse, whose front opens on the middle gun.
    m.box((2.6, 1.9, 3.0), CHARCOAL, 0.08, at=(0, 2.15, -0.8))
    m.box((2.64, 0.5, 2.4), GLASS, at=(0, 2.75, -1.1))
    m.box((2.9, 0.14, 3.3), RED, at=(0, 3.15, -0.8))
    emblem(m, 0.9, at=(0, 2.3, 0.72))
    hazard_stripes(m, 2.4, 0.2, at=(0, 1.38, 0.72))
    m.rod((0, 3.2, -1.6), (0, 5.2, -1.8), 0.07, STEEL)
    m.sphere(0.12, glow(RED), 5, 3, at=(0, 5.25, -1.8))
    for x in (-0.7, 0.7):
        m.cylinder(0.3, 1.2, GUNMETAL, 8, at=(x, 3.6, -2.4))


def _turret(m, name):
    """A beam turret, its guns at rest pointing up; the soldier has to shoot its yellow shield off."""
    with m.node(f"turret_{name}"):
        m.cylinder(0.75, 0.5, GUNMETAL, 10, at=(0, 0.25, 0))
        m.box((1.2, 0.7, 1.3), CHARCOAL, 0.08, at=(0, 0.8, 0))
        with m.node(f"guns_{name}", (0, 0.95, 0.4)):
            rotary_gun(m, f"barrels_{name}")
        m.socket(f"boat_weapon_{name}", (0, 0.95, 1.9))
    stump(m, 0.4, at=(0, 0.9, 0.2), rot=(90, 0, 0))
    with m.node(f"w{name.lower()}"):
        m.box((1.5, 1.0, 0.14), MOUNT, 0.04, at=(0, 0.9, 0.95))
        m.box((1.1, 0.1, 0.16), RUBBER, at=(0, 1.25, 0.97))


@model("Models/Enemies/boat_boss")
def boat_boss(m):
    with m.node("zhengti", surface="m"):
        with m.node("jiti"):
            _hull(m)
        for name, side in (("L", -1), ("R", 1)):
            with m.node(name, (side * 1.5, 1.25, 2.4)):
                _turret(m, name)
        with m.node("door", (0, 1.75, 0.72)):
            m.box((1.4, 0.9, 0.12), RED, 0.03)
            m.box((1.0, 0.1, 0.14), LAMP, at=(0, 0.3, 0))
        with m.node("bay", (0, 1.75, 0.3)):
            m.box((1.2, 0.8, 0.6), RUBBER)
            barrel(m, (0, 0, 0.1), 0.8, 0.09)
        m.socket("firePos", (0, 1.75, 1.2))
        m.socket("bridge", (0, 1.25, -1.2), (0, 0, 0))
        for number, x in ((1, -0.7), (2, 0.7)):
            with m.node(f"dunpai0{number}", (x, 2.6, 0.82)):
                m.box((1.2, 0.7, 0.12), STEEL, 0.03)
                m.box((0.9, 0.1, 0.13), WHITE, at=(0, 0.2, 0.01))
        with m.node("scorched", active=False):
            scorch(m, (0, 1.6, 0.6), 0.9)

    def float_clip(name, length, loop, moves, turns):
        return m.clip(name, length, loop).move("zhengti", moves).rotate("zhengti", turns)

    float_clip("Float", 3, True, {0: _REST, 1.5: (0, 0.12, 0), 3: _REST}, {0: (-1, 0, 1.5), 1.5: (1, 0, -1.5), 3: (-1, 0, 1.5)})
    float_clip("Approach", 2, True, {0: (0, 0, 24)}, {0: (-4, 0, 0), 1: (-5, 0, 2), 2: (-4, 0, 0)})
    for name, side in (("MissL", 1), ("MissR", -1)):
        float_clip(name, 0.9, False, {0: _REST, 0.45: (0, 0.1, 0), 0.9: _REST}, {0: _REST, 0.3: (0, 0, -9 * side), 0.9: _REST})
    float_clip("Be25Hurt", 0.6, False, {0: _REST, 0.15: (0, 0.1, -0.3), 0.6: _REST}, {0: _REST, 0.15: (-4, 3, 5), 0.6: _REST})
    float_clip("Death", 2.5, False, {0: _REST, 0.6: (0, 0.3, 0), 2.5: (0, -2.8, -1)}, {0: _REST, 0.5: (-6, 8, 10), 2.5: (14, 20, 24)})
    m.clip("DoorOpen", 0.5).move("door", {0: _REST, 0.5: (0, -0.95, 0)})
    m.clip("DoorClose", 0.5).move("door", {0: (0, -0.95, 0), 0.5: _REST})
    for clip, start, end in (("IdletoAim", -60, 0), ("IdleToAim", -60, 0), ("AimtoIdle", 0, -60)):
        raised = m.clip(clip, 0.5)
        for name in ("L", "R"):
            raised.rotate(f"guns_{name}", {0: (start, 0, 0), 0.5: (end, 0, 0)})
    rest = m.clip("Rest", 1, True)
    for name in ("L", "R"):
        rest.rotate(f"guns_{name}", {0: (-60, 0, 0), 1: (-60, 0, 0)})
