"""The hall's music and the battles'. A battle's second layer joins for a boss, so it has the first one's length."""

from collections import namedtuple
from functools import partial

from sound import band
from sound.catalogue import music
from synth import Song

BARS = 16
ALL, FIRST_HALF, SECOND_HALF = range(BARS), range(8), range(8, BARS)
# In LUFS. Both layers of a battle are at the battle's level, so that the second one adds to the first.
HALL_LOUDNESS, BATTLE_LOUDNESS = -14, -16

CHORDS = {
    "Am": "A2 A3 C4 E4", "F": "F2 A3 C4 F4", "C": "C3 G3 C4 E4", "G": "G2 G3 B3 D4", "Dm": "D2 A3 D4 F4",
    "Em": "E2 G3 B3 E4", "Bb": "Bb2 Bb3 D4 F4", "Gm": "G2 G3 Bb3 D4", "A": "A2 A3 C#4 E4", "D": "D2 A3 D4 F#4",
    "B": "B2 F#3 B3 D#4", "E": "E2 G#3 B3 E4",
}


def progression(names):
    return [CHORDS[name] for name in names.split()]


def hall():
    song = Song(96, BARS)
    chords = progression("Am F C G Am F C G F G C Am F G Am Am")
    song.beat(band.kick, "X......x..X.....", ALL, 0.48)
    song.beat(band.rim, "....X.......X...", FIRST_HALF, 0.3, 0.2)
    song.beat(band.snare, "....X.......X..o", SECOND_HALF, 0.35)
    song.beat(band.hat, "x.o.x.oox.o.x.oo", ALL, 0.2, -0.35)
    song.beat(band.tom, "..........x.xoXx", (7, 15), 0.3, 0.3)
    song.beat(band.crash, "x", (0, 8), 0.15, 0.3)
    song.figure(band.round_bass, "0-----.0-.0---0-", chords, gain=0.33)
    song.figure(band.pad, "*---------------", chords, gain=0.15, pan=-0.2)
    song.figure(band.pluck, "1.2.3.2.1.3.2.3.", chords, gain=0.09, pan=0.5, echo=0.4)
    song.tune(band.keys, """E5:4 A4:2 C5:2 E5:3 D5:3 C5:2 | C5:6 A4:2 F4:4 .:4 | G4:2 C5:2 E5:4 G5:3 E5:3 C5:2 | D5:12 .:4 |
                            E5:4 A4:2 C5:2 E5:3 G5:3 E5:2 | A5:6 F5:2 C5:4 .:4 | E5:3 D5:3 C5:2 E5:4 G5:4 | D5:8 B4:4 G4:4""",
              gain=0.3, echo=0.35)
    song.tune(band.brass, """A4:6 C5:2 F5:6 E5:2 | D5:6 B4:2 G4:4 D5:4 | E5:6 G5:2 E5:4 D5:2 C5:2 | C5:4 B4:2 A4:10 |
                             A4:4 C5:4 F5:4 A5:4 | G5:6 F5:2 E5:4 D5:4 | E5:4 C5:2 B4:2 A4:8 | .:16""",
              8, gain=0.33, echo=0.3)
    return song.master(HALL_LOUDNESS)


Theme = namedtuple("Theme", "tempo chords kick bass call tune")
THEMES = {
    "Battle": Theme(132, "Dm Dm Bb C Dm Dm Gm A Bb C Dm Dm Bb C A A", "X.....x.X.x.....", "0-.00-.00-0-.00-",
                    "D4:3 F4:3 A4:6 G4:2 F4:2 | D4:8 .:8 | D4:3 F4:3 Bb4:6 A4:2 F4:2 | G4:8 .:8 |"
                    "D4:3 F4:3 A4:6 C5:2 A4:2 | D5:8 .:8 | D5:3 Bb4:3 G4:6 A4:2 Bb4:2 | A4:8 C#5:4 E5:4",
                    "F5:6 D5:2 Bb4:4 D5:4 | E5:6 C5:2 G4:4 E5:4 | F5:3 E5:3 D5:2 A5:8 | .:4 A5:2 G5:2 F5:4 E5:4 |"
                    "D5:6 F5:2 Bb5:6 A5:2 | G5:6 E5:2 C5:4 G5:4 | A5:8 G5:2 F5:2 E5:4 | C#5:8 .:8"),
    "Highway": Theme(148, "Em Em C D Em Em Am B C D Em G C D B B", "X...X...X...X...", "0-000-000-000-00",
                     "E4:2 G4:2 B4:4 .:2 B4:2 A4:2 G4:2 | B4:6 E4:6 .:4 | E4:2 G4:2 C5:4 .:2 C5:2 B4:2 G4:2 | A4:12 .:4 |"
                     "E4:2 G4:2 B4:4 .:2 B4:2 D5:2 B4:2 | E5:6 B4:6 .:4 | C5:3 B4:3 A4:4 E4:2 A4:4 | B4:8 D#5:4 F#5:4",
                     "G5:6 E5:6 C5:4 | F#5:6 D5:6 A5:4 | G5:3 F#5:3 E5:2 B5:8 | B5:4 A5:4 G5:4 D5:4 |"
                     "E5:6 G5:6 C6:4 | A5:6 F#5:6 D5:4 | F#5:6 A5:2 G5:4 F#5:4 | D#5:8 .:8"),
    "Harbour": Theme(140, "Am Am F G Am Am Dm E F G Am C F G E E", "X..x..X...X..x..", "0-.0-00-0-.0-00-",
                     "A4:3 C5:3 E5:4 D5:2 C5:2 B4:2 | A4:8 .:8 | F4:3 A4:3 C5:4 B4:2 A4:2 G4:2 | E4:8 .:8 |"
                     "A4:3 C5:3 E5:4 G5:2 E5:2 C5:2 | A5:8 .:8 | F5:3 E5:3 D5:4 C5:2 B4:4 | G#4:8 B4:4 E5:4",
                     "E5:6 C5:2 A4:4 C5:4 | D5:6 B4:2 G4:4 B4:4 | C5:3 B4:3 A4:2 E5:8 | .:4 E5:2 D5:2 C5:4 B4:4 |"
                     "A4:6 C5:2 F5:6 E5:2 | D5:6 B4:2 G4:4 D5:4 | E5:8 D5:2 C5:2 B4:4 | G#4:8 .:8"),
    "Clinic": Theme(136, "G G Em C G G Am D Em C G D C D Em Em", "X...x.X...X...x.", "0-.0-.0-0-.00-0-",
                    "G4:3 B4:3 D5:4 C5:2 B4:2 A4:2 | G4:8 .:8 | E4:3 G4:3 B4:4 A4:2 G4:2 E4:2 | C5:8 .:8 |"
                    "G4:3 B4:3 D5:4 G5:2 D5:2 B4:2 | A4:8 .:8 | D5:3 C5:3 B4:4 A4:2 G4:4 | F#4:8 A4:4 D5:4",
                    "B4:6 G4:2 E4:4 G4:4 | C5:6 A4:2 E4:4 A4:4 | B4:3 A4:3 G4:2 D5:8 | .:4 D5:2 C5:2 B4:4 A4:4 |"
                    "G4:6 B4:2 E5:6 D5:2 | C5:6 A4:2 E4:4 C5:4 | D5:8 C5:2 B4:2 A4:4 | F#4:8 .:8"),
    "Delta": Theme(112, "Dm Dm Bb C Dm Dm Gm A Bb C Dm Am Bb Gm A A", "X..x..X...X..x..", "0-.0.-0--0.0-.0-",
                   "D4:3 F4:3 A4:4 G4:2 F4:2 E4:2 | D4:8 .:8 | Bb4:3 A4:3 G4:4 F4:2 E4:4 | C#4:8 .:8 |"
                   "D4:3 F4:3 A4:4 D5:2 C5:2 A4:2 | G4:8 .:8 | Bb4:3 C5:3 D5:4 A4:2 F4:4 | E4:8 A4:4 C#5:4",
                   "A4:6 F4:2 D4:4 F4:4 | G4:6 E4:2 C4:4 E4:4 | F4:3 E4:3 D4:2 A4:8 | .:4 A4:2 G4:2 F4:4 E4:4 |"
                   "D4:6 F4:2 Bb4:6 A4:2 | G4:6 E4:2 C#4:4 G4:4 | A4:8 G4:2 F4:2 E4:4 | D4:8 .:8"),
    "Coast": Theme(144, "E E C D E E Am B C D E G C Am B B", "X...X.x.X...X.x.", "0-0-.00-0-0-.00-",
                   "E4:2 G4:2 B4:4 A4:2 G4:2 F#4:4 | E4:8 .:8 | C5:3 B4:3 A4:4 G4:2 F#4:4 | D#4:8 .:8 |"
                   "E4:2 G4:2 B4:4 E5:2 D5:2 B4:4 | A4:8 .:8 | C5:3 D5:3 E5:4 B4:2 G4:4 | F#4:8 B4:4 D#5:4",
                   "B4:6 G4:2 E4:4 G4:4 | A4:6 F#4:2 D4:4 F#4:4 | G4:3 F#4:3 E4:2 B4:8 | .:4 B4:2 A4:2 G4:4 F#4:4 |"
                   "E4:6 G4:2 C5:6 B4:2 | A4:6 F#4:2 D#4:4 A4:4 | B4:8 A4:2 G4:2 F#4:4 | E4:8 .:8"),
    "Quarantine": Theme(124, "Dm Dm Bb A Dm Dm Gm A Bb C Dm A Gm A Dm Dm", "X..x.X..X..x.X..", "0-.0-0.-0-.0-0.-",
                        "D4:3 F4:3 A4:4 G4:2 F4:2 E4:2 | D4:8 .:8 | Bb3:3 D4:3 F4:4 E4:2 D4:2 C#4:2 | A3:8 .:8 |"
                        "D4:3 F4:3 A4:4 D5:2 A4:2 F4:2 | G4:8 .:8 | Bb4:3 A4:3 G4:4 F4:2 E4:4 | C#4:8 E4:4 A4:4",
                        "F4:6 D4:2 A3:4 D4:4 | G4:6 Bb3:2 D4:4 G4:4 | F4:3 E4:3 D4:2 A4:8 | .:4 A4:2 G4:2 F4:4 E4:4 |"
                        "D4:6 F4:2 Bb4:6 A4:2 | G4:6 E4:2 C#4:4 G4:4 | A4:8 G4:2 F4:2 E4:4 | D4:8 .:8"),
    "Dam": Theme(144, "Gm Gm Bb F Dm Dm C A Gm Bb F C Dm Gm A A", "X..x..X.X..x..X.", "0-.0-00-0-.0-0-0",
                 "G4:4 Bb4:2 D5:2 G5:4 F5:2 D5:2 | F5:8 .:8 | D5:3 C5:3 Bb4:4 A4:2 G4:4 | A4:8 .:8 |"
                 "G4:4 Bb4:2 D5:2 Bb5:4 A5:2 F5:2 | G5:8 .:8 | F5:3 E5:3 D5:4 C#5:2 A4:4 | A4:8 C#5:4 E5:4",
                 "D5:6 Bb4:2 G4:4 Bb4:4 | C5:6 A4:2 F4:4 A4:4 | D5:3 C5:3 Bb4:2 F5:8 | .:4 F5:2 E5:2 D5:4 C5:4 |"
                 "Bb4:6 D5:2 G5:6 F5:2 | E5:6 C5:2 A4:4 E5:4 | F5:8 E5:2 D5:2 C#5:4 | A4:8 .:8"),
    "Refinery": Theme(152, "Em Em C B Em Em Am B C D Em Em Am B E E", "X.X...X.X.X...X.", "00-000-00-0-000-",
                      "E4:2 E4:2 G4:2 B4:2 E5:4 D5:2 B4:2 | C5:8 .:8 | B4:3 A4:3 G4:4 F#4:2 E4:4 | D#4:8 .:8 |"
                      "E4:2 E4:2 G4:2 B4:2 E5:4 G5:2 E5:2 | A5:8 .:8 | G5:3 F#5:3 E5:4 D5:2 B4:4 | D#5:8 B4:4 F#4:4",
                      "B4:6 G4:2 E4:4 B4:4 | C5:6 A4:2 E4:4 C5:4 | B4:3 A4:3 G4:2 B4:8 | .:4 B4:2 C5:2 D5:4 D#5:4 |"
                      "E5:6 B4:2 G4:6 B4:2 | A4:6 C5:2 E5:4 A5:4 | G5:8 F#5:2 E5:2 D#5:4 | E5:8 .:8"),
    "Citadel": Theme(124, "Am F Dm E Am F G E F G Am Dm F E Am Am", "X...X...X...X.x.", "0---0-0-0---0-00",
                     "A4:4 C5:4 E5:4 A5:4 | F5:8 D5:8 | B4:4 D5:4 E5:4 G#5:4 | E5:8 .:8 |"
                     "A4:4 C5:4 E5:4 A5:4 | F5:8 D5:8 | G5:4 F5:4 E5:4 D5:4 | E5:12 .:4",
                     "C5:6 B4:2 A4:4 E5:4 | F5:6 E5:2 D5:4 C5:4 | C5:4 D5:4 E5:8 | D5:4 C5:4 B4:8 |"
                     "A4:6 C5:2 F5:6 E5:2 | D5:6 C5:2 B4:4 G#4:4 | A4:16 | .:16"),
}


def battle(theme):
    song = Song(theme.tempo, BARS)
    chords = progression(theme.chords)
    song.beat(band.kick, theme.kick, ALL, 0.48)
    song.beat(band.snare, "....X.......X...", ALL, 0.5)
    song.beat(band.snare, "........o.oox.xx", (7, 15), 0.45)
    song.beat(band.hat, "xoXoxoXoxoXoxoXo", ALL, 0.17, -0.35)
    song.beat(band.open_hat, "..x...x...x...x.", SECOND_HALF, 0.14, 0.35)
    song.beat(band.crash, "X", (0, 8), 0.17, 0.3)
    song.figure(band.hard_bass, theme.bass, chords, gain=0.27)
    song.figure(band.pad, "*---------------", chords, gain=0.12, pan=-0.3)
    song.figure(band.pluck, "1231231212312321", chords, gain=0.08, pan=0.5)
    song.tune(band.brass, theme.call, gain=0.33, echo=0.3)
    song.tune(band.lead, theme.tune, 8, gain=0.18, echo=0.35)
    return song.master(BATTLE_LOUDNESS)


def boss(theme):
    song = Song(theme.tempo, BARS)
    chords = progression(theme.chords)
    song.beat(band.war_drum, "X..x..X...x.X.x.", ALL, 0.5, -0.15)
    song.beat(band.tom, "..o..o..xo.o.xox", ALL, 0.35, 0.4)
    song.beat(band.crash, "X", range(0, BARS, 2), 0.16, -0.4)
    song.figure(band.guitar, "0--0--0-000-0-00", chords, gain=0.2, pan=-0.6, shift=12)
    song.figure(band.guitar, "0--0--0-..0---..", chords, gain=0.16, pan=0.6, shift=24)
    song.figure(band.brass, "*-.*-.*---......", chords, gain=0.16, shift=12)
    song.tune(band.brass, theme.tune, 8, gain=0.3, shift=-12)
    return song.master(BATTLE_LOUDNESS)


def sounds():
    layers = {f"BGM/{name}/BGM{index}": music(partial(layer, theme))
              for name, theme in THEMES.items() for index, layer in enumerate((battle, boss))}
    return {"BGM/Lobby/BGM0": music(hall), **layers}
