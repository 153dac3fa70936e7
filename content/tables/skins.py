"""Skins, their fragments, and the suit that four of them make."""

import bonuses
import equipment_looks as looks
import qualities

MAIN_WEAPON_SKIN, SUB_WEAPON_SKIN, BODY_SKIN, FACE = 20, 21, 22, 23
FRAGMENT_ITEM_TYPE = 11
FRAGMENT_GOLD = 200

# (slot, quality, number, name, fragments, bonus line). A weapon skin dresses the weapon family of its number.
SKINS = [
    (MAIN_WEAPON_SKIN, 3, 1, "rifle_a_gold", 30, "skin attack"),
    (SUB_WEAPON_SKIN, 3, 1, "shotgun_a_gold", 30, "skin attack"),
    (BODY_SKIN, 3, 1, "outfit_a", 40, "skin health"),
    (BODY_SKIN, 4, 2, "outfit_b", 60, "skin defence"),
    (FACE, 2, 1, "face_a", 20, "skin crit"),
]

SUITS = [{
    "id": 1,
    "name": "Dune Raider",  # shown as it stands, in every language
    "warmer": [20000301],
    "shield": [21000301],
    "clothes": [22000301],
    "face": [23000201],
    "count": [2, 4],
    "transformationIds": bonuses.line_ids(["skin health", "skin attack"]),
}]


def look(slot, name):
    if slot == BODY_SKIN:
        return {"icon": looks.icon(name)}
    return looks.face(name) if slot == FACE else looks.carried(name)


def tables():
    skins, fragments, outfits = [], [], []
    for slot, quality, number, name, count, line in SKINS:
        skin_id = qualities.equip_id(slot, quality, number)
        skins.append({"id": skin_id, "nameKey": f"Equip_{name}", "type": slot, "subType": number, "fragmentCount": count,
                      "transformationIds": bonuses.line_ids([line]), **look(slot, name)})
        fragments.append({"id": 50000000 + slot * 10000 + quality * 100 + number, "nameKey": f"Equip_{name}",
                          "type": FRAGMENT_ITEM_TYPE, "icon": looks.icon(name), "goldValue": FRAGMENT_GOLD,
                          **looks.pickup("crate")})
        if slot == BODY_SKIN:
            outfits.append({"id": skin_id, **looks.outfit_parts(name)})
    return {"CfgEquipment": skins, "CfgItemBase": fragments, "Cfgpretended": outfits, "CfgSuit": SUITS}
