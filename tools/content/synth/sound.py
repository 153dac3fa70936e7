"""Mono sounds as values: every operation gives a new one, so a recipe reads as a chain.

Wherever a frequency is asked for, a tuple of frequencies glides through them over the sound's length.
"""

import io
import math
import random
import wave
from array import array
from itertools import accumulate
from operator import add, mul

RATE = 32000
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frames(seconds):
    return round(seconds * RATE)


def pitch(note, shift=0):
    """The frequency of a note such as "A4", "F#3" or "Bb2", moved by `shift` semitones."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) - 4) - 9
    return 440 * 2 ** ((semitone + shift) / 12)


def _glide(frequency, count):
    if not isinstance(frequency, tuple):
        return [frequency] * count
    legs = len(frequency) - 1
    places = (divmod(i * legs / count, 1) for i in range(count))
    return [frequency[int(leg)] * (frequency[int(leg) + 1] / frequency[int(leg)]) ** part for leg, part in places]


class Sound:
    def __init__(self, samples):
        self.samples = samples

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return mix(self, other)

    def __mul__(self, gain):
        return Sound([sample * gain for sample in self.samples])

    def at(self, seconds):
        """Starts later."""
        return Sound([0.0] * frames(seconds) + self.samples)

    def shaped(self, level_at):
        """Multiplies by a function of the time in seconds."""
        return Sound([sample * level_at(i / RATE) for i, sample in enumerate(self.samples)])

    def decay(self, seconds):
        """Falls to about a third in every `seconds`, and to silence at the end."""
        levels = accumulate([1.0] + [math.exp(-1 / (seconds * RATE))] * len(self), mul)
        return Sound(list(map(mul, self.samples, levels))).fade(0, len(self) / RATE / 5)

    def fade(self, attack, release):
        samples = list(self.samples)
        rise, fall = min(frames(attack), len(self)), min(frames(release), len(self))
        for i in range(rise):
            samples[i] *= i / rise
        for i in range(fall):
            samples[-1 - i] *= i / fall
        return Sound(samples)

    def tremolo(self, frequency, depth):
        return Sound([sample * (1 - depth * (1 + swing) / 2)
                      for sample, swing in zip(self.samples, tone(frequency, len(self) / RATE).samples)])

    def drive(self, amount):
        """Soft clipping, which adds harmonics and weight."""
        return Sound([math.tanh(sample * amount) for sample in self.samples])

    def peak(self, level=1.0):
        return self * (level / max(map(abs, self.samples)))

    def lowpass(self, frequency, resonance=0.7):
        return self._filter(frequency, resonance, 1, 0, 0)

    def bandpass(self, frequency, resonance=1.5):
        return self._filter(frequency, resonance, 0, 1 / resonance, 0)

    def highpass(self, frequency, resonance=0.7):
        return self._filter(frequency, resonance, 0, 0, 1)

    def _filter(self, frequency, resonance, lows, mids, highs):
        """A state-variable filter, which stays stable while its frequency moves."""
        damping = 1 / resonance
        first = second = 0.0
        samples = []
        for sample, cutoff in zip(self.samples, _glide(frequency, len(self))):
            slope = math.tan(math.pi * min(cutoff / RATE, 0.45))
            high = (sample - (damping + slope) * first - second) / (1 + slope * (slope + damping))
            band = slope * high + first
            low = slope * band + second
            first, second = 2 * band - first, 2 * low - second
            samples.append(low * lows + band * mids + high * highs)
        return Sound(samples)

    def echo(self, seconds, feedback, repeats=3):
        return mix(*[(self * feedback ** n).at(seconds * n) for n in range(repeats + 1)])

    def reverb(self, seconds, wet):
        """Adds a tail that dies away in `seconds`."""
        dry = self.samples + [0.0] * frames(seconds)
        combs = [_recirculate(dry, frames(delay), 0.001 ** (delay / seconds))
                 for delay in (0.0253, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533)]
        tail = mix(*map(Sound, combs)).samples
        for delay in (0.0051, 0.0017):
            fed = _recirculate(tail, frames(delay), 0.6)
            tail = [(1 - 0.6 ** 2) * late - 0.6 * now for now, late in zip(tail, fed)]
        return self + Sound(tail).lowpass(5000).fade(0, seconds / 4) * (wet / len(combs))

    def looped(self, overlap):
        """Fades the last `overlap` seconds into the start, so that the sound repeats without a seam."""
        count = frames(overlap)
        faded = self.fade(overlap, overlap).samples
        return Sound(list(map(add, faded[:count], faded[-count:])) + faded[count:-count])


def _recirculate(samples, delay, feedback):
    """The output of a delay line that feeds back on itself."""
    out = [0.0] * delay
    for start in range(0, len(samples) - delay, delay):
        out += [new + old * feedback for new, old in zip(samples[start:start + delay], out[start:start + delay])]
    return out[:len(samples)]


def mix(*sounds):
    total = [0.0] * max(map(len, sounds))
    for sound in sounds:
        total[:len(sound)] = map(add, total, sound.samples)
    return Sound(total)


def _saw(phase, step):
    """A sawtooth whose jump is rounded over one sample, which keeps high notes from aliasing."""
    phase %= 1
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 - (1 - phase) / step) ** 2
    return 2 * phase - 1


WAVES = {
    "sine": lambda phase, step: math.sin(TAU * phase),
    "triangle": lambda phase, step: 4 * abs((phase + 0.75) % 1 - 0.5) - 1,
    "saw": _saw,
    "square": lambda phase, step: _saw(phase, step) - _saw(phase + 0.5, step),
}


def tone(frequency, seconds, shape="sine"):
    steps = [hertz / RATE for hertz in _glide(frequency, frames(seconds))]
    return Sound(list(map(WAVES[shape], accumulate(steps), steps)))


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return Sound([2 * draw() - 1 for _ in range(frames(seconds))])


def ring(frequency, decay, partials=(1, 2.32, 3.87, 5.43)):
    """Something struck: partials that are weaker and shorter the higher they are."""
    return mix(*[tone(frequency * ratio, decay * 5).decay(decay / ratio ** 0.6) * (1 / order)
                 for order, ratio in enumerate(partials, 1) if frequency * ratio < RATE * 0.45])


def wav_bytes(*channels):
    samples = array("h", [round(sample * 32767) for frame in zip(*[c.samples for c in channels]) for sample in frame])
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        out.writeframes(samples.tobytes())
    return buffer.getvalue()
