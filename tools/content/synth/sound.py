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
# The highest a sound may reach between its samples, once a player's converter has smoothed them: -1 dB.
CEILING = 10 ** (-1 / 20)
# Where a sound is set to peak at most, a tenth of a decibel below the ceiling, for the rounding to 16 bits.
HIGHEST = CEILING * 10 ** (-0.1 / 20)
# Below this a tail is silence: -60 dB.
SILENCE = 0.001
# Between-sample values at a quarter, a half and three quarters of a sample, from the sixteen samples on either side.
OVERSAMPLING = 4
REACH = 16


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

    def true_peak(self):
        return true_peak(self.samples)

    def level(self, level):
        """Scales the sound so that its true peak is `level`, and never above the ceiling."""
        return self * (min(level, HIGHEST) / self.true_peak())

    def centred(self, keep_ends=False):
        """Takes away the mean, which keeps a loop's seam. With `keep_ends` the offset is taken away under a slow rise
        and fall instead, so that a sound that starts and ends on zero still does."""
        if not keep_ends:
            mean = sum(self.samples) / len(self)
            return Sound([sample - mean for sample in self.samples])
        bump = [math.sin(math.pi * (i + 0.5) / len(self)) ** 2 for i in range(len(self))]
        offset = sum(self.samples) / sum(bump)
        return Sound([sample - offset * share for sample, share in zip(self.samples, bump)])

    def trimmed(self, fade=0.01):
        """Ends `fade` seconds after the last sample above silence, fading out over them."""
        last = next((i for i in range(len(self) - 1, -1, -1) if abs(self.samples[i]) >= SILENCE), 0)
        return Sound(self.samples[:last + 1 + frames(fade)]).fade(0, fade)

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


def _interpolators():
    """A windowed sinc for each place between two samples, with its sum of magnitudes."""
    taps = []
    for phase in range(1, OVERSAMPLING):
        offsets = [k - phase / OVERSAMPLING for k in range(-REACH + 1, REACH + 1)]
        taps.append([math.sin(math.pi * t) / (math.pi * t) * math.cos(math.pi * t / (2 * REACH)) ** 2 for t in offsets])
    return taps, max(sum(map(abs, tap)) for tap in taps)


INTERPOLATORS, _GAIN = _interpolators()


def true_peak(samples):
    """The largest magnitude of the samples and of the values between them, four to a sample.

    Only windows that hold a sample within reach of the peak are worked out: no other can rise above it.
    """
    peak = max(map(abs, samples), default=0.0)
    if peak == 0:
        return 0.0
    padded = [0.0] * REACH + list(samples) + [0.0] * REACH
    near = bytearray(len(samples) + REACH)
    for i, sample in enumerate(samples):
        if abs(sample) * _GAIN >= peak:
            near[i:i + 2 * REACH] = bytes([1]) * (2 * REACH)
    for i in (i - REACH for i, flag in enumerate(near) if flag and i >= REACH - 1):
        window = padded[i + 1:i + 1 + 2 * REACH]
        for tap in INTERPOLATORS:
            peak = max(peak, abs(sum(map(mul, tap, window))))
    return peak


def _biquad(samples, b, a):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2
        out.append(y)
        x1, x2, y1, y2 = x, x1, y, y1
    return out


def _k_weighted(samples):
    """The ear's weighting for loudness: a shelf that lifts the highs by 4 dB, and a high-pass at 38 Hz."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    high, q = 10 ** (3.999843853973347 / 20), 0.7071752369554196
    band = high ** 0.4996667741545416
    scale = 1 + k / q + k * k
    shelf = ([(high + band * k / q + k * k) / scale, 2 * (k * k - high) / scale, (high - band * k / q + k * k) / scale],
             [2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale])
    k, q = math.tan(math.pi * 38.13547087602444 / RATE), 0.5003270373238773
    scale = 1 + k / q + k * k
    low = ([1 / scale, -2 / scale, 1 / scale], [2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale])
    return _biquad(_biquad(samples, *shelf), *low)


def loudness(*channels):
    """Integrated loudness in LUFS: the mean power of 400 ms blocks a quarter apart, gated at -70 and 10 below."""
    powers = [list(accumulate((s * s for s in _k_weighted(c.samples)), initial=0.0)) for c in channels]
    block, hop = frames(0.4), frames(0.1)
    blocks = [sum((p[start + block] - p[start]) / block for p in powers)
              for start in range(0, len(channels[0]) - block + 1, hop)]
    def lufs(power):
        return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf

    gated = [power for power in blocks if lufs(power) > -70]
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [power for power in gated if lufs(power) > relative]
    return lufs(sum(gated) / len(gated))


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
