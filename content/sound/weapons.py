"""Guns. A shot of the soldier's is four layers that the game plays together: action, report, thump and tail."""

from collections import namedtuple

from sound.foley import burst, click, swish, thump
from sound.catalogue import clip, spread, variants
from synth import mix, noise, ring, tone

# The centre of the report in hertz, its length, the pitch of the thump, the length of the tail, and the reload's.
Gun = namedtuple("Gun", "body decay low tail reload")
GUNS = {
    "rifle": Gun(900, 0.045, 70, 0.5, 1.1),
    "smg": Gun(1400, 0.028, 95, 0.35, 0.9),
    "mg": Gun(620, 0.055, 58, 0.6, 1.6),
    "shotgun": Gun(480, 0.095, 52, 0.8, 1.3),
    "sniper": Gun(750, 0.12, 48, 1.4, 1.4),
    "launcher": Gun(260, 0.13, 44, 1.0, 1.5),
}
TAKES = 3


def report(gun, take, seed=0):
    """The take moves the body's pitch and length, the thump's pitch and how hard the crack is."""
    body_pitch, decay = gun.body * spread(take, 0.22), gun.decay * spread(take, -0.25)
    crack = noise(0.03, seed + take).highpass(2500 * spread(take, 0.3)).decay(0.005 * spread(take, 0.4))
    body = noise(decay * 6, seed + take + 50).bandpass((body_pitch * 2, body_pitch, body_pitch * 0.6), 0.9)
    body = body.decay(decay).peak()
    blast = burst((9000, 2200 * spread(take, -0.2), 700), decay * 0.8, seed + take + 90)
    low = thump(gun.low * 2 * spread(take, 0.15), decay * 0.6) * 0.8
    return mix(crack * 1.2 * spread(take, 0.45), body, blast * 0.8 * spread(take, -0.3), low).drive(2.2)


def rocket(take):
    whoosh = noise(0.9, take).bandpass((700, 2600 * spread(take, 0.2), 1500, 800)).fade(0.05, 0)
    whoosh = whoosh.decay(0.3 * spread(take, 0.25))
    return report(GUNS["launcher"], take) + whoosh * 1.8


def distant_rocket(take):
    """Another's launcher, far off: the whoosh comes first and the report arrives dulled, out of the hills."""
    whoosh = noise(1.1, take + 40).bandpass((500, 1900 * spread(take, 0.2), 900), 1.2).fade(0.25, 0).decay(0.35)
    report_far = report(GUNS["launcher"], take, 20).lowpass(1800 * spread(take, 0.25)).at(0.04)
    return (report_far * 0.7 + whoosh).reverb(1.2 * spread(take, 0.2), 0.7)


def laser(frequency, seed):
    beam = tone((frequency * (1 + seed * 0.04), frequency / 3, frequency / 6), 0.16, "square").lowpass(5000).decay(0.04)
    return beam + click(3500, seed) * 0.5


def tail(gun, take):
    """The take moves how long the rumble lasts, how dark it is and where the echo comes back from."""
    length, colour = gun.tail * spread(take, 0.3), spread(take, 0.5)
    rumble = noise(length, take).lowpass((2600 * colour, 700 * colour, 300 * colour)).highpass(110 * colour).fade(0.03, 0)
    return rumble.decay(length / 3.5).echo(0.17 * spread(take, 0.35), 0.35, 2)


def action(gun, take):
    """The take moves the pitch and length of both clicks, and the second one's timing and weight."""
    first, second = (gun.body + 2200) * spread(take, 0.45), (gun.body + 1100) * spread(take, -0.3)
    later = click(second, take + 9, 0.011 * spread(take, 0.45)).at(gun.decay * spread(take, 0.6))
    return click(first, take, 0.008 * spread(take, -0.2)) + later * 0.7 * spread(take, 0.5)


def put_down(gun):
    """The gun lowered to the side: its sling swishes for as long as it is heavy, and it knocks as deep as it fires."""
    length = 0.1 + gun.reload * 0.05
    return swish((gun.body + 600, gun.body * 0.5), length) + thump(gun.low * 2, 0.02).at(length * 0.65)


def reload(gun):
    """The magazine drops out, a new one is slapped in and the bolt is worked."""
    metal = gun.body + 1000
    return mix(click(metal * 1.4) * 0.6, swish((metal, metal * 0.6), 0.16).at(0.03) * 0.3,
               swish((700, 1500), 0.18, 1).at(gun.reload * 0.3) * 0.25,
               (click(metal * 0.7, 2, 0.016) + thump(150, 0.025) * 0.8).at(gun.reload * 0.48),
               rack(metal).at(gun.reload * 0.72)).reverb(0.2, 0.3)


def rack(metal):
    return mix(swish((metal * 0.7, metal * 1.5), 0.09, 3) * 0.35, click(metal * 1.2, 4).at(0.08) * 0.7,
               (click(metal * 0.8, 5, 0.015) + thump(180, 0.02) * 0.5).at(0.2))


def casing(frequency, partials, seed):
    ping = ring(frequency * (1 + seed * 0.07), 0.022, partials)
    return mix(*[ping.at(time) * level for time, level in ((0, 1), (0.11, 0.55), (0.18, 0.3), (0.225, 0.15))])


def soldier_gun(name, gun):
    folder = f"weapon/{name}"
    fire = rocket if name == "launcher" else lambda take: report(gun, take)
    return {
        f"{folder}/Fire": variants(TAKES, fire, 0.9),
        f"{folder}/Mechanic": variants(TAKES, lambda take: action(gun, take), 0.4),
        f"{folder}/LFE": variants(1, lambda seed: thump(gun.low, gun.decay * 1.3).drive(1.8), 0.6),
        f"{folder}/Atmo": variants(2, lambda take: tail(gun, take), 0.35),
        f"{folder}/Reload": variants(1, lambda seed: reload(gun), 0.8),
        f"{folder}/PutUp": variants(1, lambda seed: swish((500, 1600), 0.13) * 0.5 + click(gun.body + 900).at(0.1), 0.45),
        f"{folder}/PutDown": variants(1, lambda take: put_down(gun), 0.3),
    }


def distant(name):
    return lambda take: report(GUNS[name], take, 20).lowpass(3800).reverb(GUNS[name].tail * spread(take, 0.2), 0.5)


def sounds():
    shots = {
        "drone": lambda seed: laser(2600, seed),
        "enemy_rifle": distant("rifle"),
        "enemy_sniper": distant("sniper"),
        "enemy_gatling": distant("smg"),
        "enemy_cannon": distant("shotgun"),
        "enemy_rocket": distant_rocket,
        "enemy_laser": lambda seed: laser(1500, seed).reverb(0.3, 0.4),
        "enemy_grenade": lambda seed: (thump(130, 0.05) + burst((1500, 300), 0.04, seed) * 0.6).reverb(0.4, 0.4),
    }
    return {
        **{path: sound for name, gun in GUNS.items() for path, sound in soldier_gun(name, gun).items()},
        **{f"weapon/{name}/Fire": variants(TAKES, shot, 0.8) for name, shot in shots.items()},
        "weapon/spas12/Pump": clip(lambda: rack(1300).reverb(0.2, 0.3), 0.8),
        "weapon/shell/Eject": variants(2, lambda seed: click(4600, seed, 0.004), 0.2),
        "weapon/shell/Bounce": variants(3, lambda seed: casing(4300, (1, 1.47, 2.1), seed), 0.25),
        "weapon/cartridge/Eject": variants(2, lambda seed: click(1800, seed, 0.006), 0.25),
        "weapon/cartridge/Bounce": variants(2, lambda seed: casing(750, (1, 1.9, 3.1), seed), 0.25),
    }
