"""The instruments and tools that the effects are built from.

A sound is a mono numpy array. Times are in seconds and pitches in hertz, or note names such as
"A4". A curve is one number, or a list of numbers spread evenly over the sound's length.
"""

import numpy as np
from scipy import signal

RATE = 44100

_random = np.random.RandomState(0)


def seed(value):
    """Restarts the noise, so that a sound does not depend on those rendered before it."""
    _random.seed(value)


def between(low, high):
    return _random.uniform(low, high)


def db(decibels):
    return 10 ** (decibels / 20)


def hz(pitch):
    if not isinstance(pitch, str):
        return pitch
    step = "C D EF G A B".index(pitch[0]) + {"#": 1, "b": -1}.get(pitch[1], 0)
    return 440 * 2 ** ((step - 9) / 12 + int(pitch[-1]) - 4)


def clock(length):
    return np.arange(round(length * RATE)) / RATE


def curve(points, count):
    values = [hz(point) for point in (points if isinstance(points, list) else [points])]
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


# Shaping


def fade(sound, attack=0.002, release=0.01):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def shape(sound, levels):
    return fade(sound * curve(levels, len(sound)))


def struck(sound, attack=0.002):
    """Lets the sound die away by 50 dB over its length."""
    return fade(sound * db(np.linspace(0, -50, len(sound))), attack)


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "low", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), sound)


def mix(*layers):
    """Sums layers, each given as (start time, gain, sound)."""
    out = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        first = round(start * RATE)
        out[first : first + len(sound)] += gain * sound
    return out


def run(instrument, notes, gap, length):
    """Plays the notes, given as one string, `gap` seconds apart."""
    return mix(*[(i * gap, 1, instrument(note, length)) for i, note in enumerate(notes.split())])


def room_response(length):
    """The echo of a wooden room, at unit energy: the highs die sooner than the lows."""
    count = round(length * RATE)
    body = lowpass(_random.randn(count), 2200) * db(np.linspace(0, -60, count))
    air = lowpass(_random.randn(count), 7000) * db(np.linspace(-8, -130, count))
    echo = np.concatenate([np.zeros(RATE // 70), fade(highpass(body + air, 180), 0.012)])
    return echo / np.sqrt(np.sum(echo**2))


def room(sound, amount=0.15, length=0.6):
    return mix((0, 1, sound), (0, amount, signal.fftconvolve(sound, room_response(length))))


def window_powers(sound, window):
    """Power as the ear weighs it (less bass, more treble), in overlapping windows."""
    heard = highpass(sound, 70)
    heard = heard + 0.58 * signal.lfilter(*signal.butter(1, 1700, "high", fs=RATE), heard)
    count = round(window * RATE)
    energy = np.cumsum(np.pad(heard**2, count))
    return (energy[count:] - energy[:-count])[:: count // 20] / count


# Sources


def tone(pitch, length, harmonics=(1,)):
    """A steady tone whose pitch follows a curve."""
    phase = 2 * np.pi * np.cumsum(curve(pitch, len(clock(length)))) / RATE
    return sum(gain * np.sin(phase * (i + 1)) for i, gain in enumerate(harmonics))


def hiss(centre, length, octaves=1.0):
    """A band of noise, `octaves` wide, whose centre follows a curve."""
    count = len(clock(length))
    bins, _, frames = signal.stft(_random.randn(max(count, 512)), RATE, nperseg=512)
    distance = np.log2(np.maximum(bins, 1)[:, None] / curve(centre, frames.shape[1]))
    noise = signal.istft(frames * np.exp(-2 * (distance / octaves) ** 2), RATE)[1][:count]
    return 0.4 * noise / noise.std()


def ring(pitch, length, modes, attack=0.001):
    """A struck object. Each mode is (frequency ratio, gain, share of the length it lasts)."""
    audible = [mode for mode in modes if hz(pitch) * mode[0] < 14000]
    return mix(*[(0, gain, struck(tone(hz(pitch) * ratio, length * share), attack))
                 for ratio, gain, share in audible])


# Instruments


def tine(pitch, length=0.6):
    """A tooth of the music box's comb."""
    return ring(pitch, length, [(1, 1, 1), (2, 0.14, 0.6), (6.27, 0.1, 0.18)])


def wood(pitch, length=0.09):
    knock = ring(pitch, length, [(1, 1, 1), (2.57, 0.4, 0.55), (4.2, 0.15, 0.35)])
    return mix((0, 1, knock), (0, 0.25, struck(hiss(2200, 0.02, 1.5), 0.0005)))


def marimba(pitch, length=0.35):
    return ring(pitch, length, [(1, 1, 1), (2, 0.2, 0.6), (4, 0.35, 0.35)], 0.002)


def pluck(pitch, length=0.7):
    partials = [(n, abs(np.sin(n * 0.7)) / n**1.3, n**-0.6) for n in range(1, 12)]
    return ring(pitch, length, partials, 0.002)


def bell(pitch, length=0.9):
    return ring(pitch, length, [(1, 1, 1), (1.004, 0.4, 1), (2.01, 0.35, 0.6), (2.76, 0.3, 0.45),
                                (5.4, 0.08, 0.2)])


def metal(pitch, length=0.5):
    return ring(pitch, length, [(1, 1, 1), (1.51, 0.6, 0.7), (2.32, 0.5, 0.55), (3.17, 0.3, 0.35),
                                (4.43, 0.15, 0.2)], 0.0005)


def drum(pitch, length=0.3):
    """Its overtones carry it on a phone's speaker, which has no bass."""
    low = hz(pitch)
    return struck(tone([low * 1.9, low * 1.1, low, low * 0.9, low * 0.85], length, (1, 0.4, 0.2)))


def bubble(pitch, length=0.09):
    return struck(tone([hz(pitch), hz(pitch) * 2.3], length, (1, 0.08)), 0.005)


def scatter(instrument, count, spread, low, high, length):
    """Small things falling: ever quieter hits at chance pitches over `spread` seconds."""
    return mix(*[(spread * (i + between(0, 0.8)) / count, 1 - 0.8 * i / count,
                  instrument(between(low, high), length)) for i in range(count)])


def syllable(pitch, formants, length=0.105):
    """A tiny sung vowel: `formants` are the mouth's two resonances."""
    middle = curve(pitch, 8).mean()
    harmonics = [1] + [sum(0.9 / (1 + ((n * middle - formant) / 260) ** 2) for formant in formants)
                       / n**0.7 for n in range(2, 9)]
    return fade(shape(tone(pitch, length, harmonics), [1, 1, 0.7, 0.3]), 0.014, 0.04)
