"""Guns. A shot of the soldier's is four layers that the game plays together: action, report, thump and tail."""

from collections import namedtuple

from sound.foley import burst, click, swish, thump
from sound.catalogue import clip, variants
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


def report(gun, seed):
    crack = noise(0.03, seed).highpass(2500).decay(0.005)
    body = noise(gun.decay * 6, seed + 50).bandpass((gun.body * 2, gun.body, gun.body * 0.6), 0.9).decay(gun.decay).peak()
    blast = burst((9000, 2200, 700), gun.decay * 0.8, seed + 90)
    return mix(crack * 1.2, body, blast * 0.8, thump(gun.low * 2, gun.decay * 0.6) * 0.8).drive(2.2)


def rocket(seed):
    return report(GUNS["launcher"], seed) + noise(0.9, seed).bandpass((700, 2600, 1500, 800)).fade(0.05, 0).decay(0.3) * 1.8


def laser(frequency, seed):
    beam = tone((frequency * (1 + seed * 0.04), frequency / 3, frequency / 6), 0.16, "square").lowpass(5000).decay(0.04)
    return beam + click(3500, seed) * 0.5


def tail(gun, seed):
    rumble = noise(gun.tail, seed).lowpass((2600, 700, 300)).highpass(110).fade(0.03, 0).decay(gun.tail / 3.5)
    return rumble.echo(0.17, 0.35, 2)


def action(gun, seed):
    return click(gun.body + 2200, seed) + click(gun.body + 1100, seed + 9, 0.011).at(gun.decay) * 0.7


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
    fire = rocket if name == "launcher" else lambda seed: report(gun, seed)
    return {
        f"{folder}/Fire": variants(TAKES, fire, 0.9),
        f"{folder}/Mechanic": variants(TAKES, lambda seed: action(gun, seed), 0.4),
        f"{folder}/LFE": variants(1, lambda seed: thump(gun.low, gun.decay * 1.3).drive(1.8), 0.6),
        f"{folder}/Atmo": variants(2, lambda seed: tail(gun, seed), 0.35),
        f"{folder}/Reload": variants(1, lambda seed: reload(gun), 0.8),
        f"{folder}/PutUp": variants(1, lambda seed: swish((500, 1600), 0.13) * 0.5 + click(gun.body + 900).at(0.1), 0.45),
        f"{folder}/PutDown": variants(1, lambda seed: swish((1400, 450), 0.16) + thump(130, 0.02).at(0.1), 0.3),
    }


def distant(name):
    return lambda seed: report(GUNS[name], seed + 20).lowpass(3800).reverb(GUNS[name].tail, 0.5)


def sounds():
    shots = {
        "drone": lambda seed: laser(2600, seed),
        "enemy_rifle": distant("rifle"),
        "enemy_sniper": distant("sniper"),
        "enemy_gatling": distant("smg"),
        "enemy_cannon": distant("shotgun"),
        "enemy_rocket": rocket,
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
