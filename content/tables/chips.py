"""Chips: one family for each of the five slots. They compose two steps at a time, so only base qualities exist."""

import bonuses
import equipment_looks as looks
import qualities

# Slot: (property, way, amount for each quality).
CHIPS = {
    30: (bonuses.WEAPON_ATTACK, bonuses.FRACTION, 0.04),
    31: (bonuses.HP, bonuses.FRACTION, 0.08),
    32: (bonuses.WEAPON_CRIT_RATE, bonuses.FLAT, 0.02),
    33: (bonuses.DRONE_ATTACK, bonuses.FRACTION, 0.1),
    34: (bonuses.WEAPON_CRIT_DAMAGE, bonuses.FLAT, 0.1),
}


def tables():
    chips, lines = [], []
    for slot, (prop, way, amount) in CHIPS.items():
        for quality in qualities.BASE_QUALITIES:
            line_id = slot * 10 + quality
            lines.append(bonuses.line_row(line_id, prop, way, amount * (quality + 1)))
            chips.append({
                "id": qualities.equip_id(slot, quality, 1),
                "nameKey": f"Equip_chip{slot}",
                "type": slot,
                "subType": 1,
                "icon": f"icon/chip{slot}",
                "model": looks.pickup("crate")["itemModel"],
                "transformationIds": [line_id],
                **looks.drop(quality),
            })
    return {"CfgEquipment": chips, "CfgEquipmentTransformation": lines}
