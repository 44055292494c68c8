"""Renders the named sounds, or all of them, into assets/Audio and checks the encoded files."""

import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import music
import synth
from effects import EFFECTS
from synth import RATE, db

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "Audio"

MUSIC_LEVEL = db(-25)  # averaged over the track
EFFECT_LEVEL = db(-18)  # over the effect's loudest 0.2 s
HEADROOM = db(-2)  # encoding may raise a peak a little
MAX_PEAK = db(-1)
MAX_END = db(-50)


def encode(channels, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = np.round(channels.T * 32767).astype("<i2").tobytes()
    # A fixed stream serial makes the same sound give the same bytes.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}",
                    f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1", "-o", path, "-"],
                   input=samples, check=True)


def decode(path, channel_count):
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channel_count).T


def with_headroom(sound):
    return sound * min(1, HEADROOM / np.abs(sound).max())


def effect_level(sound):
    return np.sqrt(synth.window_powers(sound, 0.2).max())


def render_effect(name):
    """Returns the encoded sound, its level and its faults."""
    recipe, level = EFFECTS[name]
    sound = synth.highpass(recipe(), 35)
    last_heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * db(-54))[-1]
    sound = np.pad(synth.fade(sound[:last_heard], 0.0005, 0.02), RATE // 250)
    sound = with_headroom(sound * EFFECT_LEVEL * db(level) / effect_level(sound))
    path = OUTPUT / "Sound" / f"{name}.ogg"
    encode(sound[None], path, quality=6)

    heard = decode(path, 1)
    clicks = np.abs(heard[0, [0, -1]]).max() > MAX_END
    return heard, effect_level(heard[0]), ["clicks at an end"] if clicks else []


def render_track(name):
    """Returns the encoded loop, its level and its faults."""
    with tempfile.TemporaryDirectory() as scratch:
        loop = with_headroom(music.render(music.TRACKS[name], Path(scratch)) * MUSIC_LEVEL)
    path = OUTPUT / "Music" / f"{name}.ogg"
    encode(loop, path, quality=3)

    heard = decode(path, 2)
    seam = np.abs(heard[:, 0] - heard[:, -1]).max()
    jumps = seam > np.percentile(np.abs(np.diff(heard)), 95)
    return heard, music.playing_level(heard.mean(axis=0)), ["jumps at the seam"] if jumps else []


def render(name):
    """Returns a line of measurements, and whether the file is sound."""
    synth.seed(zlib.crc32(name.encode()))
    heard, level, faults = render_effect(name) if name in EFFECTS else render_track(name)
    peak = np.abs(heard).max()
    if peak > MAX_PEAK:
        faults.append("peaks too high")
    line = (f"{heard.shape[1] / RATE:7.2f} s  level {20 * np.log10(level):5.1f} dB  "
            f"peak {20 * np.log10(peak):5.1f} dB  {name}")
    return "  FAULT: ".join([line, *faults]), not faults


def main(names):
    known = [*music.TRACKS, *EFFECTS]
    if unknown := [name for name in names if name not in known]:
        sys.exit(f"No such sound: {', '.join(unknown)}")
    with ProcessPoolExecutor(3) as pool:
        lines, passed = zip(*pool.map(render, names or known))
    print("\n".join(lines))
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
