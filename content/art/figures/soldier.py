"""The soldier, and the parts that his equipment and outfits put in place of his own."""

import functools

from kit import linear, model
from kit.palette import BLUE, GOLD, KHAKI, LEATHER, NAVY, OLIVE, ORANGE, SAND, TEAL, WHITE

from . import anatomy, gear, motion, rig
from .anatomy import Uniform

RECRUIT = Uniform(suit=NAVY, plate=BLUE, trim="#bfe4ff")
SCOUT = Uniform(suit="#2f5580", plate="#3db4f2", trim=WHITE)
RANGER = Uniform(suit="#3c5566", plate=OLIVE, trim=KHAKI)
HEAVY = Uniform(suit="#2e3654", plate="#3f62d8", trim=GOLD, bulk=1.08)
DESERT = Uniform(suit="#a8834f", plate=SAND, trim=TEAL, gear=LEATHER)
ARCTIC = Uniform(suit="#9db6d2", plate="#eef4fb", trim=ORANGE, gear="#4c6285", bulk=1.06)


def _together(*pieces):
    def add_all(m, u):
        for piece in pieces:
            piece(m, u)

    return add_all


_field_kit = _together(anatomy.trunk, gear.breastplate, gear.pouches, gear.pauldrons, gear.backpack, gear.aerial)
_greaves = functools.partial(anatomy.boots, greaves=True)
_LIGHT = {"helmet": gear.scout_helmet, "armor": gear.scout_vest, "body": anatomy.trunk, "hand": anatomy.hands,
          "leg": anatomy.legs, "foot": anatomy.boots}
_MEDIUM = {**_LIGHT, "helmet": gear.ranger_helmet, "armor": gear.ranger_vest,
           "leg": _together(anatomy.legs, gear.holsters), "foot": _greaves}
_HEAVY = {**_MEDIUM, "helmet": gear.heavy_helmet, "armor": gear.heavy_cuirass,
          "leg": _together(anatomy.legs, gear.tassets)}

EQUIPMENT = {"a": (SCOUT, _LIGHT), "b": (RANGER, _MEDIUM), "c": (HEAVY, _HEAVY)}
OUTFITS = {"a": (DESERT, _MEDIUM), "b": (ARCTIC, _HEAVY)}
_EQUIPMENT_NAMES = {"helmet": "helmet_{}", "armor": "armor_{}", "body": "armor_{}_body", "hand": "armor_{}_hand",
                    "leg": "legs_{}_leg", "foot": "legs_{}_foot"}


@model("Models/Figures/soldier")
def soldier(m):
    rig.skeleton(m)
    meshes = {"role_b_01_head": anatomy.head, "role_b_toushi_00": gear.combat_helmet, "role_b_01_body": _field_kit,
              "role_b_01_hand": anatomy.hands, "role_b_01_leg": _MEDIUM["leg"], "role_b_01_foot": anatomy.boots}
    for name, piece in meshes.items():
        with m.skin(name, rig.ROOT):
            piece(m, RECRUIT)
    with m.skin("role_b_peishi_01", rig.ROOT, active=False):
        gear.breastplate(m, RECRUIT)
    m.pose(rig.solve(motion.STAND))


def part(m, uniform, *pieces):
    """The skeleton and one mesh. As loot, a part is lowered by as much as "u" is above "d"."""
    rig.skeleton(m)
    with m.skin("part", rig.ROOT):
        _together(*pieces)(m, uniform)
    m.socket("u", linear.lerp(*m.bounds(), 0.5))
    m.socket("d", (0, 0.2, 0))


for _letter, (_uniform, _pieces) in EQUIPMENT.items():
    for _slot, _name in _EQUIPMENT_NAMES.items():
        model("Models/Parts/" + _name.format(_letter), _uniform, _pieces[_slot])(part)
    model(f"Models/Parts/legs_{_letter}", _uniform, _pieces["leg"], _pieces["foot"])(part)
for _letter, (_uniform, _pieces) in OUTFITS.items():
    for _slot, _piece in _pieces.items():
        model(f"Models/Parts/outfit_{_letter}_{_slot}", _uniform, _piece)(part)
