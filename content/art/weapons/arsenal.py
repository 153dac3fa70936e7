"""The weapon models: a gun's shape and finish, the sockets that the game looks for, and the first-person arms."""

from art.figures import rig
from art.figures.soldier import RECRUIT
from kit import glow, linear, model, shade
from kit.palette import BLUE, GOLD, OLIVE, ORANGE, PURPLE, RUBBER, SAND, TEAL, WHITE, WOOD, YELLOW

from . import guns
from .parts import BORE, Finish

_GILDED = Finish(GOLD, body="#d08f1c", dark="#4a3626", steel="#fff0b8")
_HOSTILE = Finish("#8a8f9c", body="#4a4e5c", dark=RUBBER, lamp=glow(YELLOW))

WEAPONS = {
    "rifle_a": (guns.carbine, Finish(ORANGE)),
    "rifle_b": (guns.bullpup, Finish("#e4eaf2")),
    "smg_a": (guns.machine_pistol, Finish(BLUE)),
    "smg_b": (guns.silenced_smg, Finish("#8fd63c")),
    "mg_a": (guns.belt_gun, Finish(OLIVE)),
    "mg_b": (guns.rotary_gun, Finish(YELLOW)),
    "shotgun_a": (guns.pump_shotgun, Finish(WOOD)),
    "shotgun_b": (guns.drum_shotgun, Finish("#f0603a")),
    "sniper_a": (guns.hunting_rifle, Finish(SAND)),
    "sniper_b": (guns.rail_rifle, Finish(PURPLE)),
    "launcher_a": (guns.revolving_launcher, Finish(TEAL)),
    "launcher_b": (guns.rocket_tube, Finish("#7d9a45", steel=WHITE)),
    "rifle_a_gold": (guns.carbine, _GILDED),
    "shotgun_a_gold": (guns.pump_shotgun, _GILDED),
}
_ENEMY_WEAPONS = {"rifle": guns.carbine, "smg": guns.machine_pistol, "sniper": guns.hunting_rifle,
                  "gatling": guns.rotary_gun, "rocket": guns.rocket_tube}
_LEFT_WRIST = rig.wrist(rig.FORE_GRIP, rig.FORE_GRIP_TURN)
# An enemy's gun stands about half as high on the screen as the figure that holds it, and is drawn square-edged while
# its bevels would be well under a pixel wide.
_ENEMY_COARSER = ((2, 60),)


def _sockets(m, reach, height=BORE):
    with m.node("effect"):
        m.socket("kaihuo", (0, height, reach))
        m.socket("paodanchuang", (0.04, height, min(reach, 0.12)))
    m.socket("firePos", (0, height, reach))


def _gloved_hand(m, u):
    """A right hand closed round a grip, near enough to the eye to need fingers."""
    m.box((0.034, 0.095, 0.09), u.gear, 0.012, at=(0.034, -0.045, 0))
    m.box((0.016, 0.058, 0.066), u.plate, 0.006, at=(0.053, -0.045, 0))
    m.box((0.066, 0.04, 0.08), u.gear, 0.012, at=(0.008, -0.012, 0))
    for z in (-0.034, -0.011, 0.012, 0.035):
        m.beam((0.04, -0.085, z), (0.012, -0.122, z), 0.021, shade(u.gear, 1.08), 0.004)
        m.beam((0.02, -0.118, z), (-0.03, -0.108, z), 0.02, shade(u.gear, 1.14), 0.004)
    m.beam((-0.02, -0.02, 0.03), (-0.042, -0.07, 0.052), 0.027, u.gear, 0.006)
    m.beam((-0.042, -0.066, 0.05), (-0.04, -0.108, 0.062), 0.023, shade(u.gear, 1.14), 0.005)


def _arm(m, side, fist, hand, elbow):
    wrist = rig.wrist(fist, hand)
    with m.at(wrist, hand, (side, 1, 1)):
        _gloved_hand(m, RECRUIT)
    u = RECRUIT
    with m.at(wrist, linear.look(linear.sub(elbow, wrist))):
        m.lathe([(-0.015, 0.031), (0.035, 0.035), (0.036, 0.042), (0.05, 0.043), (0.16, 0.05), (0.161, 0.045), (0.75, 0.075)],
                [u.gear, u.trim, u.trim, u.plate, u.gear, u.suit], axis="z")
        m.box((0.018, 0.012, 0.05), u.lamp, at=(0, 0.039, 0.105), rot=(-3.5, 0, 0))


def _arms(m):
    _arm(m, 1, linear.ZERO, linear.undo(rig.WEAPON_IN_HAND), (0.14, -0.2, -0.36))
    with m.node("support"):
        _arm(m, -1, linear.add(rig.FORE_GRIP, (0, 0.02, 0)), rig.FORE_GRIP_TURN, (-0.3, -0.33, 0.08))


def weapon(m, shape, finish, arms=True):
    with m.node("gun") as gun:
        if arms:
            with m.node("arms", active=False):
                _arms(m)
        reach = shape(m, finish)
        # The game shows and hides the second child as a launcher's round.
        gun.children.sort(key=lambda child: {"arms": 0, "round": 1}.get(child.name, 2))
    _sockets(m, reach)
    m.socket("ikr", _LEFT_WRIST, rig.FORE_GRIP_TURN)


@model("Models/Weapons/muzzle")
def muzzle(m):
    _sockets(m, 0, 0)


for _key, (_shape, _finish) in WEAPONS.items():
    model(f"Models/Weapons/{_key}", _shape, _finish)(weapon)


def enemy_weapon(m, shape):
    m.coarser = _ENEMY_COARSER
    weapon(m, shape, _HOSTILE, arms=False)


for _key, _shape in _ENEMY_WEAPONS.items():
    model(f"Models/Weapons/enemy_{_key}", _shape)(enemy_weapon)
