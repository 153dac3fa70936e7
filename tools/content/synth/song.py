"""A step sequencer for looping stereo music, sixteen steps to the bar."""

import functools
import math
import re

from .sound import HIGHEST, Sound, frames, loudness, pitch, true_peak

STEPS = 16
ACCENTS = {"X": 1.0, "x": 0.65, "o": 0.35}


@functools.cache
def _played(instrument, *arguments):
    return instrument(*arguments).samples


class Song:
    """Whatever rings on past the last bar sounds at the start, so the loop has no seam.

    An instrument is a function of a frequency and a length in seconds; a drum is a function of nothing.
    A chord is a text of notes, lowest first: "A2 A3 C4 E4".
    """

    def __init__(self, tempo, bars):
        self.step = 60 / tempo / 4
        self.length = frames(bars * STEPS * self.step)
        self.channels = ([0.0] * self.length, [0.0] * self.length)

    def _put(self, samples, step, gain, pan):
        start = frames(step * self.step) % self.length
        room = self.length - start
        angle = (pan + 1) * math.pi / 4
        for channel, level in zip(self.channels, (gain * math.cos(angle), gain * math.sin(angle))):
            for place, piece in ((start, samples[:room]), (0, samples[room:])):
                end = place + len(piece)
                channel[place:end] = [old + new * level for old, new in zip(channel[place:end], piece)]

    def _note(self, instrument, frequency, step, steps, gain, pan, echo):
        samples = _played(instrument, frequency, steps * self.step)
        self._put(samples, step, gain, pan)
        if echo:
            self._put(samples, step + 3, gain * echo, -0.8)
            self._put(samples, step + 6, gain * echo ** 2, 0.8)

    def beat(self, drum, pattern, bars, gain=1.0, pan=0.0):
        """In each of `bars`: "X" is a hard hit, "x" a plain one, "o" a soft one and "." a rest."""
        for bar in bars:
            for step, mark in enumerate(pattern):
                if mark in ACCENTS:
                    self._put(_played(drum), bar * STEPS + step, gain * ACCENTS[mark], pan)

    def figure(self, instrument, pattern, chords, first_bar=0, gain=1.0, pan=0.0, shift=0, echo=0.0):
        """A bar for each chord: a digit plays that note of it, "*" all but its lowest, "-" holds and "." rests."""
        for bar, chord in enumerate(chords, first_bar):
            notes = chord.split()
            for hit in re.finditer(r"([\d*])-*", pattern):
                for note in notes[1:] if hit[1] == "*" else [notes[int(hit[1])]]:
                    self._note(instrument, pitch(note, shift), bar * STEPS + hit.start(), len(hit[0]), gain, pan, echo)

    def tune(self, instrument, score, first_bar=0, gain=1.0, pan=0.0, shift=0, echo=0.0):
        """Plays notes with their lengths in steps, bars apart by "|": "E5:4 .:2 G5:10 | A5:16"."""
        for bar, text in enumerate(score.split("|"), first_bar):
            step = bar * STEPS
            for note, steps in (entry.split(":") for entry in text.split()):
                if note != ".":
                    self._note(instrument, pitch(note, shift), step, int(steps), gain, pan, echo)
                step += int(steps)
            if step != (bar + 1) * STEPS:
                raise ValueError(f"The bar '{text.strip()}' is not {STEPS} steps long")

    def master(self, target, low_cut=36):
        """The two channels at `target` LUFS: cleared of what lies below `low_cut` hertz and of any offset, and
        compressed harder until their true peaks stay under the ceiling.

        The filter is run over the loop's last seconds first, so that it is already settled where the loop starts.
        """
        lead = frames(2)
        cut = [Sound(channel[-lead:] + channel).highpass(low_cut).samples[lead:] for channel in self.channels]
        loudest = max(max(map(abs, channel)) for channel in cut)
        drive = 1.5
        while True:
            played = [Sound(channel).drive(drive / loudest).centred() for channel in cut]
            gain = 10 ** ((target - loudness(*played)) / 20)
            if max(map(true_peak, (channel.samples for channel in played))) * gain <= HIGHEST:
                return [channel * gain for channel in played]
            if drive > 12:
                raise ValueError(f"The song can't reach {target} LUFS under the ceiling")
            drive *= 1.3
