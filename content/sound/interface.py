"""Buttons, rewards and fanfares, all in the key of the hall's music."""

from sound.foley import bell, burst, click, horn, run, scatter, swish, thump
from sound.catalogue import clip, loop
from synth import mix, noise, pitch, ring, tone


def blip(sweep, decay=0.025, shape="sine"):
    return tone(sweep, decay * 5, shape).fade(0.002, 0).decay(decay)


def sparkle(start):
    return run("C6 G6 E6 C7 G6 E7", 0.055, length=0.09).at(start) * 0.3


def fanfare(lead_in, chord, gap=0.11):
    start = gap * len(lead_in.split())
    held = run(chord, 0, horn, 0.65) * 0.6 + thump(65, 0.12) + noise(1.2).highpass(5000).decay(0.3) * 0.25
    return mix(run(lead_in, gap, horn, gap * 0.6), held.at(start), sparkle(start + 0.1)).reverb(0.9, 0.5)


def anvil(note):
    return click(3000) + ring(pitch(note), 0.09) * 0.7 + thump(140, 0.03) * 0.6


def siren():
    wail = tone((220, 330, 330, 311), 0.55, "saw") + tone((233, 349, 349, 330), 0.55, "square") * 0.4
    call = wail.lowpass(1700, 1.5).fade(0.03, 0.15) * 0.5 + thump(50, 0.12)
    return call.echo(0.7, 1, 2).reverb(0.8, 0.5)


def ticks(times, notes):
    notes = notes.split()
    return mix(*[(click(2400, n % 4, 0.004) * 0.5 + blip(pitch(notes[n % len(notes)]), 0.014, "triangle")).at(time)
                 for n, time in enumerate(times)])


def reels():
    return ticks([n * 0.072 for n in range(8)], "C5 E5 G5 E5 D5 G5 A5 G5")


RECIPES = {
    "Button": (lambda: blip((620, 900, 940)) + click(2800, decay=0.003) * 0.25, 0.45),
    "ButtonNA": (lambda: blip((230, 190), 0.03, "square").lowpass(900).echo(0.11, 0.8, 1), 0.35),
    "WindowClose": (lambda: blip((760, 430, 380)) + swish((2400, 700), 0.12) * 0.2, 0.4),
    "PickupMoney": (lambda: run("B5 E6", 0.055, length=0.06) + click(5200, decay=0.004) * 0.3, 0.3),
    "PickupGem": (lambda: run("G6 C7 E7", 0.04, length=0.07).reverb(0.4, 0.5), 0.3),
    "PickupMaterial": (lambda: click(1400) * 0.6 + blip((390, 590, 600), 0.035, "triangle"), 0.4),
    "PickupEquipment": (lambda: click(1100, decay=0.014) + run("C5 G5 C6", 0.06).at(0.03) * 0.6, 0.5),
    "NewEquipment": (lambda: (swish((500, 5000), 0.3) * 0.4 + run("C5 E5 G5 C6", 0.07, length=0.22).at(0.15)
                              + sparkle(0.4)).reverb(0.8, 0.5), 0.55),
    "BossWarning": (siren, 0.7),
    "SlotMachineStop": (lambda: thump(150, 0.03) + click(1700) * 0.6 + bell(pitch("C6"), 0.1) * 0.5, 0.55),
    "ChestFall": (lambda: swish((3000, 500), 0.3) * 0.3
                  + mix(thump(62, 0.08), burst((1800, 200), 0.05) * 0.6, scatter(5, 0.2, 1300) * 0.3).at(0.28), 0.75),
    "ChestOpen": (lambda: mix(click(1500, decay=0.015), click(2100).at(0.1), swish((400, 4500), 0.45).at(0.12) * 0.5,
                              sparkle(0.35) * 2).reverb(0.6, 0.4), 0.55),
    "ChestItem": (lambda: blip((400, 1000, 1050)) + run("G5 C6", 0.06).at(0.03) * 0.6, 0.45),
    "ChestEquip": (lambda: fanfare("G4", "C4 G4 C5 E5"), 0.6),
    "EquipUpgrade": (lambda: (anvil("G5") + run("C5 E5 G5 C6", 0.05).at(0.1) * 0.5).reverb(0.5, 0.4), 0.55),
    "EquipModify": (lambda: mix(click(2000).echo(0.05, 0.95, 4) * 0.6, anvil("C6").at(0.3), sparkle(0.38)).reverb(0.6, 0.4),
                    0.55),
    "SFX_LevelUp": (lambda: fanfare("C4 E4 G4 C5 G4", "C4 G4 C5 E5", 0.09), 0.7),
    "SFX_DisassembleEquip--01": (lambda: mix(anvil("D4"), burst((6000, 900), 0.06), scatter(12, 0.5, 2600).at(0.05) * 0.6),
                                 0.55),
    "SFX_DisassembleEquip--02": (lambda: scatter(4, 0.1, 3000) * 0.5 + run("E5 A5", 0.06, length=0.07), 0.4),
    "ChapterUnlock": (lambda: click(1300, decay=0.02) + fanfare("F4 A4 G4 B4", "C4 G4 C5 G5", 0.14).at(0.15), 0.7),
    "LuckyDraw": (lambda: ticks([0.05 * n + 2.2 * (n / 32) ** 4 for n in range(32)], "G5"), 0.4),
    "ResultEvent": (lambda: fanfare("E4 G4 A4 B4", "C4 E4 G4 C5"), 0.65),
    "CountDownBeep": (lambda: tone(880, 0.13, "triangle").fade(0.004, 0.05), 0.4),
    "Result": (lambda: fanfare("G3 G3 C4 E4", "C3 G3 E4 G4", 0.15), 0.65),
}


def sounds():
    return {**{f"UI/{name}": clip(*recipe) for name, recipe in RECIPES.items()}, "UI/SlotMachine": loop(reels, 0.3)}
