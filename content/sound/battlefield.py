"""Impacts, explosions, footsteps, engines and the enemy's voices."""

import random
from functools import partial

from sound.foley import bell, burst, click, scatter, swish, thump
from sound.catalogue import clip, loop, spread, variants
from synth import mix, noise, ring, tone

VOWELS = ((730, 1090, 2440), (530, 1840, 2480), (570, 840, 2410), (390, 1990, 2550), (640, 1190, 2390))


def stone(seed):
    return burst((7000, 1200), 0.02, seed) + thump(170 + seed * 14, 0.015) * 0.6 + scatter(6, 0.2, 2800, seed).at(0.03) * 0.3


def metal(seed):
    clang = click(3800, seed) + ring(820 + seed * 170, 0.06) * 0.7
    ricochet = tone((3900 - seed * 250, 1500), 0.28).fade(0.02, 0).decay(0.09) * 0.2
    return clang + ricochet if seed % 2 else clang


def wood(seed):
    return burst((3200, 600), 0.014, seed) + ring(210 + seed * 32, 0.022, (1, 2.1, 3.4)) + scatter(3, 0.1, 1500, seed) * 0.3


def explosion(take):
    """The take moves the roar's colour and length, the thump's pitch and how much debris falls."""
    roar = burst((5000, 900 * spread(take, 0.35), 380, 220, 160), 0.34 * spread(take, 0.3), take).highpass(60)
    crack = burst((9000, 1500 * spread(take, 0.4)), 0.03, take + 7) * spread(take, 0.5)
    blast = mix(crack, roar * 1.4, thump(80 * spread(take, 0.12), 0.16) * 1.1).drive(2.2)
    return (blast + scatter(18, 1.1, 1900 * spread(take, -0.3), take).at(0.15) * 0.14 * spread(take, 0.6)).reverb(0.7, 0.3)


def rupture():
    """A boss's hull giving way: a run of blasts over groaning metal and an engine that winds down."""
    blasts = [(burst((6000, 600, 200), 0.11, seed) + thump(70 + seed * 9, 0.07)).drive(1.8).at(time) * level
              for seed, (time, level) in enumerate(((0, 1), (0.4, 0.6), (0.65, 0.75), (1.1, 0.6), (1.35, 0.7), (1.7, 0.8)))]
    groan = tone((210, 150, 170, 70), 2.2, "saw").tremolo(23, 0.5).bandpass((900, 300), 3).fade(0.2, 0.9).peak()
    return mix(*blasts, groan * 0.3, scatter(20, 1.9, 2100) * 0.15).reverb(0.6, 0.25)


def stomp(take):
    """A hiss of pistons, and tons of steel on stone. The take moves the blow's pitch, the ring and the hiss."""
    blow = (thump(72 * spread(take, 0.15), 0.09) + burst((1800 * spread(take, 0.3), 200), 0.04, take) * 0.6
            + ring(240 * spread(take, 0.3), 0.07) * 0.3 * spread(take, 0.6)).drive(1.5)
    hiss = swish((3800 * spread(take, 0.2), 2200), 0.22 * spread(take, 0.3), take).at(0.1 * spread(take, 0.4))
    return (blow + hiss * 0.12).reverb(0.35, 0.2)


def footstep(take, weight=1.0):
    """A heel and then a toe. The take moves their pitch, the gap between them and the scuff; a heavier figure's step
    is deeper, and its kit rattles."""
    heel = (burst((1400 / weight * spread(take, 0.2), 350), 0.016 * weight, take)
            + thump(95 / weight * spread(take, 0.1), 0.018) * 0.7)
    toe = burst((2100 / weight * spread(take, -0.25), 500), 0.01, take + 30) * 0.55 * spread(take, 0.35)
    scuff = swish((2400, 1500 * spread(take, 0.3)), 0.08, take).at(0.03) * 0.2
    step = mix(heel, toe.at(0.055 * spread(take, 0.45) * weight), scuff)
    return step + scatter(3, 0.06, 3300, take).at(0.01) * 0.25 if weight > 1 else step


def syllable(melody, seconds, first, last, seed):
    """A buzzing throat behind a mouth that moves from one vowel to another."""
    throat = tone(melody, seconds, "saw").tremolo(31, 0.3) + noise(seconds, seed) * 0.25
    formants = [throat.bandpass(glide, 6) * level for glide, level in zip(zip(first, last), (1, 0.6, 0.3))]
    return mix(*formants).fade(0.015, seconds * 0.45).peak()


def death_cry(seed):
    low = 118 + seed * 11
    cry = syllable((low * 1.2, low * 1.5, low * 1.1, low * 0.65), 0.32 + seed * 0.04, VOWELS[seed % 2 * 4], VOWELS[2], seed)
    return (cry.drive(1.6) + (thump(80, 0.04) + burst((900, 200), 0.04, seed)).at(0.5) * 0.45).reverb(0.3, 0.25)


def radio(syllables, voice, seed):
    """Wordless chatter over a helmet radio, between two bursts of static."""
    dice = random.Random(voice + seed)
    parts, time = [swish(2600, 0.05, seed) * 0.25], 0.06
    for index in range(syllables):
        seconds = 0.24 if index == syllables - 1 else dice.uniform(0.08, 0.15)
        height = voice * dice.uniform(0.9, 1.25)
        parts.append(syllable((height, height * 1.12, height * 0.85), seconds, *dice.sample(VOWELS, 2), index).at(time))
        time += seconds + dice.uniform(0, 0.03)
    return mix(*parts, swish(2200, 0.09, seed).at(time) * 0.3).drive(3).highpass(420).lowpass(2900)


def motor(revs, seconds, rush):
    """Pistons firing `revs` times a second, under the rush of the road or the water. What a small speaker can't play
    is taken away, and the harmonics above it are driven up to carry the beat."""
    pistons = (tone(revs, seconds, "saw") + tone(revs, seconds, "square").tremolo(12, 0.6) * 0.6).lowpass(900, 1.6)
    return pistons.drive(3).highpass(130).highpass(130) + noise(seconds).lowpass(rush).highpass(150) * 0.9


def rotor(beats, whine, seconds):
    return noise(seconds).lowpass(520, 1.2).tremolo(beats, 0.92) * 3 + tone(whine, seconds, "triangle") * 0.05


def wreck(engine):
    return engine.fade(0.02, 0.8) + (metal(1) + scatter(14, 0.9, 1700) * 0.6 + thump(60, 0.1)).drive(1.5).at(0.05)


def engine(revs, rush):
    """Idling, stopping, speeding up and crashing: the game picks by place in the list."""
    return [loop(lambda: motor(revs, 2.5, rush).looped(0.5), 0.5),
            clip(lambda: motor((revs * 1.3, revs, revs * 0.5), 1.6, (rush, 200)).fade(0.05, 0.8), 0.5),
            clip(lambda: motor((revs, revs * 2, revs * 1.4, revs * 2.3), 2.2, (rush, rush * 2)).fade(0.05, 0.8), 0.55),
            clip(lambda: wreck(motor((revs * 1.6, revs * 0.4), 1.3, rush)), 0.8)]


def sounds():
    # A hit rings above every gun's body, short enough not to smear a burst.
    confirmations = [
        clip(lambda: tone((6200, 5600), 0.07).fade(0.001, 0).decay(0.018) + click(7000, decay=0.003) * 0.3, 1),
        clip(lambda: thump(140, 0.035) + bell(1175, 0.05).at(0.02) * 0.5, 0.65),
        clip(lambda: thump(140, 0.035) * 0.7 + click(4200) * 0.5 + ring(1760, 0.13, (1, 1.5, 2.76)).at(0.015) * 0.7, 0.7),
    ]
    lines = {"Idle": (5, 112), "Fire": (2, 150), "Grenade": (3, 175), "RPG": (4, 160)}
    return {
        # By place: 0-4 stone, 5 a hit, 6 a kill, 7 a kill by head shot, 8-12 metal, 13-17 wood.
        "weapon_hit/HitSound": variants(5, stone, 0.6) + confirmations + variants(5, metal, 0.5) + variants(5, wood, 0.6),
        # Low enough that a blast at every hit of a burst leaves room for the guns and the music.
        "Explosion/Explosion": variants(3, explosion, 0.35),
        "Explosion/Rupture": [clip(rupture, 0.9)],
        # The soldier's first, then the enemies'.
        "NPC/NpcFootStep/NpcFootStep": variants(4, footstep, 0.35) + variants(4, partial(footstep, weight=1.35), 0.4),
        "NPC/Mech/Stomp": variants(3, stomp, 0.8),
        "NPC/NpcDeath/NpcDeath": variants(5, death_cry, 0.6),
        **{f"NPC/NpcLine/NPCLine{name}": variants(3, partial(radio, *line), 0.25) for name, line in lines.items()},
        "NPC/Vehicle/Vehicle": engine(48, 500),
        "NPC/Boat/Boat": engine(36, 1500),
        "NPC/Choper/Choper": [loop(lambda: rotor(14, 880, 2.5).looped(0.5), 0.55),
                              clip(lambda: wreck(rotor((14, 5), (880, 200), 1.8)), 0.8)],
    }
