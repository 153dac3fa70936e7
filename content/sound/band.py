"""The instruments of the music."""

from sound.foley import burst, thump
from synth import mix, noise, ring, tone


def kick():
    """A body that falls from 80 to 55 hertz, where a small speaker still moves, under a click that it can always play."""
    body = tone((190, 80, 66, 58, 55), 0.3).decay(0.045)
    return (body + burst((5000, 1500), 0.005) * 0.9).drive(1.8).fade(0.001, 0)


def snare():
    return (noise(0.25).bandpass(2800, 0.5).decay(0.055) + tone((240, 170), 0.15).decay(0.03) * 0.7).reverb(0.4, 0.35)


def rim():
    return (ring(820, 0.012, (1, 2.1)) * 0.7 + noise(0.06).bandpass(2200).decay(0.012)).reverb(0.5, 0.5)


def hat():
    return noise(0.07, 1).highpass(7500).decay(0.016)


def open_hat():
    return noise(0.25, 2).highpass(6500).decay(0.07)


def crash():
    return noise(2, 3).highpass(3800).lowpass((14000, 6000)).decay(0.5)


def war_drum():
    return (thump(78, 0.09) + burst((1400, 200), 0.03) * 0.5).drive(1.5).fade(0.001, 0).reverb(0.5, 0.3)


def tom():
    return (thump(135, 0.06) + burst((2500, 400), 0.015) * 0.4).fade(0.001, 0)


def _saws(frequency, seconds, spread):
    return mix(*[tone(frequency * (1 + spread * side), seconds, "saw") for side in (-1, 0, 1.1)]) * (1 / 3)


def round_bass(frequency, seconds):
    """A soft root with its overtones, which carry the line where the root itself is not heard."""
    growl = tone(frequency, seconds, "saw").lowpass((1400, 600, 450))
    return (tone(frequency, seconds) * 0.6 + growl).fade(0.006, 0.04)


def hard_bass(frequency, seconds):
    growl = tone(frequency, seconds, "saw").lowpass((2600, 900, 600), 1.6)
    return (growl + tone(frequency, seconds, "triangle") * 0.5).drive(1.8).fade(0.003, 0.025)


def pad(frequency, seconds):
    return _saws(frequency, seconds + 0.5, 0.005).lowpass((700, 1600, 900)).fade(0.4, 0.6)


def pluck(frequency, seconds):
    length = seconds + 0.15
    return tone(frequency, length, "square").lowpass((frequency * 8, frequency * 2, frequency)).fade(0.002, 0).decay(0.11)


def keys(frequency, seconds):
    return ring(frequency, 0.16 + seconds * 0.3, (1, 2, 3, 4.01)).fade(0.004, 0) * 0.6


def lead(frequency, seconds):
    scoop = (frequency * 0.98,) + (frequency, frequency * 1.004, frequency, frequency * 0.996) * max(1, round(seconds * 5))
    body = tone(scoop, seconds + 0.06, "square") * 0.4 + _saws(frequency, seconds + 0.06, 0.004)
    return body.lowpass((3600, 2200)).fade(0.012, 0.09)


def brass(frequency, seconds):
    return _saws(frequency, seconds + 0.08, 0.006).lowpass((1100, 3400, 2200, 1400), 1.1).fade(0.015, 0.1)


def guitar(frequency, seconds):
    """A fifth through an overdriven amplifier."""
    strings = _saws(frequency, seconds, 0.003) + _saws(frequency * 1.5, seconds, 0.003)
    return strings.lowpass((2400, 600)).drive(5).lowpass(3200).highpass(110).fade(0.003, 0.03)
