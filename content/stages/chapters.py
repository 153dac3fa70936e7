"""The chapters, in the order of their table."""

from art.places.citadel import CITADEL
from art.places.clinic import CLINIC
from art.places.coast import COAST
from art.places.delta import DELTA
from art.places.dam import DAM
from art.places.desert_town import DESERT_TOWN
from art.places.harbour import HARBOUR
from art.places.quarantine import QUARANTINE
from art.places.highway import HIGHWAY
from art.places.refinery import REFINERY
from art.places.training_range import TRAINING_RANGE
from tables.enemies import *
from tables.qualities import ACCESSORY, ARMOUR, GREEN, HELMET, WHITE, WHITE_PLUS
from tables.qualities import DRONE as DRONE_SLOT

from .stage import FESTIVAL, LEFT, RIGHT, ZOMBIE_STEPS, Chapter, FixedLoot, Loot, Poster, Speaker, Stage, Talk, Unlocks

COMMANDER = Speaker("PlotCommander", "commander", LEFT)
WARLORD = Speaker("PlotWarlord", "warlord", LEFT)
SOLDIER = Speaker("PlotSoldier", "soldier", RIGHT)

# The tutorial counts on skill picks after the second and the fourth stage, and on a timed third.
TRAINING = Chapter(
    1999, TRAINING_RANGE, health=(1.2, 1.6), attack=(0.5, 0.5), power=(90, 90), cover_hp=3000, music="Battle", next_chapter=1001,
    main_line=False, loot=FixedLoot(60, 24, {WHITE: 20}), starters=[DRONE_SLOT, ARMOUR, ACCESSORY],
    talk=Talk("PlotTraining", [COMMANDER, SOLDIER, COMMANDER]),
    poster=Poster("firing_range", "noon", 1, ((0, 1.3, 2), (0, 4, 24), 46), [
        ("standing trainee", 0.9, 7, 180), ("tyres", -1.6, 6, 180)]),
    stages=[
        Stage([{TRAINEE: 10}], "tyres -2.9 7, lockers 2.3 10 -8, cone -1 13, crates 4 13 15", "firing_range", skills=0),
        Stage([{TRAINEE: 10}], "sandbags -2.2 9 6, drums 2.8 7.5, cone 1.2 13, crates -4 13 20", "camp"),
        Stage([{TRAINEE: 5}, {TRAINEE: 7}], "barrier 2 9 -6, tyres -2.6 6.5, lockers -2.2 12, cone 3 5.5", "airfield", skills=0),
        Stage([{TRAINEE: 11}], "sandbags 2.2 11 -8, crate -2.9 8 25, drum 2.7 6", "lake", fierceness=0.85),
        Stage([{INSTRUCTOR: 1, TRAINEE: 11}], "tyres 3 6.5, tyres -3 8, crates 4.1 13 10, cone -2 4.5", "parade_ground", "evening", skills=0,
              escort={TRAINEE: 1}, strength=1.5, fierceness=4.5),
    ])

DUST_MARKET = Chapter(
    1001, DESERT_TOWN, health=(1.1, 2.6), attack=(0.5, 0.7), power=(200, 250), cover_hp=3000, music="Battle", next_chapter=1002,
    loot=Loot(90, 26, 1 / 2, [WHITE], [WHITE_PLUS], {WHITE: 14, GREEN: 3}), starters=[HELMET], unlocks=Unlocks(talents=3),
    talk=Talk("PlotMarket", [COMMANDER, WARLORD, SOLDIER]),
    poster=Poster("street", "noon", 3, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("Enemies/mech_gatling", -0.9, 13.5, 166), ("aiming rifleman", 1.35, 7.6, 212),
        ("standing sniper", -2.5, 9.4, 160), ("sandbags", 1.3, 6.7, 12), ("jars", -1.7, 6.2, 0),
        ("crates", 3.6, 10.5, 14)]),
    stages=[
        Stage([{RIFLEMAN: 10}], "sandbags -2.1 9.5 8, drum -2.6 6, crates 4.6 10 12, crate 2.6 6.2 30, lorry 1.6 22.5 -80", "street", "morning"),
        Stage([{RIFLEMAN: 6, RUNNER: 5}], "cart 2.1 9 -10, jars -2.5 6, wall -2.4 12 5, crates -4.6 9 -10", "oasis", "morning"),
        Stage([{RIFLEMAN: 7, RUNNER: 2, SNIPER: 2}], "sandbags -2 10 5, sandbags 2.1 11.5 -6, drums 2.7 6.5 20, jars -3.3 7.5", "bazaar"),
        Stage([{RIFLEMAN: 4, RUNNER: 3}, {RIFLEMAN: 4, DRONE: 4}], "wall 2.2 8 -8, tyres -2.6 6.5, crate -2.6 12 20", "square"),
        Stage([{SHIELD: 2, RIFLEMAN: 8, RUNNER: 3}], "cart -2.3 11 12, jars 2.6 6.2, drum 3.1 10, crates -4.6 8 8, lorry -2 24 75", "alley"),
        Stage([{RIFLEMAN: 10, GRENADIER: 2, DRONE: 4}], "barrier -2.1 10.5 6, wall 2.2 11.5 -5, crate 2.5 6.5 -20, drum -2.8 6.5", "outskirts"),
        Stage([{GATLING: 1, RIFLEMAN: 10, SNIPER: 1, RUNNER: 4}], "sandbags 2.3 11.5 -8, drums -2.7 7 -15, crates 4.6 8.5 -12", "railway", "evening",
              fierceness=0.8),
        Stage([{MECH_GATLING: 1}], "drum -3 5.5, jars 3.1 6, crates -4.2 14.5 10", "gate", "evening", skills=0, escort={RIFLEMAN: 2}, strength=1.15,
              fierceness=1.25),
    ])

RED_HIGHWAY = Chapter(
    1002, HIGHWAY, health=(1.8, 3.4), attack=(0.8, 1.5), power=(380, 480), cover_hp=2400, music="Highway", next_chapter=1003,
    loot=Loot(180, 48, 1, [WHITE, WHITE_PLUS], [GREEN], {WHITE: 12, GREEN: 9}), unlocks=Unlocks(talents=3),
    talk=Talk("PlotConvoy", [COMMANDER, WARLORD, COMMANDER, SOLDIER]),
    poster=Poster("junction", "evening", 5, ((0, 1.2, 1.6), (0, 5.2, 24), 50), [
        ("Enemies/jeep", -1.3, 8.6, 158), ("aiming rifleman", -1.5, 9.2, 150, {"y": 0.75}), ("Enemies/truck", 2.7, 15, 192),
        ("Enemies/plane", 0.6, 13, 200, {"y": 5.9, "roll": 14, "scale": 0.75}), ("cone", 1.5, 6, 180)]),
    stages=[
        Stage([{RIFLEMAN: 7, DODGER: 4}], "barrier -2.2 9 8, cone 2.3 5.5, cone 2.9 7, tyres 2.6 11, car 1.8 22 -65", "junction"),
        Stage([{JEEP: 5, RIFLEMAN: 10}], setting="canyon", on_road=True),
        Stage([{RIFLEMAN: 9, ROCKETEER: 2, SHIELD: 1}], "barrier 2.2 10 -8, drums -2.7 6.5, lockers -2.3 12", "tunnel"),
        Stage([{TRUCK: 2, JEEP: 3, RIFLEMAN: 11, ROCKETEER: 1}], setting="plains", on_road=True),
        Stage([{RUNNER: 3, DODGE_DRONE: 2}, {SNIPER: 1, DODGER: 3}, {GRENADIER: 1, RIFLEMAN: 3}],
              "barrier -2.1 11 5, sandbags 2.2 10 -6, cone -2.4 5.5, drum 2.9 6.5", "station"),
        Stage([{SUV: 2, RIFLEMAN: 4}, {TRUCK: 1, SUV: 1, RIFLEMAN: 4, ROCKETEER: 1}], setting="lake", on_road=True),
        Stage([{SNIPER_DRONE: 2, RIFLEMAN: 8, SHIELD: 1, DODGER: 2}], "barrier -2.2 10 6, lockers 2.2 11.5, tyres 2.7 6, car -2 23 120", "bridge",
              fierceness=0.54),
        Stage([{ARMORED: 2, JEEP: 2, SUV: 2, RIFLEMAN: 10, ROCKETEER: 2}], setting="freight", on_road=True, light="evening", strength=1.15, fierceness=0.9),
        Stage([{GATLING: 1, DODGER: 3, RIFLEMAN: 3}, {GATLING: 1, GRENADIER: 1, DODGE_DRONE: 3, DODGER: 1}],
              "sandbags -2.3 11.5 6, drums 2.7 7 15, cone -2.5 6, lorry 2 23 -100", "toll", "evening", fierceness=0.75, strength=1.2),
        Stage([{PLANE: 1}], setting="arches", on_road=True, light="evening", skills=0, escort={DRONE: 1}, strength=1.3, fierceness=3.6),
    ])

HARBOUR_FRONT = Chapter(
    1003, HARBOUR, health=(3.3, 5.75), attack=(0.8, 1.34), power=(1500, 1650), cover_hp=2400, music="Harbour", next_chapter=1004,
    loot=Loot(290, 74, 1, [WHITE_PLUS, GREEN], [GREEN], {WHITE: 8, GREEN: 12}),
    talk=Talk("PlotHarbour", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("quay", "morning", 4, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("standing robot_thrower muzzle", -1.2, 10.5, 160), ("Enemies/bomb_robot", 0.9, 8, 200, {"y": 2.4}),
        ("aiming rifleman", 2.2, 12, 200), ("sandbags", -2, 10.5, 6), ("drums", 2.6, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 8, RUNNER: 3}], "crates -4.6 9 10, sandbags -2 10.5 6, drums 2.6 6.5, barrier 2.2 11 -6, tyres -2.8 6", "quay",
              "morning"),
        Stage([{GUNBOAT: 4, RIFLEMAN: 8}], setting="moorings", on_road=True, light="morning", strength=1.15, fierceness=0.9),
        Stage([{RIFLEMAN: 8, ROBOT_THROWER: 1}], "sandbags -2.2 10 6, lockers 2.3 11.5, crate 2.5 6.5 20, cone -1.4 5.5",
              "container_yard", "morning", strength=1.35, fierceness=0.85),
        Stage([{RIFLEMAN: 6, DODGER: 1, ROBOT_THROWER: 1}], "wall 2.1 9.5 -4, lockers -2.6 11.5 -12, drum -2.7 6.4, tyres 2.7 6",
              "pier", strength=1.4, fierceness=0.55),
        Stage([{PATROL_BOAT: 2, GUNBOAT: 3, RIFLEMAN: 11, ROCKETEER: 1}], setting="freighters", on_road=True, fierceness=0.75),
        Stage([{RUNNER: 4, DRONE: 2}, {ROBOT_THROWER: 1, RIFLEMAN: 5, SNIPER: 1}],
              "barrier -2.2 10.5 4, sandbags 2.3 9 -8, jars 2.8 6.2, crates -4.6 13 10", "fish_market", fierceness=0.58, strength=1.15),
        Stage([{ROBOT_THROWER: 2, SNIPER: 1, RIFLEMAN: 7}], "sandbags -2.3 11 -6, sandbags 2.2 10 8, barrier 0.3 12.6, drums -2.8 6.5 15, cone 2 5.5",
              "breakwater", "evening", strength=1.15, fierceness=0.36),
        Stage([{GUNBOAT: 3, RIFLEMAN: 6}, {PATROL_BOAT: 2, RIFLEMAN: 5, ROCKETEER: 1}], setting="sea", on_road=True, fierceness=0.65),
        Stage([{GATLING: 1, ROBOT_THROWER: 1, RIFLEMAN: 9}], "lockers -2.2 10 4, wall 2.3 11.5, crate -2.6 6.5 -15, tyres 2.8 7",
              "quay", fierceness=0.66, strength=1.35),
        Stage([{ROBOT_THROWER: 1, RUNNER: 4}, {SHIELD: 1, ROBOT_THROWER: 1, GRENADIER: 1}],
              "barrier 2.1 9.5 -6, sandbags -2.2 11.5 5, lockers 0.2 12.8, drum 2.7 6.2, crates 4.6 12 -10", "container_yard", "evening", strength=1.15),
        Stage([{PATROL_BOAT: 2, GUNBOAT: 4, RIFLEMAN: 13, ROCKETEER: 1}], setting="moorings", on_road=True, light="evening", fierceness=0.75, strength=1.4),
        Stage([{BOAT_BOSS: 1}], setting="sea", on_road=True, light="evening", skills=0, escort={PATROL_BOAT: 1, DRONE: 1},
              strength=2.4, fierceness=4.2),
    ])

# The doctors come in one at a time and then together.
HILL_CLINIC = Chapter(
    1004, CLINIC, health=(4.7, 7.95), attack=(1.17, 1.9), power=(3550, 3850), cover_hp=2400, music="Clinic", next_chapter=1005,
    loot=Loot(340, 86, 1, [WHITE_PLUS, GREEN], [GREEN], {WHITE: 6, GREEN: 14}),
    talk=Talk("PlotClinic", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("courtyard", "morning", 6, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("standing medical_doctor muzzle", -1.3, 10.5, 160), ("standing mad_doctor muzzle", 1.2, 9, 205),
        ("aiming rifleman", 2.6, 12.5, 200), ("sandbags", -2, 10, 6), ("drums", 2.6, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 9, RUNNER: 4}], "sandbags -2.1 10 6, drums 2.6 6.5, barrier 2.2 11.5 -6, crates -4.6 12 10", "courtyard",
              "morning", fierceness=0.9),
        Stage([{RIFLEMAN: 9, MEDICAL_DOCTOR: 1}], "barrier -2.2 10.5 5, sandbags 2.2 11 -8, cone 1.4 5.5, tyres -2.7 6.5", "helipad",
              "morning", strength=1.5, fierceness=0.87),
        Stage([{RIFLEMAN: 9, SHIELD: 1, MEDICAL_DOCTOR: 1}], "lockers -2.3 11, sandbags 2.1 9.5 -6, drum 2.8 6.2, crate -2.6 6.5 20",
              "laboratory", fierceness=0.7),
        Stage([{RUNNER: 4, DRONE: 2}, {MEDICAL_DOCTOR: 1, RIFLEMAN: 6}], "sandbags 2.2 10.5 -6, barrier -2.1 9.5 8, jars -2.8 6.2",
              "courtyard", fierceness=0.85),
        Stage([{RIFLEMAN: 10, RUNNER: 2, MAD_DOCTOR: 1}], "wall 2.1 10 -4, sandbags -2.2 11.5 6, tyres 2.7 6, cone -1.3 5.5", "helipad",
              fierceness=0.62),
        Stage([{DODGER: 4, MAD_DOCTOR: 1, RIFLEMAN: 9}], "barrier 2.2 11 -5, lockers -2.2 10, drums -2.8 6.5 15, crates 4.6 12 -10",
              "laboratory", "morning", fierceness=0.45),
        Stage([{MEDICAL_DOCTOR: 1, MAD_DOCTOR: 1, RIFLEMAN: 11}], "sandbags -2.3 11 -6, sandbags 2.2 10 8, barrier 0.3 12.6, drum 2.7 6.2",
              "courtyard", fierceness=0.36, strength=1.65),
        Stage([{GATLING: 1, MEDICAL_DOCTOR: 1, RIFLEMAN: 12}], "lockers 2.2 10.5, wall -2.2 11.5 5, crate 2.6 6.5 -15, tyres -2.8 7",
              "helipad", fierceness=0.61),
        Stage([{SNIPER: 1, MAD_DOCTOR: 1, RUNNER: 6}, {MEDICAL_DOCTOR: 1, GRENADIER: 1, RIFLEMAN: 6}],
              "barrier -2.2 10.5 4, sandbags 2.3 9 -8, lockers 0.2 12.8, wall 2.4 12 -5, jars 2.8 6.2", "laboratory", fierceness=0.65, strength=1.2),
        Stage([{MAD_DOCTOR: 1, MEDICAL_DOCTOR: 1, RIFLEMAN: 8, DODGER: 3}],
              "sandbags 2.1 9.5 -6, barrier -2.2 11.5 5, lockers 0.2 12.8, drum -2.7 6.2, crates 4.6 12 -10", "courtyard", "morning", fierceness=0.63, strength=1.2),
        # The transport ship lands on the pad between the soldier and the wards, and lets its soldiers down its ramp.
        Stage([{TRANSPORT_SHIP: 1}], "drums -3 5.5, tyres 3.1 6", "helipad", skills=0, escort={DRONE: 3}, fierceness=3.6, strength=1.4),
    ])

# Skiffs land soldiers from the channels behind the banks; the hovercraft comes down the river.
RIVER_DELTA = Chapter(
    1006, DELTA, health=(7.6, 12.5), attack=(1.42, 2.38), power=(16150, 17600), cover_hp=2400, music="Delta", next_chapter=1007,
    loot=Loot(400, 98, 1, [WHITE_PLUS, GREEN], [GREEN], {WHITE: 5, GREEN: 15}),
    talk=Talk("PlotDelta", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("stilt_village", "noon", 3, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("Enemies/skiff_l", 2.6, 22.5, 190, {"y": -0.35}), ("aiming rifleman", -0.4, 12, 190), ("standing runner", -2.2, 9.5, 160),
        ("sandbags", -2, 10, 6), ("drums", 2.6, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 7, RUNNER: 3}], "sandbags -2.1 10 6, drums 2.6 6.5, barrier 2.2 11.5 -6, crates -4.6 12 10", "stilt_village",
              "noon"),
        Stage([{RIFLEMAN: 8, SKIFF_L: 1}], "barrier -2.2 10 6, sandbags 2.2 11 -8, tyres -2.8 6.2, cone 1.4 5.5", "reed_bank", "noon", strength=1.6,
              fierceness=0.86),
        Stage([{GUNBOAT: 5, RIFLEMAN: 10}], setting="village_reach", on_road=True, light="noon", strength=1.45, fierceness=0.61),
        Stage([{RIFLEMAN: 9, DODGER: 4, SKIFF_R: 1}], "lockers 2.3 11, sandbags -2.1 9.5 8, drum -2.8 6.2, crate 2.6 6.5 20",
              "ferry_landing", fierceness=0.35),
        Stage([{RUNNER: 4, SKIFF_L: 1}, {RIFLEMAN: 6, GRENADIER: 1}],
              "sandbags 2.2 10.5 -6, barrier -2.1 9.5 8, jars -2.8 6.2, wall 2.4 12.5 -5", "mangrove_creek", "noon", fierceness=0.475, strength=1.3),
        Stage([{PATROL_BOAT: 2, GUNBOAT: 3, RIFLEMAN: 11, ROCKETEER: 1}], setting="mangrove_reach", on_road=True, fierceness=0.67, strength=1.35),
        Stage([{SKIFF_L: 1, SKIFF_R: 1, RIFLEMAN: 10}], "sandbags -2.3 11 -6, sandbags 2.2 10 8, tyres 2.8 6.2, cone -1.3 5.5",
              "stilt_village", "dusk", strength=1.15, fierceness=0.43),
        Stage([{ROBOT_THROWER: 1, RIFLEMAN: 11, SNIPER: 1}], "wall 2.1 10 -4, sandbags -2.2 11.5 6, barrier 0.3 12.6, drums -2.8 6.5 15",
              "reed_bank", "dusk", fierceness=0.48, strength=1.45),
        Stage([{GUNBOAT: 5, PATROL_BOAT: 1, RIFLEMAN: 12, ROCKETEER: 1}], setting="open_reach", on_road=True, light="dusk", fierceness=0.62, strength=1.45),
        Stage([{GATLING: 1, SKIFF_R: 1, RIFLEMAN: 12}], "lockers -2.2 10 4, wall 2.3 11.5, crate -2.6 6.5 -15, tyres 2.8 7",
              "ferry_landing", "dusk", fierceness=0.46, strength=1.1),
        Stage([{SKIFF_L: 1, RUNNER: 6}, {SHIELD: 1, RIFLEMAN: 6, DRONE: 1}],
              "barrier 2.1 9.5 -6, sandbags -2.2 11.5 5, drum 2.7 6.2, crates 4.6 12 -10", "mangrove_creek", fierceness=0.78, strength=1.2),
        Stage([{HOVERCRAFT_L: 1}], setting="open_reach", on_road=True, light="dusk", skills=0, escort={DRONE: 2}, fierceness=5.2, strength=3),
    ])

# Everything the soldier has met comes at him once more, on the shore and out at sea.
OPEN_COAST = Chapter(
    1009, COAST, health=(12.7, 20.5), attack=(2.1, 3.5), power=(40450, 44050), cover_hp=2400, music="Coast", next_chapter=1010,
    loot=Loot(560, 136, 1, [GREEN], [GREEN], {WHITE: 3, GREEN: 17}),
    talk=Talk("PlotCoast", [COMMANDER, WARLORD, SOLDIER, COMMANDER]),
    poster=Poster("cliff_battery", "noon", 9, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("Enemies/skiff_r", 2.6, 22.5, 190, {"y": -0.35}), ("standing robot_thrower muzzle", -2.2, 10.5, 160),
        ("aiming rifleman", -0.2, 12.5, 190), ("Enemies/drone", -0.4, 13, 180, {"y": 2.2}), ("sandbags", -2, 10, 6),
        ("tyres", 2.6, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 6, RUNNER: 3, DRONE: 2}], "sandbags -2.1 10 6, drums 2.6 6.5, barrier 2.2 11.5 -6, crates -4.6 12 10", "beach",
              "noon", strength=1.1),
        Stage([{RIFLEMAN: 7, SHIELD: 1, SKIFF_R: 1}], "barrier -2.2 10.5 5, sandbags 2.2 11 -8, cone 1.4 5.5, tyres -2.7 6.5", "sea_wall",
              "noon", strength=1.2, fierceness=0.45),
        Stage([{GUNBOAT: 3, PATROL_BOAT: 1, RIFLEMAN: 9}], setting="stacks", on_road=True, light="noon", fierceness=0.34, strength=1.3),
        Stage([{MEDICAL_DOCTOR: 1, RIFLEMAN: 7, SKIFF_L: 1}], "lockers -2.3 11, sandbags 2.1 9.5 -6, drum 2.8 6.2, crate -2.6 6.5 20",
              "cliff_battery", fierceness=0.34, strength=1.6),
        Stage([{DODGER: 3, DODGE_DRONE: 1}, {SNIPER: 1, ROBOT_THROWER: 1, RIFLEMAN: 4}],
              "sandbags 2.2 10.5 -6, barrier -2.1 9.5 8, jars -2.8 6.2, wall -2.4 12.5 5", "radar_point", "noon", fierceness=0.3, strength=1.25),
        Stage([{PATROL_BOAT: 2, GUNBOAT: 3, RIFLEMAN: 11, ROCKETEER: 1}], setting="cliffs", on_road=True, fierceness=0.31, strength=1.4),
        Stage([{MAD_DOCTOR: 1, GATLING: 1, RIFLEMAN: 9}], "wall 2.1 10 -4, sandbags -2.2 11.5 6, tyres 2.7 6, cone -1.3 5.5", "beach",
              "storm", strength=1.55, fierceness=0.3),
        Stage([{SKIFF_L: 1, SKIFF_R: 1, RUNNER: 4, RIFLEMAN: 7, SHIELD: 1}], "barrier 2.2 11 -5, lockers -2.2 10, drums -2.8 6.5 15, crate 2.6 6.5 -15",
              "sea_wall", "storm", fierceness=0.2, strength=0.95),
        Stage([{PATROL_BOAT: 2, GUNBOAT: 4, RIFLEMAN: 14}], setting="swell", on_road=True, light="storm", fierceness=0.33, strength=1.3),
        Stage([{GRENADIER: 1, SNIPER_DRONE: 1, RIFLEMAN: 12, SKIFF_R: 1}],
              "sandbags -2.3 11 -6, sandbags 2.2 10 8, barrier 0.3 12.6, drum 2.7 6.2", "cliff_battery", "storm", fierceness=0.19),
        Stage([{ROBOT_THROWER: 1, RIFLEMAN: 11, RUNNER: 2}],
              "barrier -2.2 10.5 4, sandbags 2.3 9 -8, lockers 0.2 12.8, wall 2.4 12 -5, jars 2.8 6.2", "radar_point", fierceness=0.52, strength=1.15),
        Stage([{HOVERCRAFT_LR: 1}], setting="stacks", on_road=True, light="storm", skills=0, escort={DRONE: 2}, strength=1.75, fierceness=5.9),
    ])

# The walker, the bomber and the thrower come in one at a time; the saucer waits over the road out.
QUARANTINE_TOWN = Chapter(
    1007, QUARANTINE, health=(8.0, 13.05), attack=(1.7, 2.65), power=(16750, 18250), cover_hp=2400, music="Quarantine", next_chapter=1008,
    loot=Loot(420, 104, 1, [WHITE_PLUS, GREEN], [GREEN], {WHITE: 4, GREEN: 16}),
    talk=Talk("PlotQuarantine", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("main_street", "dusk", 7, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("standing zombie muzzle", -1.2, 8.5, 165), ("standing zombie_bomber muzzle", 1.1, 10, 200),
        ("standing zombie_thrower muzzle", 2.6, 13, 205),
        ("Enemies/spaceship", 0, 24, 180, {"y": 7.5, "scale": 0.8}), ("barrier", -2.2, 11, 6), ("drums", 2.6, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 6, ZOMBIE: 4}], "barrier -2.2 10.5 6, drums 2.6 6.5, sandbags 2.2 11.5 -6, car -4.6 12 15", "checkpoint", "noon"),
        Stage([{ZOMBIE: 9, RUNNER: 2}], "sandbags 2.2 10 -6, tyres -2.7 6.5, barrier -2.1 12 8, crates 4.6 12.5 10", "main_street",
              "noon"),
        Stage([{JEEP: 5, RIFLEMAN: 10}], setting="outskirts", on_road=True, light="noon", fierceness=0.7),
        Stage([{ZOMBIE: 9, BOMBER_ZOMBIE: 2, RIFLEMAN: 3}], "wall 2.2 10.5 -4, sandbags -2.2 11.5 6, drum 2.8 6.2", "square", fierceness=0.36),
        Stage([{ZOMBIE: 5, RUNNER: 2}, {BOMBER_ZOMBIE: 2, ZOMBIE: 4}], "lockers -2.3 11, barrier 2.2 10 -6, cone 2.9 5.5", "depot", "dusk", strength=1.1),
        Stage([{THROWER_ZOMBIE: 2, ZOMBIE: 9, RIFLEMAN: 2}], "sandbags -2.2 10 6, barrier 2.3 11.5 -8, tyres 2.8 6.5, crates -4.6 13 10",
              "checkpoint", "dusk", fierceness=0.9, strength=1.15),
        Stage([{TRUCK: 2, JEEP: 3, RIFLEMAN: 11, ROCKETEER: 1}], setting="outskirts", on_road=True, light="dusk", fierceness=0.44, strength=1.2),
        Stage([{ZOMBIE: 10, THROWER_ZOMBIE: 2, BOMBER_ZOMBIE: 3}], "barrier -2.2 11 5, wall 2.3 10 -5, drums -2.8 6.5 15", "main_street",
              "dusk", fierceness=0.7),
        Stage([{ZOMBIE: 5, DRONE: 2}, {THROWER_ZOMBIE: 2, BOMBER_ZOMBIE: 2, ZOMBIE: 5}],
              "sandbags 2.2 10.5 -6, lockers -2.2 11.5, jars 2.8 6.2, crates 4.6 12.5 -10", "square", "noon", strength=1.25),
        Stage([{GATLING: 1, ZOMBIE: 11, BOMBER_ZOMBIE: 2}], "barrier 2.1 11 -6, sandbags -2.2 10 5, tyres -2.8 6.5", "depot", fierceness=0.73, strength=1.35),
        Stage([{SUV: 2, RIFLEMAN: 4}, {TRUCK: 1, SUV: 1, RIFLEMAN: 4, ROCKETEER: 1}], setting="outskirts", on_road=True, light="noon",
              strength=1.15),
        Stage([{SPACESHIP: 1}], setting="outskirts", on_road=True, light="dusk", skills=0, escort={DRONE: 1}, fierceness=7.2, strength=2.8),
    ])

# The two event stages, outside the main line and reached from their activities. The zombie mode counts its steps and
# drops gift boxes in its bonus steps; the festival counts down while its monsters run for the far side.
ZOMBIE_EVENT = Chapter(
    1997, QUARANTINE, health=(2.0, 2.0), attack=(1.0, 1.0), power=(500, 500), cover_hp=2400, music="Quarantine", main_line=False,
    loot=FixedLoot(200, 60, {WHITE: 10}), talk=Talk("PlotZombieEvent", [COMMANDER, SOLDIER]),
    poster=Poster("square", "dusk", 8, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("standing zombie muzzle", -1, 9, 170), ("standing zombie_bomber muzzle", 1.4, 11, 195), ("Enemies/gift_box", 0.2, 13, 180, {"y": 3})]),
    stages=[
        Stage([{ZOMBIE: 6}, {ZOMBIE: 5, BOMBER_ZOMBIE: 2}, {ZOMBIE: 4, THROWER_ZOMBIE: 1, BOMBER_ZOMBIE: 2}],
              "barrier -2.2 11 6, sandbags 2.2 10.5 -6", "square", "dusk", skills=0, play=ZOMBIE_STEPS, bonus={GIFT_BOX: 3}),
    ])

FESTIVAL_EVENT = Chapter(
    1998, QUARANTINE, health=(1.5, 1.5), attack=(1.0, 1.0), power=(400, 400), cover_hp=2400, music="Quarantine", main_line=False,
    loot=FixedLoot(200, 60, {WHITE: 10}), talk=Talk("PlotFestivalEvent", [COMMANDER, SOLDIER]),
    poster=Poster("checkpoint", "noon", 9, ((0, 1.3, 1.6), (0, 4.6, 24), 48), [
        ("standing holiday_monster muzzle", -1.2, 12, 120), ("standing holiday_monster muzzle", 1.6, 15, 240)]),
    stages=[
        Stage([{HOLIDAY_MONSTER: 16}], "sandbags 2.2 10 -6, barrier -2.2 11.5 6", "checkpoint", "noon", skills=0, play=FESTIVAL),
    ])

# The ghost doctor comes in alone, then beside the others; the rocket mech waits at the foot of the dam.
SNOWPEAK_DAM = Chapter(
    1005, DAM, health=(6.0, 10.0), attack=(1.38, 2.18), power=(6900, 7550), cover_hp=2400, music="Dam", next_chapter=1006,
    loot=Loot(390, 98, 1, [WHITE_PLUS, GREEN], [GREEN], {WHITE: 5, GREEN: 15}),
    talk=Talk("PlotDam", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("powerhouse_yard", "noon", 8, ((0, 1.3, 1.6), (0, 4.8, 24), 50), [
        ("Enemies/mech_rocket", 0.8, 15, 190), ("standing ghost_doctor muzzle", -1.6, 10, 160),
        ("aiming rifleman", 2.4, 11, 205), ("sandbags", -2.1, 9.5, 6), ("drums", 2.7, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 8, RUNNER: 3}], "sandbags -2.1 10 6, barrier 2.2 11.5 -6, drums 2.7 6.5, cone -1.5 5.5", "crest"),
        Stage([{GUNBOAT: 4, RIFLEMAN: 8}], setting="reservoir", on_road=True, strength=1.25, fierceness=0.9),
        Stage([{RIFLEMAN: 7, GHOST_DOCTOR: 1}], "sandbags 2.2 10.5 -6, wall -2.2 11 5, tyres -2.7 6.5, crate 2.6 6.4 15",
              "mountain_pass", strength=1.75, fierceness=0.8),
        Stage([{RIFLEMAN: 6, SNIPER: 1, GHOST_DOCTOR: 1}],
              "barrier -2.2 10 5, lockers 2.3 11.5, sandbags 0.3 12.6, drum 2.8 6.2, cone -1.3 5.5", "spillway", fierceness=0.47, strength=1.8),
        Stage([{RUNNER: 4, DRONE: 2}, {GHOST_DOCTOR: 1, RUNNER: 4, RIFLEMAN: 2}],
              "sandbags -2.2 10.5 4, barrier 2.2 9.5 -8, crates -4.6 12 10, jars 2.8 6.2", "powerhouse_yard", fierceness=0.55, strength=1.25),
        Stage([{PATROL_BOAT: 2, GUNBOAT: 3, RIFLEMAN: 11, ROCKETEER: 1}], setting="gorge", on_road=True, fierceness=0.53),
        Stage([{GHOST_DOCTOR: 1, MEDICAL_DOCTOR: 1, RUNNER: 3, RIFLEMAN: 8}],
              "sandbags -2.3 11 -6, sandbags 2.2 10 8, barrier 0.3 12.6, drum -2.7 6.2", "crest", "dusk", fierceness=0.68),
        Stage([{GRENADIER: 1, GHOST_DOCTOR: 1, DODGER: 3, RIFLEMAN: 8}], "wall 2.1 10 -4, lockers -2.2 11.5, tyres 2.7 6, crate -2.6 6.5 20",
              "mountain_pass", "dusk", fierceness=0.63, strength=1.2),
        Stage([{GUNBOAT: 3, RIFLEMAN: 6}, {PATROL_BOAT: 2, RIFLEMAN: 5, ROCKETEER: 1}], setting="reservoir", on_road=True,
              light="dusk"),
        Stage([{MECH_ROCKET: 1}], "drum -3 5.5, jars 3.1 6, crates -4.2 14.5 10", "powerhouse_yard", "dusk", skills=0,
              escort={RUNNER: 1}, strength=1.05, fierceness=5),
    ])

# The crazy doctor, who throws both flasks and calls, and the mortar mech that lobs its shells over
# cover.
BLACKFLAME_REFINERY = Chapter(
    1008, REFINERY, health=(10.2, 16.4), attack=(2.2, 3.4), power=(37900, 41300), cover_hp=2400, music="Refinery",
    next_chapter=1009, loot=Loot(560, 140, 1, [GREEN], [GREEN], {WHITE: 3, GREEN: 17}),
    talk=Talk("PlotRefinery", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("tank_farm", "flare", 5, ((0, 1.3, 1.6), (0, 4.8, 24), 50), [
        ("Enemies/mech_grenade", -0.9, 15, 170), ("standing crazy_doctor muzzle", 1.5, 9.5, 205),
        ("aiming rifleman", -2.5, 11, 150), ("barrier", 2, 9, -6), ("drums", -2.6, 6.5, 180)]),
    stages=[
        Stage([{RIFLEMAN: 7, SHIELD: 2, RUNNER: 2}], "barrier -2.2 10 6, sandbags 2.2 11 -6, drums 2.7 6.5, crate -2.6 6.2 20",
              "tank_farm", "haze"),
        Stage([{JEEP: 5, RIFLEMAN: 10}], setting="pipeline", on_road=True, light="haze", fierceness=0.61),
        Stage([{RIFLEMAN: 10, CRAZY_DOCTOR: 1}], "sandbags -2.1 10.5 5, lockers 2.3 11, cone 1.4 5.5, tyres -2.7 6.5",
              "cracking_unit", "haze", strength=1.45, fierceness=0.45),
        Stage([{DODGER: 5, CRAZY_DOCTOR: 1, RIFLEMAN: 7}], "wall 2.1 10 -4, barrier -2.2 11.5 6, drum 2.8 6.2, jars -2.8 6.4",
              "pipe_alley", "haze", fierceness=0.3, strength=1.4),
        Stage([{TRUCK: 1, SUV: 4, RIFLEMAN: 11}], setting="flares", on_road=True, light="haze", fierceness=0.415, strength=1.1),
        Stage([{RUNNER: 6, DODGE_DRONE: 1}, {CRAZY_DOCTOR: 1, RIFLEMAN: 8}],
              "sandbags 2.2 10.5 -6, barrier -2.1 9.5 8, lockers 0.2 12.8, drums -2.8 6.2", "loading_bay", "haze", fierceness=0.49),
        Stage([{CRAZY_DOCTOR: 1, RIFLEMAN: 11, SHIELD: 1}],
              "sandbags -2.3 11 -6, sandbags 2.2 10 8, barrier 0.3 12.6, drum 2.7 6.2", "tank_farm", "flare", strength=1.45, fierceness=0.38),
        Stage([{SNIPER: 1, CRAZY_DOCTOR: 1, RUNNER: 4, RIFLEMAN: 8}],
              "lockers 2.2 10.5, wall -2.2 11.5 5, barrier 0.2 12.8, crate 2.6 6.5 -15, tyres -2.8 7", "pipe_alley", "flare", strength=1.5, fierceness=0.25),
        Stage([{ARMORED: 2, RIFLEMAN: 4}, {JEEP: 2, RIFLEMAN: 4}], setting="pipeline", on_road=True,
              light="flare"),
        Stage([{MECH_GRENADE: 1}], "drum -3 5.5, jars 3.1 6, crates -4.2 14.5 10", "cracking_unit", "flare", skills=0,
              escort={RIFLEMAN: 1}, strength=1.22, fierceness=9),
    ])

# The last chapter. No new kinds, but all of them, and the king mech with every weapon.
IRON_KING_CITADEL = Chapter(
    1010, CITADEL, health=(13.45, 20.95), attack=(2.5, 3.7), power=(48600, 52950), cover_hp=2400, music="Citadel",
    loot=Loot(720, 180, 1, [GREEN], [GREEN], {WHITE: 2, GREEN: 18}),
    talk=Talk("PlotCitadel", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
    poster=Poster("keep_yard", "ember", 9, ((0, 1.3, 1.6), (0, 5.2, 24), 52), [
        ("Enemies/mech_king", 0, 15.5, 180), ("aiming rifleman", -2.3, 10.5, 150), ("standing shield", 2.3, 10, 210),
        ("sandbags", -2, 9, 6), ("barrier", 2.1, 8.5, -8)]),
    stages=[
        Stage([{RIFLEMAN: 7, SHIELD: 2, DODGER: 2}], "sandbags -2.1 10 6, barrier 2.2 11.5 -6, drums 2.7 6.5, cone -1.4 5.5",
              "gatehouse", "storm"),
        Stage([{JEEP: 3, SUV: 2, RIFLEMAN: 10}], setting="causeway", on_road=True, light="storm", fierceness=0.45),
        Stage([{SNIPER: 2, RIFLEMAN: 8, GRENADIER: 1}],
              "barrier -2.2 10.5 5, sandbags 2.2 11 -8, lockers 0.2 12.8, tyres -2.7 6.5, crate 2.6 6.4 15", "ramparts", "storm", fierceness=0.355, strength=1.4),
        Stage([{ROBOT_THROWER: 1, RIFLEMAN: 9, MEDICAL_DOCTOR: 1}],
              "lockers -2.3 11, sandbags 2.1 9.5 -6, barrier 0.3 12.6, drum 2.8 6.2", "keep_yard", "storm", strength=1.05, fierceness=0.45),
        Stage([{RUNNER: 4, DRONE: 2}, {GHOST_DOCTOR: 1, RIFLEMAN: 4}],
              "sandbags -2.2 10.5 4, barrier 2.2 9.5 -8, jars 2.8 6.2, crates -4.6 12 10", "armoury", "storm", strength=1.6, fierceness=0.58),
        Stage([{ARMORED: 2, TRUCK: 3, RIFLEMAN: 12, ROCKETEER: 1}], setting="bastions", on_road=True, light="ember", fierceness=0.45, strength=1.05),
        Stage([{CRAZY_DOCTOR: 1, SHIELD: 1, RIFLEMAN: 10}],
              "wall 2.1 10 -4, sandbags -2.2 11.5 6, tyres 2.7 6, cone -1.3 5.5", "gatehouse", "ember", strength=1.5, fierceness=0.4),
        Stage([{GATLING: 1, MAD_DOCTOR: 1, DODGER: 8, SNIPER_DRONE: 1}],
              "barrier 2.2 11 -5, lockers -2.2 10, sandbags 0.3 12.6, drums -2.8 6.5 15", "ramparts", "ember", strength=1.2, fierceness=0.49),
        Stage([{SUV: 2, RIFLEMAN: 4}, {JEEP: 3, RIFLEMAN: 6}], setting="causeway", on_road=True,
              light="ember", fierceness=0.87),
        Stage([{MECH_KING: 1}], "drum -3 5.5, jars 3.1 6, crates -4.2 14.5 10", "keep_yard", "ember", skills=0,
              escort={RIFLEMAN: 1}, strength=0.62, fierceness=2.2),
    ])

CHAPTERS = [TRAINING, DUST_MARKET, RED_HIGHWAY, HARBOUR_FRONT, HILL_CLINIC, SNOWPEAK_DAM, RIVER_DELTA, QUARANTINE_TOWN,
            BLACKFLAME_REFINERY, OPEN_COAST, IRON_KING_CITADEL, ZOMBIE_EVENT, FESTIVAL_EVENT]
MAIN_LINE = [chapter for chapter in CHAPTERS if chapter.main_line]


def talk_group(chapter):
    """The number that the chapter's talk has in the plot table."""
    return CHAPTERS.index(chapter) + 1
