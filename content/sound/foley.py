"""The small noises that effects are put together from."""

from synth import mix, noise, pitch, ring, tone


def click(frequency, seed=0, decay=0.008):
    """A small hard part snapping into place."""
    return noise(decay * 6, seed).bandpass(frequency, 2.5).decay(decay).peak() + ring(frequency * 0.7, decay * 1.5) * 0.3


def thump(frequency, decay):
    """A low blow whose pitch drops as it dies."""
    return tone((frequency * 2.4, frequency, frequency * 0.8, frequency * 0.7, frequency * 0.6), decay * 5).decay(decay)


def burst(sweep, decay, seed=0):
    """A rush of noise that darkens through `sweep`."""
    return noise(decay * 5, seed).lowpass(sweep).decay(decay).peak()


def swish(sweep, seconds, seed=0):
    """Cloth, air or sliding metal."""
    return noise(seconds, seed).bandpass(sweep).fade(seconds * 0.4, seconds * 0.6).peak()


def scatter(count, seconds, frequency, seed=0):
    """Fragments landing, fewer and fainter as time goes on."""
    shares = [(n * 0.618 + seed * 0.37) % 1 for n in range(count)]
    return mix(*[click(frequency * (0.6 + (n * 0.414) % 1), seed + n, 0.005).at(seconds * share ** 2) * (1 - 0.85 * share)
                 for n, share in enumerate(shares)])


def bell(frequency, decay=0.12):
    return ring(frequency, decay, (1, 2, 3.01, 4.2)).fade(0.002, 0)


def horn(frequency, seconds):
    body = tone(frequency, seconds + 0.12, "saw") + tone(frequency * 1.006, seconds + 0.12, "saw")
    return body.lowpass((frequency * 2, frequency * 6, frequency * 4, frequency * 2.5)).fade(0.02, 0.12) * 0.5


def run(notes, gap, voice=bell, length=0.12):
    """Notes one after another; with no gap, a chord."""
    return mix(*[voice(pitch(note), length).at(gap * n) for n, note in enumerate(notes.split())])
