"""Enemies, their weapons and their vehicles: one row a kind, which the stages scale.

The scale is a soldier of about 1000 HP against a first rifleman of 100.
"""

# What a fixed spawn point or a seat asks for.
FOOT, AIR, BOSS, WHEELED = 1, 2, 3, 4
# A skiff stands only on a point of its own, in the water at the back of a stage on foot.
SKIFF = 5

TRAINEE, RIFLEMAN, RUNNER, SHIELD, DODGER, SNIPER, GATLING, GRENADIER, ROCKETEER, INSTRUCTOR = range(10000, 10010)
DRONE, DODGE_DRONE, SNIPER_DRONE = range(10011, 10014)
ROBOT_THROWER, BOMB_ROBOT = range(10014, 10016)
MEDICAL_DOCTOR, MAD_DOCTOR = range(10016, 10018)
ZOMBIE, BOMBER_ZOMBIE, THROWER_ZOMBIE = range(10030, 10033)
GIFT_BOX, HOLIDAY_MONSTER = range(10040, 10042)
GHOST_DOCTOR, CRAZY_DOCTOR = range(10018, 10020)
IDLE_GATLING = 10050
MECH_GATLING, MECH_ROCKET, MECH_GRENADE, MECH_KING = range(10101, 10105)
PLANE = 10111
BOAT_BOSS = 10121
TRANSPORT_SHIP = 10151
HOVERCRAFT_L, HOVERCRAFT_R, HOVERCRAFT_LR = range(10171, 10174)
SKIFF_L, SKIFF_R = range(10181, 10183)
SPACESHIP = 10161
# Bosses that float, and so come in at the water's height.
AFLOAT = {BOAT_BOSS, HOVERCRAFT_L, HOVERCRAFT_R, HOVERCRAFT_LR}
SKIFFS = {SKIFF_L, SKIFF_R}
TRUCK, JEEP, SUV, ARMORED, GUNBOAT, PATROL_BOAT = range(1, 7)


NORMAL_RANK, BOSS_RANK, ELITE_RANK = 1, 2, 3
ASSAULT_RIFLE, SUBMACHINE_GUN, MACHINE_GUN, SHOTGUN, SNIPER_RIFLE, LAUNCHER = range(1, 7)

# Kind of gun: (its sounds, its bullet, the bullet's speed).
GUN_KINDS = {
    ASSAULT_RIFLE: ("enemy_rifle", "Bullet_enemy", 26),
    SUBMACHINE_GUN: ("enemy_rifle", "Bullet_enemy", 26),
    MACHINE_GUN: ("enemy_gatling", "Bullet_enemy", 28),
    SNIPER_RIFLE: ("enemy_sniper", "Bullet_enemy", 45),
    LAUNCHER: ("enemy_rocket", "Rpg_enemy", 4.5),
}

WEAPONS = []


def weapon(kind, model, rounds, per_minute, spread, cover_damage, sound=None):
    """Adds a weapon row and answers its id. The spread is the (least, most) in degrees."""
    usual_sound, bullet, speed = GUN_KINDS[kind]
    WEAPONS.append({
        "id": len(WEAPONS) + 1,
        "weaponType": kind,
        "magCapital": rounds,
        "shootSpeed": per_minute,
        "ammo": 1,
        "maxAccuracy": spread[0],
        "minAccuracy": spread[1],
        "diffusion": 0.5,
        "recovery": 1,
        "bulletSpeed": speed,
        "explosionRange": 2 if kind == LAUNCHER else 0,
        "blindageAttack": cover_damage,
        "model": f"r:Models/Weapons/{model}",
        "muzzleFX": "r:Effects/muzzleFXs/default/" + ("enemy_heavy" if kind in (MACHINE_GUN, LAUNCHER) else "enemy"),
        "bulletFX": f"r:Effects/bulletFXs/{bullet}",
        "hitFX": "r:Effects/hitFXs/hitMan_01",
        "hitFXWood": "r:Effects/hitFXs/hitWood_01",
        "hitFXMetal": "r:Effects/hitFXs/hitMetal_01",
        "hitFXStone": "r:Effects/hitFXs/hitStone_01",
        "hitFXGlass": "r:Effects/hitFXs/hitGlass_01",
        "weaponSound": f"r:sounds/weapon/{sound or usual_sound}",
    })
    return len(WEAPONS)


RIFLE = weapon(ASSAULT_RIFLE, "enemy_rifle", 4, 300, (1, 2.5), 12)
SMG = weapon(SUBMACHINE_GUN, "enemy_smg", 6, 480, (1.2, 3), 8)
LONG_RIFLE = weapon(SNIPER_RIFLE, "enemy_sniper", 1, 90, (0, 0), 60)
GATLING_GUN = weapon(MACHINE_GUN, "enemy_gatling", 1, 300, (1, 2.5), 12)
ROCKET_TUBE = weapon(LAUNCHER, "enemy_rocket", 1, 60, (0, 0), 200)
BARE_HANDS = weapon(ASSAULT_RIFLE, "muzzle", 1, 60, (0, 0), 0)
DRONE_GUN = weapon(SUBMACHINE_GUN, "muzzle", 3, 360, (0.8, 2), 8, "enemy_laser")
DRONE_LANCE = weapon(SNIPER_RIFLE, "muzzle", 1, 90, (0, 0), 50)
MOUNT_GUN = weapon(MACHINE_GUN, "muzzle", 10, 420, (0.8, 2), 20, "enemy_cannon")
MOUNT_ROCKETS = weapon(LAUNCHER, "muzzle", 3, 60, (0, 1), 200)
MOUNT_MORTAR = weapon(LAUNCHER, "muzzle", 2, 40, (0, 0), 200)
CORE_GUN = weapon(MACHINE_GUN, "muzzle", 7, 420, (0.6, 1.6), 16)
# The throwers of the hovercraft: a grenade, or a pair of bomb robots, at each turn.
GRENADE_TUBE = weapon(LAUNCHER, "muzzle", 2, 40, (0, 0), 0)
ROBOT_BAY = weapon(ASSAULT_RIFLE, "muzzle", 1, 30, (0, 0), 0)
# The spaceship's pairs: the beams of its outer pods, and the plasma of its inner ones.
SHIP_BEAM = weapon(MACHINE_GUN, "muzzle", 6, 360, (0.8, 2), 18, "enemy_laser")
SHIP_PLASMA = weapon(SUBMACHINE_GUN, "muzzle", 4, 240, (1.2, 2.8), 12, "enemy_cannon")


def enemy(name, ai, weapons, hp, damage, aim, reload, **more):
    return {
        "inMission": 1,
        "enemyType": NORMAL_RANK,
        "AIType": ai,
        **{f"weaponID0{slot}": weapon_id for slot, weapon_id in enumerate(weapons, 1)},
        "baseHP": hp,
        "injureTimes": 1,
        "hpLayer": 1,
        "baseDamage": damage,
        "aimTime": aim,
        "reloadTime": reload,
        "createType": FOOT,
        "score": 1,
        "enemyModel": f"r:Enemies/{name}",
        "enemyAnimation": "r:Controllers/enemy",
        "enemyDie": "r:Effects/enemyDie/humanEnemyDie01",
        **more,
    }


def specialist(name, *stats, **more):
    """A soldier with a way of moving that is his own."""
    return enemy(name, *stats, enemyAnimation=f"r:Controllers/enemy_{name}", **more)


def drone(name, *stats):
    return enemy(name, *stats, createType=AIR, injureTimes=0, enemyAnimation="r:Controllers/enemy_drone",
                 enemyDie="r:Effects/enemyDie/droneDie01")


def boss(name, *stats, **more):
    return enemy(name, *stats, enemyType=BOSS_RANK, createType=BOSS, injureTimes=0, hpLayer=3, notFreezable=1, score=20,
                 enemyAnimation=f"r:Controllers/{name.partition('_')[0]}", enemyDie="r:Effects/enemyDie/bossDie01", **more)


# Template, AI, weapons, HP, damage of a hit, seconds of aiming, seconds between two attacks.
ENEMIES = {
    TRAINEE: enemy("trainee", "base", [RIFLE], 60, 10, 0.9, 3.5),
    INSTRUCTOR: enemy("rifleman", "base", [RIFLE], 600, 14, 0.8, 2.6, enemyType=BOSS_RANK, createType=BOSS, injureTimes=2),
    RIFLEMAN: enemy("rifleman", "base", [RIFLE], 100, 30, 0.6, 2.2, inMission=10),
    # Each chapter's doctors call on those whose `inMission` is its number.
    RUNNER: enemy("runner", "ordinaryMoving", [SMG], 80, 20, 0.4, 1.8, speedAdd=1.2, inMission=5),
    SHIELD: specialist("shield", "shield", [SMG], 160, 20, 0.7, 2.6, speedAdd=0.7),
    DODGER: enemy("dodger", "dodge", [SMG], 100, 24, 0.4, 2.4, speedAdd=1.1, inMission=8),
    SNIPER: enemy("sniper", "hide", [LONG_RIFLE], 80, 140, 1.6, 2.6),
    GATLING: specialist("gatling", "gatling", [GATLING_GUN], 360, 26, 0.8, 2, enemyType=ELITE_RANK, hpLayer=2,
                        injureTimes=2, speedAdd=0.6, score=3),
    GRENADIER: specialist("grenadier", "grenade", [BARE_HANDS], 100, 160, 0.5, 5),
    ROCKETEER: enemy("rocketeer", "base", [ROCKET_TUBE], 120, 180, 1, 4.5),
    ROBOT_THROWER: enemy("robot_thrower", "buynlarge", [BARE_HANDS], 320, 0, 0.5, 6, enemyAnimation="r:Controllers/enemy_grenadier",
                         speedAdd=0.8, enemyType=ELITE_RANK, hpLayer=2, injureTimes=2, score=3, targetSummon=str(BOMB_ROBOT)),
    # Thrown, and so never called by a doctor. Its damage is that of its blast.
    BOMB_ROBOT: enemy("bomb_robot", "walle", [], 40, 150, 0, 0, inMission=0, createType=AIR, injureTimes=0,
                      enemyAnimation="r:Controllers/bomb_robot", enemyDie="r:Effects/hitFXs/effectHitBoom01"),
    # They carry no gun, and heal or enrage the others with flasks from cover. They are the clinic's to call on.
    MEDICAL_DOCTOR: enemy("medical_doctor", "medicalDoctor", [BARE_HANDS], 140, 0, 0.5, 4.5, inMission=4,
                          enemyAnimation="r:Controllers/enemy_grenadier", speedAdd=0.9),
    MAD_DOCTOR: enemy("mad_doctor", "madDoctor", [BARE_HANDS], 140, 0, 0.5, 4.5, inMission=4,
                      enemyAnimation="r:Controllers/enemy_grenadier", speedAdd=1.1),
    # The zombies are the quarantine town's to call on. They walk up to the cover: the walker strikes it, the bomber
    # blows up against it, and the thrower lobs its grenades from six to ten metres.
    ZOMBIE: enemy("zombie", "zombie01", [BARE_HANDS], 150, 40, 0.4, 1.4, inMission=7, speedAdd=0.75,
                       enemyAnimation="r:Controllers/enemy_zombie"),
    BOMBER_ZOMBIE: enemy("zombie_bomber", "zombieBoom", [], 90, 200, 0, 0, inMission=7, injureTimes=0, speedAdd=0.9,
                         enemyAnimation="r:Controllers/enemy_zombie", enemyDie="r:Effects/hitFXs/zombieHitBoom02"),
    THROWER_ZOMBIE: enemy("zombie_thrower", "zombieThrow", [BARE_HANDS], 130, 110, 0.5, 3.2, inMission=7, speedAdd=0.7,
                          enemyAnimation="r:Controllers/enemy_zombie"),
    # Of the event stages, and never called by a doctor. The box drops with the bonus steps and sinks by its own clip.
    GIFT_BOX: enemy("gift_box", "GiftBox", [], 30, 0, 0, 0, inMission=0, createType=AIR, injureTimes=0, score=5,
                    enemyAnimation="r:Controllers/gift_box", enemyDie="r:Effects/hitFXs/effectHitBoom02"),
    HOLIDAY_MONSTER: enemy("holiday_monster", "holidayMonster", [BARE_HANDS], 90, 0, 0, 0, inMission=0, injureTimes=0,
                           speedAdd=0.8, score=10),
    # They call others of their chapter's pool into the fight; the crazy doctor also throws both flasks.
    GHOST_DOCTOR: enemy("ghost_doctor", "ghostDoctor", [BARE_HANDS], 120, 0, 0.5, 8, inMission=5,
                        enemyAnimation="r:Controllers/enemy_grenadier", speedAdd=0.9),
    CRAZY_DOCTOR: enemy("crazy_doctor", "crazyDoctor", [BARE_HANDS], 130, 0, 0.5, 7, inMission=8,
                        enemyAnimation="r:Controllers/enemy_grenadier", speedAdd=1.0, enemyType=ELITE_RANK, hpLayer=2,
                        score=3),
    # The idle battle's boss from its second chapter on; no stage calls on him.
    IDLE_GATLING: specialist("gatling", "gatling", [GATLING_GUN], 360, 26, 0.8, 2, inMission=0, enemyType=BOSS_RANK,
                             createType=BOSS, hpLayer=2, injureTimes=2, speedAdd=0.6, score=3),
    DRONE: drone("drone", "droneBase", [DRONE_GUN], 70, 26, 0.6, 2.4),
    DODGE_DRONE: drone("dodge_drone", "droneDodge", [DRONE_GUN], 80, 28, 0.5, 2.2),
    SNIPER_DRONE: drone("sniper_drone", "droneSniper", [DRONE_LANCE], 70, 120, 1.6, 3),
    MECH_GATLING: boss("mech_gatling", "robotGatling", [CORE_GUN, MOUNT_GUN], 2400, 34, 0.7, 2.4, speedAdd=0.6),
    MECH_ROCKET: boss("mech_rocket", "robotRPG", [CORE_GUN, MOUNT_ROCKETS], 2400, 70, 0.7, 3, speedAdd=0.6),
    MECH_GRENADE: boss("mech_grenade", "robotGrenade", [CORE_GUN, MOUNT_MORTAR], 2400, 70, 0.7, 4, speedAdd=0.6),
    MECH_KING: boss("mech_king", "robotKing", [CORE_GUN, MOUNT_GUN, MOUNT_MORTAR], 3200, 48, 0.6, 2.6, speedAdd=0.6),
    PLANE: boss("plane", "plane", [CORE_GUN, MOUNT_GUN], 2200, 32, 0.7, 2.4),
    BOAT_BOSS: boss("boat_boss", "boatBOSS", [CORE_GUN, MOUNT_GUN], 450, 36, 0.7, 1.4),
    # Its pods show the second weapon and fire the third; its guns show the third and fire the second.
    TRANSPORT_SHIP: boss("dropship", "transportShip", [CORE_GUN, MOUNT_GUN, MOUNT_ROCKETS], 380, 24, 0.8, 3.2,
                         targetSummon=f"{RIFLEMAN};{RUNNER}"),
    HOVERCRAFT_L: boss("hovercraft_l", "hovercraftL", [MOUNT_GUN, GRENADE_TUBE], 384, 26, 0.8, 3,
                       targetSummon=f"{RIFLEMAN};{RUNNER}"),
    HOVERCRAFT_R: boss("hovercraft_r", "hovercraftR", [MOUNT_GUN, ROBOT_BAY], 320, 26, 0.8, 3,
                       targetSummon=f"{BOMB_ROBOT};{RIFLEMAN};{RUNNER}"),
    HOVERCRAFT_LR: boss("hovercraft_lr", "hovercraftLR", [MOUNT_GUN, GRENADE_TUBE, ROBOT_BAY], 373, 24, 0.8, 3.2,
                        targetSummon=f"{BOMB_ROBOT};{RIFLEMAN};{DODGER}"),
    # The skiffs land two soldiers before they first throw. Nobody calls one to his side.
    SKIFF_L: enemy("skiff_l", "hovercraftLN", [GRENADE_TUBE], 90, 90, 0.6, 3.6, inMission=0, createType=SKIFF, injureTimes=0,
                   enemyType=ELITE_RANK, hpLayer=2, score=3, enemyAnimation="r:Controllers/hovercraft",
                   enemyDie="r:Effects/enemyDie/bossDie01", targetSummon=f"{RIFLEMAN};{RUNNER}"),
    SKIFF_R: enemy("skiff_r", "hovercraftRN", [ROBOT_BAY], 90, 150, 0.6, 4, inMission=0, createType=SKIFF, injureTimes=0,
                   enemyType=ELITE_RANK, hpLayer=2, score=3, enemyAnimation="r:Controllers/hovercraft",
                   enemyDie="r:Effects/enemyDie/bossDie01", targetSummon=f"{BOMB_ROBOT};{RIFLEMAN};{RUNNER}"),
    SPACESHIP: boss("spaceship", "spaceShip", [CORE_GUN, SHIP_BEAM, SHIP_PLASMA], 650, 24, 0.8, 2.8, inMission=0),
}

# Name, which is also its AI, and its HP as a multiple of the stage's.
VEHICLES = {TRUCK: ("truck", 1.4), JEEP: ("jeep", 0.8), SUV: ("suv", 1), ARMORED: ("armored", 1.8), GUNBOAT: ("gunboat", 0.9),
            PATROL_BOAT: ("patrol_boat", 1.6)}


def vehicle(vehicle_id, name, hp_rate):
    return {"id": vehicle_id, "vehicleName": name, "AIType": name, "VehicleHPRate": hp_rate, "createType": WHEELED,
            "vehicleModel": f"r:Enemies/{name}"}


def tables():
    return {
        "CfgEnemy": [{"id": enemy_id, "enemyName": f"EnemyName{enemy_id}", **row} for enemy_id, row in ENEMIES.items()],
        "CfgEnemyWeapon": WEAPONS,
        "CfgVehicle": [vehicle(vehicle_id, *row) for vehicle_id, row in VEHICLES.items()],
    }
