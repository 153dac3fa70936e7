"""The bosses that carry soldiers: the transport ship that lands on the clinic's pad, and the hovercraft of the delta
and the coast, with the small skiffs of its kind."""

from art.weapons.drones import barrel, rotor, spin_rotors
from kit import glow, linear, model, shade
from kit.palette import CHARCOAL, GLASS, GUNMETAL, OLIVE, RED, RUBBER, STEEL, WHITE, YELLOW

from .fittings import HULL, LAMP, MOUNT, emblem, hazard_stripes, missile, rotary_gun, scorch, stump

_REST = linear.ZERO
_SHIP_GREY = "#5d6b5a"
_SKIRT = "#2b2d33"
_HOVER_SAND = "#b39a64"


def _seats(m, spots):
    """Where summoned soldiers appear, facing the bow."""
    for number, at in enumerate(spots, 1):
        m.socket(f"seat{number}", at)


# The transport ship: a squat lifter on four ducted fans, a ramp in its nose and an armoured shell over its cockpit.

def _lifter_hull(m):
    m.hull([(-3.3, 3.0, 2.2, 0.1), (-1.5, 3.6, 2.6), (1.6, 3.6, 2.6), (2.6, 3.2, 2.0, 0.2)], [HULL, _SHIP_GREY, _SHIP_GREY], 0.3,
           axis="z", at=(0, 1.9, 0))
    m.box((3.0, 0.2, 4.4), RUBBER, at=(0, 0.62, 0.3))
    emblem(m, 0.8, at=(0, 2.1, -3.35), rot=(0, 180, 0))
    for _ in m.mirrored():
        m.rod((1.3, 0.6, -2.2), (1.5, 0.0, -2.4), 0.08, STEEL)
        m.rod((1.3, 0.6, 2.0), (1.5, 0.0, 2.2), 0.08, STEEL)
        m.box((0.16, 0.12, 5.4), CHARCOAL, at=(1.5, 0.06, -0.1))
        m.box((0.1, 0.5, 3.6), RED, at=(1.82, 2.3, -0.2))
        # The wing holds its pod from behind, so that nothing of the hull stands in front of it.
        m.beam((1.7, 2.6, -0.6), (2.8, 2.4, -0.6), (0.4, 0.22), _SHIP_GREY)
        m.beam((1.7, 2.6, -2.2), (3.3, 2.6, -2.2), (0.3, 0.2), _SHIP_GREY)
    hazard_stripes(m, 2.6, 0.18, at=(0, 3.25, 2.45))


def _fans(m):
    for x in (-3.6, 3.6):
        for z in (0.6, -2.2):
            rotor(m, (x, 2.6, z), 0.95, CHARCOAL, STEEL)


def _pod(m, name):
    """A rocket pod on a wing; it tips up to fire."""
    with m.node(f"pod_{name}"):
        m.box((1.0, 0.9, 1.6), MOUNT, 0.1, at=(0, 0, 0.3))
        m.box((0.76, 0.6, 0.1), RUBBER, at=(0, 0, 1.12))
        for x in (-0.2, 0.2):
            for y in (-0.16, 0.16):
                missile(m, (x, y, 0.6), 0.7, 0.1)
        m.socket("fp", (0, 0, 1.3))


def _chin_gun(m, name):
    with m.node(f"gun_{name}"):
        rotary_gun(m, f"barrels_{name}")
        m.socket("fp", (0, 0, 1.9))


@model("Models/Enemies/dropship")
def dropship(m):
    with m.node("zhengti", surface="m"):
        with m.node("jiti"):
            _lifter_hull(m)
        _fans(m)
        # The hold, open to the nose, where the soldiers wait for the ramp.
        m.box((2.6, 1.9, 0.1), shade(RUBBER, 1.2), at=(0, 1.7, 0.2))
        m.box((2.6, 0.1, 2.5), shade(HULL, 0.7), at=(0, 0.7, 1.5))
        _seats(m, [(-0.7, 0.75, 1.2), (0.7, 0.75, 1.2), (-0.7, 0.75, 2.2), (0.7, 0.75, 2.2)])
        with m.node("ramp", (0, 0.75, 2.8)):
            m.box((2.6, 0.14, 2.1), shade(_SHIP_GREY, 0.85), at=(0, 1.0, 0), rot=(90, 0, 0))
            hazard_stripes(m, 2.2, 0.16, at=(0, 1.8, 0.09))
        for name, side in (("L", -1), ("R", 1)):
            with m.node(name, (3.2 * side, 2.3, 0.7)):
                _pod(m, name)
                with m.node(f"daodan_{name}"):
                    m.box((1.2, 0.2, 1.7), MOUNT, 0.04, at=(0, 0.58, 0.35))
            stump(m, 0.35, at=(3.2 * side, 2.3, 0.7), rot=(90, 0, 0))
        for name, side in (("L2", -1), ("R2", 1)):
            with m.node(name, (1.2 * side, 1.0, 3.0)):
                _chin_gun(m, name)
                with m.node(f"qiang_{name[0]}"):
                    m.box((1.2, 0.3, 1.1), MOUNT, 0.04, at=(0, 0.7, 0.1))
        m.socket("cockpit", (0, 2.55, 1.6), (0, 0, 0))
        with m.node("ke", (0, 3.3, 1.6)):
            m.hull([(-0.9, 1.9, 0.9, 0.3), (0.2, 2.1, 1.0, 0.3), (0.9, 1.5, 0.6, 0.2)], [CHARCOAL, OLIVE, OLIVE], 0.3, axis="z")
            m.box((1.3, 0.3, 0.08), glow(RED), at=(0, 0.3, 0.92))
        with m.node("scorched", active=False):
            scorch(m, (0, 2.6, 0.5), 1.0)
    m.socket("birth")

    def flight(name, length, loop, moves, turns):
        spin_rotors(m, m.clip(name, length, loop).move("zhengti", moves).rotate("zhengti", turns), 4)

    flight("Hover", 3, True, {0: _REST, 1.5: (0, 0.08, 0), 3: _REST}, {0: (0, 0, 0.5), 1.5: (0, 0, -0.5), 3: (0, 0, 0.5)})
    flight("Approach", 2, True, {0: (0, 14, 6), 1: (0, 13.6, 6), 2: (0, 14, 6)}, {0: (-8, 0, 0), 2: (-8, 0, 0)})
    flight("Land", 1.5, False, {0: (0, 14, 6), 1.5: _REST}, {0: (-8, 0, 0), 1.5: _REST})
    flight("Death", 2.5, False, {0: _REST, 0.5: (0, 0.6, 0), 2.5: (0, -0.6, -0.4)}, {0: _REST, 0.6: (-4, 6, 8), 2.5: (10, 16, 14)})
    m.clip("zhaohuan01", 1.0).rotate("ramp", {0: _REST, 1.0: (100, 0, 0)})
    m.clip("zhaohuan02", 1.0, True).rotate("ramp", {0: (100, 0, 0), 1.0: (100, 0, 0)})
    m.clip("zhaohuan03", 1.0).rotate("ramp", {0: (100, 0, 0), 1.0: _REST})
    m.clip("Shut", 1.0, True).rotate("ramp", {0: _REST, 1.0: _REST})
    for clip, start, end in (("IdletoAim", 40, 0), ("AimtoIdle", 0, 40)):
        raised = m.clip(clip, 0.5)
        for name in ("L", "R"):
            raised.rotate(f"pod_{name}", {0: (start, 0, 0), 0.5: (end, 0, 0)})
        for name in ("L2", "R2"):
            raised.rotate(f"gun_{name}", {0: (start, 0, 0), 0.5: (end, 0, 0)})
    rest = m.clip("Rest", 1, True)
    for node in ("pod_L", "pod_R", "gun_L2", "gun_R2"):
        rest.rotate(node, {0: (40, 0, 0), 1: (40, 0, 0)})


# The hovercraft: a hull on a black skirt, pushed by two fans at its stern, with a cabin whose door lets out soldiers
# onto the foredeck. Which mounts it has is its kind.

def _cushion(m, length, width):
    m.hull([(-length / 2, width, 0.9, 0.25), (-length / 4, width * 1.04, 1.0), (length / 3, width, 1.0),
            (length / 2, width * 0.55, 0.8, 0.3)], [_SKIRT, _SKIRT, RUBBER], 0.35, axis="z", at=(0, 0.45, 0))
    m.box((width * 0.86, 0.25, length * 0.88), _HOVER_SAND, 0.06, at=(0, 1.0, 0))
    for _ in m.mirrored():
        m.box((0.12, 0.3, length * 0.8), RED, at=(width * 0.44, 1.15, 0))


def _cabin(m, length, width):
    depth = length * 0.3
    m.box((width * 0.6, 1.7, depth), shade(_HOVER_SAND, 0.82), 0.08, at=(0, 1.95, -0.2))
    m.box((width * 0.62, 0.45, depth * 0.9), GLASS, at=(0, 2.5, -0.2))
    m.box((width * 0.66, 0.14, depth * 1.1), CHARCOAL, at=(0, 2.85, -0.2))
    emblem(m, 0.55, at=(0, 2.15, depth / 2 - 0.17))


def _stern_fans(m, length, width):
    for x in (-width * 0.25, width * 0.25):
        with m.at((x, 2.2, -length / 2 + 0.6)):
            m.ring(1.05, 0.14, 0.5, CHARCOAL, 12, rot=(90, 0, 0))
            m.box((0.08, 2.0, 0.08), STEEL)
            m.box((0.8, 1.6, 0.06), RED, at=(0, 0, -0.45))
        rotor(m, (x, 2.2, -length / 2 + 0.6), 0.85, CHARCOAL, STEEL)


def _gun_mount(m, name, at):
    with m.node(f"mount_{name}", at):
        with m.node(name):
            m.box((1.0, 0.7, 1.0), MOUNT, 0.08)
            with m.node(f"guns_{name}", (0, 0.2, 0.3)):
                rotary_gun(m, f"barrels_{name}")
            m.socket("fp", (0, 0.2, 2.2))


def _grenade_mount(m, at):
    with m.node("mount_l_01", at):
        with m.node("l_01"):
            m.cylinder(0.6, 0.5, MOUNT, 8, at=(0, 0.25, 0))
            with m.node("tube_l_01", (0, 0.6, 0)):
                m.cylinder(0.22, 1.3, CHARCOAL, 8, axis="z", at=(0, 0, 0.4))
                m.ring(0.25, 0.08, 0.12, MOUNT, 8, at=(0, 0, 1.0), rot=(90, 0, 0))
            m.socket("fp", (0, 0.6, 1.2))


def _robot_mount(m, at):
    with m.node("mount_r_01", at):
        with m.node("r_01"):
            m.box((1.2, 0.9, 1.1), MOUNT, 0.08, at=(0, 0.45, 0))
            with m.node("hatch_r_01", (0, 0.95, 0)):
                m.box((1.0, 0.12, 0.9), CHARCOAL, 0.03)
                m.sphere(0.1, glow(RED), 5, 3, at=(0, 0.1, 0))
            m.socket("fp", (0, 1.1, 0.4))


def _hovercraft(m, length, width, guns, left, right, seats):
    with m.node("chuanti"):
        _cushion(m, length, width)
        _stern_fans(m, length, width)
    with m.node("zhengti"):
        _cabin(m, length, width)
        with m.node("door", (0, 1.8, length * 0.15 - 0.18)):
            m.box((1.1, 1.3, 0.1), RED, 0.03)
            m.box((0.7, 0.1, 0.12), LAMP, at=(0, 0.4, 0))
    hazard_stripes(m, width * 0.5, 0.14, at=(0, 1.14, length * 0.4))
    # The crew step out abreast, and are let go as soon as the one in the middle reaches the gathering point.
    m.socket("simpleRunPos", (0, 1.15, length * 0.12 + 1.6))
    _seats(m, [(x * width * 0.2, 1.15, length * 0.12) for x in (0, -1, 1)][:seats])
    if guns:
        for name, side in (("l_02", -1), ("r_02", 1)):
            _gun_mount(m, name, (width * 0.3 * side, 2.9, -0.4))
            stump(m, 0.3, at=(width * 0.3 * side, 3.0, -0.4), rot=(90, 0, 0))
    if left:
        _grenade_mount(m, (-width * 0.36, 1.15, length * 0.22))
    if right:
        _robot_mount(m, (width * 0.36, 1.15, length * 0.22))
    m.socket("smoke", (0, 0.4, -length / 2))
    m.socket("birth")

    def ride(name, length_, loop, moves, turns):
        clip = m.clip(name, length_, loop).move("chuanti", moves).rotate("chuanti", turns)
        clip.move("zhengti", moves).rotate("zhengti", turns)
        return spin_rotors(m, clip, 5)

    ride("Float", 2, True, {0: _REST, 1: (0, 0.1, 0), 2: _REST}, {0: (-0.6, 0, 1), 1: (0.6, 0, -1), 2: (-0.6, 0, 1)})
    ride("Approach", 2, True, {0: (0, 0, 20)}, {0: (-3, 0, 0), 2: (-3, 0, 0)})
    ride("Death", 2.5, False, {0: _REST, 0.4: (0, 0.3, 0), 2.5: (0, -2.4, -0.6)}, {0: _REST, 0.5: (-6, 6, 9), 2.5: (12, 14, 18)})
    for clip_name, held in (("zhaohuan01", False), ("zhaohuan02", True), ("zhaohuan03", False)):
        ride(clip_name, 1.0, held, {0: _REST, 0.5: (0, 0.05, 0), 1.0: _REST}, {0: _REST, 1.0: _REST})
    m.clip("DoorOpen", 0.5).move("door", {0: _REST, 0.5: (0.9, 0, 0)})
    m.clip("DoorClose", 0.5).move("door", {0: (0.9, 0, 0), 0.5: _REST})
    m.clip("DoorShut", 1, True).move("door", {0: _REST, 1: _REST})
    raise_clip, lower_clip, rest = m.clip("IdletoAim", 0.4), m.clip("AimtoIdle", 0.4), m.clip("Rest", 1, True)
    fire = m.clip("Firing", 0.2)
    for node in [f"guns_{n}" for n in ("l_02", "r_02") if guns] + (["tube_l_01"] if left else []):
        raise_clip.rotate(node, {0: (-35, 0, 0), 0.4: _REST})
        lower_clip.rotate(node, {0: _REST, 0.4: (-35, 0, 0)})
        rest.rotate(node, {0: (-35, 0, 0), 1: (-35, 0, 0)})
        fire.rotate(node, {0: _REST, 0.08: (-6, 0, 0), 0.2: _REST})
    if right:
        raise_clip.rotate("hatch_r_01", {0: _REST, 0.4: (-100, 0, 0)})
        lower_clip.rotate("hatch_r_01", {0: (-100, 0, 0), 0.4: _REST})
        rest.rotate("hatch_r_01", {0: _REST, 1: _REST})
        fire.rotate("hatch_r_01", {0: (-100, 0, 0), 0.2: (-100, 0, 0)})


def _register(name, length, width, guns, left, right, seats):
    @model(f"Models/Enemies/{name}")
    def draw(m):
        _hovercraft(m, length, width, guns, left, right, seats)
    draw.__name__ = name
    return draw


HOVERCRAFTS = {
    "hovercraft_l": _register("hovercraft_l", 10, 5.6, True, True, False, 3),
    "hovercraft_r": _register("hovercraft_r", 10, 5.6, True, False, True, 3),
    "hovercraft_lr": _register("hovercraft_lr", 11, 6.2, True, True, True, 3),
    "skiff_l": _register("skiff_l", 6, 3.4, False, True, False, 2),
    "skiff_r": _register("skiff_r", 6, 3.4, False, False, True, 2),
}
