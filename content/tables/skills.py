"""The skills offered during a run, each with the one buff that it gives."""

from collections import namedtuple

# The pools. Each begins with a skill that no run exhausts, because an offer falls back on it.
FIREPOWER, AMMO, SURVIVAL, SUPPORT = 1, 2, 3, 4
UNLIMITED = 999
BLUE, PURPLE, ORANGE = 100, 200, 400  # the score at which a quality starts
WEIGHTS = {BLUE: 100, PURPLE: 70, ORANGE: 35}
SOLDIER, DRONE = 1, 2

# Conditions, numbered as BuffConditionType.
ALWAYS, KILLS, WHEN_HIT, HP_FALLS_TO, WEAPON_SWITCH, RELOADING = 1, 2, 5, 6, 10, 11
KILL_CHANCE, SECONDS_IN_COVER, DEATH, STAGE_CLEARED, ENEMIES_ALIVE = 22, 24, 25, 26, 27
FIRST_SECONDS_OF_FIRE, UNHURT_STAGE, COUNT_HITS, TIME_FIRE = 28, 30, 1001, 1002

# Effects, numbered as BuffEffectType.
ATTACK, CRIT_DAMAGE, FIRE_RATE, MAGAZINE, RELOAD_TIME, HEALTH = 1, 4, 5, 6, 7, 9
ATTACK_AND_FIRE_RATE, MAGAZINE_AND_ATTACK, SPREAD_AND_HEAD_DAMAGE = 15, 16, 19
CRIT_RATE, ATTACK_BY_WOUNDS, PIERCE, KNOCK_OUT, GOLD, MEDKITS, SPLIT = 1001, 1002, 1005, 1006, 1007, 1008, 1010
HEAL, REVIVE, AGAINST_WEAK, AGAINST_FRESH, EXTRA_BULLETS = 1013, 1014, 1015, 1016, 1017
ATTACK_BY_HITS, ATTACK_BY_FIRE, CLUSTER, GRENADE_DAMAGE, GRENADE_REFILL = 1018, 1020, 1021, 1025, 1026
SHIELD, PULSE_SHIELD, INTERCEPT, LUCK, FAST_BULLETS, SLOW_ENEMY_BULLETS = 1027, 1028, 1029, 1030, 1031, 1032
AGAINST_BOSSES, LAST_STAND, BULLET_BOMB, COVER, BLAST_GUARD = 1034, 1036, 1037, 1038, 1040
FIRE, FIRE_BURST, SHOCK, SHOCK_BURST, FROST, FROST_BURST, DARK, DARK_BURST = range(1044, 1052)
FIRE_GRENADE, SHOCK_GRENADE, FROST_GRENADE, DARK_GRENADE, SETTLE, ABSORB, DISCIPLE_1, DISCIPLE_2 = range(1052, 1060)

LASTING, INSTANT = -1, 0
SKILL_BUFFS = 10000  # a skill's buff has this id plus the skill's

Buff = namedtuple("Buff", "effect amount second when param duration cooldown target",
                  defaults=(0, 0, ALWAYS, 0, LASTING, 0, SOLDIER))
# `shown` fills the description's placeholder, `needs` lists skills of which one must be held, `badge` is the HUD icon
# that the skill lights (1-4 bullets, 5-8 grenades) and `luxury` skills come less often to a player who is too weak.
Skill = namedtuple("Skill", "id icon pool score limit shown buff needs chapter badge luxury",
                   defaults=((0,), 1001, 0, False))

ELEMENT_ROUNDS = (58, 60, 40, 42)
DAMAGING_ELEMENTS = (58, 60, 44, 45)

SKILLS = [
    Skill(1, "attack", FIREPOWER, BLUE + 60, UNLIMITED, 20, Buff(ATTACK, 1.2)),
    Skill(2, "fire-rate", AMMO, BLUE + 50, UNLIMITED, 15, Buff(FIRE_RATE, 1.15)),
    Skill(3, "health", SURVIVAL, BLUE + 40, UNLIMITED, 20, Buff(HEALTH, 1.2)),
    Skill(4, "crit-rate", FIREPOWER, BLUE + 45, 5, 12, Buff(CRIT_RATE, 0.12)),
    Skill(5, "grenade-damage", SUPPORT, BLUE + 10, UNLIMITED, 0, Buff(GRENADE_DAMAGE)),
    Skill(6, "crit-damage", FIREPOWER, BLUE + 30, 3, 40, Buff(CRIT_DAMAGE, 1.4), needs=(4,)),
    Skill(7, "marksman", FIREPOWER, BLUE + 35, 3, 30, Buff(SPREAD_AND_HEAD_DAMAGE, 0.8, 1.3)),
    Skill(8, "magazine", AMMO, BLUE + 30, 3, 40, Buff(MAGAZINE, 1.4)),
    Skill(9, "reload", AMMO, BLUE + 20, 3, 25, Buff(RELOAD_TIME, 0.75)),
    Skill(10, "finisher", FIREPOWER, BLUE + 25, 1, 60, Buff(AGAINST_WEAK, 0.4, 1.6)),
    Skill(11, "opener", FIREPOWER, BLUE + 25, 1, 50, Buff(AGAINST_FRESH, 0.7, 1.5)),
    Skill(12, "giant-slayer", FIREPOWER, PURPLE + 10, 2, 40, Buff(AGAINST_BOSSES, 0.4)),
    Skill(13, "rampage", FIREPOWER, PURPLE + 30, 2, 30, Buff(ATTACK_AND_FIRE_RATE, 1.3, 1.3, KILLS, 2, 5)),
    Skill(14, "fury", FIREPOWER, PURPLE + 20, 1, 1, Buff(ATTACK_BY_WOUNDS, 1.01)),
    Skill(15, "lock-on", FIREPOWER, PURPLE + 25, 1, 8, Buff(ATTACK_BY_HITS, 2, 1.08)),
    Skill(16, "hot-barrel", FIREPOWER, PURPLE + 25, 1, 15, Buff(ATTACK_BY_FIRE, 1, 0.15), chapter=1002),
    Skill(17, "ambush", FIREPOWER, BLUE + 35, 2, 50, Buff(ATTACK, 1.5, 0, FIRST_SECONDS_OF_FIRE, 1)),
    Skill(18, "duel", FIREPOWER, BLUE + 20, 2, 60, Buff(ATTACK, 1.6, 0, ENEMIES_ALIVE, 1), chapter=1002),
    Skill(19, "knock-out", FIREPOWER, ORANGE + 10, 2, 3, Buff(KNOCK_OUT, 0.03), chapter=1002),
    Skill(20, "extra-bullet", AMMO, ORANGE + 50, 1, 50, Buff(EXTRA_BULLETS, 0.5, 1)),
    Skill(21, "bullet-bomb", AMMO, ORANGE + 40, 2, 35, Buff(BULLET_BOMB, 2, 0.35)),
    Skill(22, "heavy-rounds", AMMO, ORANGE + 20, 1, 30, Buff(MAGAZINE_AND_ATTACK, 1.5, 1.3)),
    Skill(23, "fresh-magazine", AMMO, BLUE + 25, 2, 35, Buff(FIRE_RATE, 1.35, 0, RELOADING, 0, 5)),
    Skill(24, "quick-draw", AMMO, BLUE + 5, 2, 50, Buff(ATTACK, 1.5, 0, WEAPON_SWITCH, 0, 5, 5), chapter=1002),
    Skill(25, "intercept", AMMO, BLUE + 5, 1, 0, Buff(INTERCEPT), chapter=1002),
    Skill(26, "fast-bullets", AMMO, BLUE, 1, 0, Buff(FAST_BULLETS), chapter=1002, luxury=True),
    Skill(27, "field-dressing", SURVIVAL, PURPLE + 35, 2, 2, Buff(HEAL, 0.02, 0, SECONDS_IN_COVER, 3, INSTANT)),
    Skill(28, "life-steal", SURVIVAL, PURPLE + 40, 2, 4, Buff(HEAL, 0.04, 0, KILL_CHANCE, 0.6, INSTANT)),
    Skill(29, "breather", SURVIVAL, BLUE + 35, 2, 15, Buff(HEAL, 0.15, 0, STAGE_CLEARED, 0, INSTANT, 5)),
    Skill(30, "sandbags", SURVIVAL, BLUE + 15, 3, 50, Buff(COVER, 0.5)),
    Skill(31, "reflex-shield", SURVIVAL, PURPLE + 15, 1, 2, Buff(SHIELD, 2, 10, WHEN_HIT, 0, INSTANT)),
    Skill(32, "revive", SURVIVAL, ORANGE + 45, 1, 50, Buff(REVIVE, 0.5, 0, DEATH)),
    Skill(33, "pulse-shield", SURVIVAL, ORANGE + 15, 1, 3, Buff(PULSE_SHIELD), chapter=1002),
    Skill(34, "last-stand", SURVIVAL, PURPLE + 30, 1, 30, Buff(LAST_STAND, 0.3), chapter=1002),
    Skill(35, "slow-bullets", SURVIVAL, BLUE + 20, 1, 0, Buff(SLOW_ENEMY_BULLETS)),
    Skill(36, "blast-guard", SURVIVAL, BLUE + 10, 2, 35, Buff(BLAST_GUARD, 0.35)),
    Skill(37, "medkits", SURVIVAL, BLUE + 15, 2, 8, Buff(MEDKITS, 0.08)),
    Skill(38, "adrenaline", SURVIVAL, BLUE + 15, 2, 60, Buff(FIRE_RATE, 1.6, 0, HP_FALLS_TO, 0.5, 10), chapter=1002),
    Skill(39, "fire-burst", AMMO, ORANGE + 30, 1, 0, Buff(FIRE_BURST), needs=(58, 44)),
    Skill(40, "frost", AMMO, PURPLE + 45, 1, 0, Buff(FROST), badge=3),
    Skill(41, "frost-burst", AMMO, ORANGE + 20, 1, 0, Buff(FROST_BURST), needs=(40, 46)),
    Skill(42, "dark", AMMO, PURPLE + 45, 1, 0, Buff(DARK), badge=4),
    Skill(43, "dark-burst", AMMO, ORANGE + 20, 1, 20, Buff(DARK_BURST), needs=(42, 47)),
    Skill(44, "fire-grenade", SUPPORT, BLUE + 25, 1, 0, Buff(FIRE_GRENADE), badge=5),
    Skill(45, "shock-grenade", SUPPORT, BLUE + 25, 1, 0, Buff(SHOCK_GRENADE), badge=6),
    Skill(46, "frost-grenade", SUPPORT, BLUE + 20, 1, 0, Buff(FROST_GRENADE), badge=7),
    Skill(47, "dark-grenade", SUPPORT, BLUE + 20, 1, 0, Buff(DARK_GRENADE), badge=8),
    Skill(48, "shock-burst", AMMO, ORANGE + 30, 1, 0, Buff(SHOCK_BURST), needs=(60, 45)),
    # Fells bosses too. It follows fire, which rolls once a second: with shocks, which roll at every hit, it is a jackpot.
    Skill(49, "settle", AMMO, ORANGE + 25, 1, 5, Buff(SETTLE), needs=(39,), chapter=1002),
    Skill(50, "absorb", FIREPOWER, ORANGE + 25, 1, 15, Buff(ABSORB), needs=ELEMENT_ROUNDS, chapter=1002),
    Skill(51, "disciple", FIREPOWER, PURPLE + 20, 1, 30, Buff(DISCIPLE_1), needs=DAMAGING_ELEMENTS, chapter=1002),
    Skill(52, "master", FIREPOWER, ORANGE + 10, 1, 50, Buff(DISCIPLE_2), needs=(51,), chapter=1002),
    Skill(53, "cluster", SUPPORT, PURPLE + 20, 2, 2, Buff(CLUSTER, 2)),
    Skill(54, "grenade-refill", SUPPORT, BLUE + 15, 3, 25, Buff(GRENADE_REFILL, 0.25)),
    Skill(55, "drone-attack", SUPPORT, PURPLE + 15, 3, 60, Buff(ATTACK, 1.6, target=DRONE)),
    Skill(56, "drone-crit", SUPPORT, BLUE + 15, 2, 30, Buff(CRIT_RATE, 0.3, target=DRONE)),
    Skill(57, "bounty", SUPPORT, BLUE, 2, 30, Buff(GOLD, 0.3), luxury=True),
    Skill(58, "fire", AMMO, PURPLE + 60, 1, 0, Buff(FIRE), badge=1),
    Skill(59, "pierce", AMMO, PURPLE + 30, 1, 0, Buff(PIERCE)),
    Skill(60, "shock", AMMO, PURPLE + 60, 1, 0, Buff(SHOCK), badge=2),
    Skill(61, "split", AMMO, PURPLE + 50, 2, 0, Buff(SPLIT, 1)),
    Skill(62, "flawless", SUPPORT, PURPLE, 1, 12, Buff(RELOAD_TIME, 0.88, 0, UNHURT_STAGE, 0, INSTANT, 5), luxury=True),
    Skill(63, "luck", SUPPORT, PURPLE + 5, 1, 0, Buff(LUCK), chapter=1002, luxury=True),
]

# Every soldier carries these two. They have no effect: they keep the counts that "lock-on" and "hot-barrel" read.
INNATE_BUFFS = {20001: Buff(0, when=COUNT_HITS), 20002: Buff(0, when=TIME_FIRE)}

# The first turns of the first chapter: for each card the skills that it may show, then the same for the re-roll.
SCRIPTED_TURNS = [
    (([58, 60], [1, 2], [3]), ([20], [61, 59], [40, 42])),
    (([61, 59], [4, 8], [27, 28]), ([21], [58, 60, 40], [13, 15])),
    (([20, 22], [55, 53], [29, 30]), ([32], [21, 22, 12], [31, 14])),
]
RUN_LEVELS = 10


def buff_row(buff_id, buff):
    return {"id": buff_id, "targetType": buff.target, "conditionType": buff.when, "conditionParam": buff.param,
            "effectType": buff.effect, "effectParam": buff.amount, "effectParam2": buff.second,
            "effectDuration": buff.duration, "cd": buff.cooldown}


def skill_row(skill):
    weight = WEIGHTS[skill.score // 100 * 100]
    if skill.needs != (0,):
        weight *= 2  # a follow-up should show up within the run that earned it
    return {"id": skill.id, "skillName": f"Skill{skill.id}", "skillDesc": f"SkillDesc{skill.id}",
            "skillIcon": f"icon/skills/{skill.icon}", "scoreNum": skill.score, "skillIdentify": skill.badge,
            "frontSkills": list(skill.needs), "skillValue": skill.shown, "skillClassify": [skill.pool],
            "relateBuffId": SKILL_BUFFS + skill.id, "radomRate": weight,
            "togetherRate": weight if skill.score < PURPLE else weight * 3 // 2,
            "combatRate": weight // 2 if skill.luxury else 0, "limit": skill.limit, "chapter": skill.chapter,
            "airdropSkills": "5;6" if skill.pool in (FIREPOWER, AMMO) and skill.needs == (0,) else ""}


def turn_row(turn, offer, reroll):
    return {"id": turn, **{f"skill{slot}": ids for slot, ids in enumerate(offer, 1)},
            **{f"RepeatSkill{slot}": ids for slot, ids in enumerate(reroll, 1)}}


def tables():
    buffs = {**{SKILL_BUFFS + skill.id: skill.buff for skill in SKILLS}, **INNATE_BUFFS}
    return {
        "CfgSkill": [skill_row(skill) for skill in SKILLS],
        "CfgBuff": [buff_row(*entry) for entry in buffs.items()],
        "CfgGuideSkillSelect": [turn_row(turn, *lists) for turn, lists in enumerate(SCRIPTED_TURNS, 1)],
        "CfgBattleExp": [{"id": level, "battleExp": 50 * level * (level + 1)} for level in range(1, RUN_LEVELS + 1)],
    }
