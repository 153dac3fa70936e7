"""The icons of equipment and of the soldier, drawn from their models."""

from kit import build, glow, icon, picture

from art.weapons.arsenal import WEAPONS
from art.weapons.drones import DRONES

from . import anatomy, gear, rig
from .soldier import EQUIPMENT, OUTFITS, RECRUIT, part

ICON_SIZE = (256, 256)  # The reward cards show them this large.
_OUTLINE = 5
_FACING = (10, 205, 0)
_AT_EASE = rig.Stance(left_foot=(-0.2, rig.ANKLE, 0.05), right_foot=(0.2, rig.ANKLE, -0.05), gun=(0.42, -0.6, 0.1),
                      aim=(70, 0, 0)).reach((-0.42, -0.6, 0.1), (70, 0, -55))


def _of_model(address, size, rot):
    return icon(build(address), size, rot, _OUTLINE if size == ICON_SIZE else 3)


def _worn(uniform, *pieces):
    figure = build(part, uniform, *pieces)
    figure.pose(rig.solve(_AT_EASE))
    return icon(figure, ICON_SIZE, _FACING, _OUTLINE)


for _key in WEAPONS:
    picture(f"Icons/Equip/{_key}", f"Models/Weapons/{_key}", ICON_SIZE, (14, 62, 33))(_of_model)
    picture(f"Icons/Weapons/{_key}", f"Models/Weapons/{_key}", (256, 128), (8, 74, 3))(_of_model)
for _key in DRONES:
    picture(f"Icons/Equip/{_key}", f"Models/Weapons/{_key}", ICON_SIZE, (32, 208, -8))(_of_model)
for _letter, (_uniform, _pieces) in EQUIPMENT.items():
    picture(f"Icons/Equip/helmet_{_letter}", _uniform, anatomy.head, _pieces["helmet"])(_worn)
    picture(f"Icons/Equip/armor_{_letter}", _uniform, _pieces["armor"], anatomy.torso)(_worn)
    picture(f"Icons/Equip/legs_{_letter}", _uniform, _pieces["leg"], _pieces["foot"])(_worn)
for _letter, (_uniform, _pieces) in OUTFITS.items():
    picture(f"Icons/Equip/outfit_{_letter}", _uniform, anatomy.head, anatomy.torso, _pieces["helmet"],
            _pieces["armor"])(_worn)
picture("Icons/Equip/face_a", RECRUIT.but(lamp=glow("#7ff33c")), anatomy.head, gear.cap)(_worn)
picture("Icons/soldier", RECRUIT, anatomy.head, gear.combat_helmet)(_worn)
picture("Icons/grenade", "Models/Weapons/grenade", (128, 128), (12, 15, -14))(_of_model)
