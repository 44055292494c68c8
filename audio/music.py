"""Turns an ABC score into a seamless stereo loop. README.md explains the scores' %mix lines."""

import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import signal

from synth import RATE, db, highpass, lowpass, room_response, window_powers

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ROOM_SECONDS = 2.4


@dataclass(frozen=True)
class Track:
    score: str
    semitones_down: int = 0  # played like a slowed tape: lower and slower at once
    without: tuple = ()  # names of voices left out
    treble_cutoff: int = 9000


TRACKS = {
    "MainMenuBGM": Track("lantern-waltz.abc"),
    "选择们": Track("paper-roads.abc"),
    "选择们降调": Track("paper-roads.abc", 4, ("percussion", "pizzicato"), 3500),
    "BattleBgm": Track("counting-in-the-dark.abc"),
}


@dataclass(frozen=True)
class Voice:
    name: str
    abc: str  # a score of this voice alone
    seconds: float
    level: float
    pan: float
    room: float


def read_voices(score):
    header, *bodies = re.split(r"^V:\d+ ", (SCORES / score).read_text("utf-8"), flags=re.M)
    beats = int(re.search(r"^M:(\d+)/4", header, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", header, re.M)[1])
    voices = []
    for body in bodies:
        title, music = body.split("\n", 1)
        notes = re.sub(r"%.*", "", music)
        bars = notes.count("|") + sum(int(rest) - 1 for rest in re.findall(r"Z(\d+)", notes))
        settings = re.findall(r"(\w+)=(\S+)", re.search(r"^%mix .*", music, re.M)[0])
        abc = re.sub(r"\n+", "\n", header + music)  # a blank line would end the tune
        voices.append(Voice(title.split('"')[1], abc, bars * beats * 60 / tempo,
                            **{key: float(value) for key, value in settings}))
    if len({voice.seconds for voice in voices}) != 1:
        raise ValueError(f"{score}: the voices differ in their number of bars")
    return voices


def perform(voice, scratch):
    """The voice played dry, in mono."""
    abc, midi, raw = (scratch / name for name in ("voice.abc", "voice.mid", "voice.raw"))
    abc.write_text(voice.abc, "utf-8")
    log = subprocess.run(["abc2midi", abc, "-o", midi], check=True, capture_output=True, text=True)
    if re.search("Error|Warning", log.stdout):
        raise ValueError(f"{voice.name}: {log.stdout}")
    subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                    "-F", raw, SOUND_FONT, midi], check=True)
    return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def wrap(sound, count):
    """Folds whatever rings on past the loop's end back onto its start."""
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


def playing_level(sound):
    """The average level of a sound, leaving out its rests."""
    powers = window_powers(sound, 0.4)
    return np.sqrt(powers[powers > powers.max() / 100].mean())


def render(track, scratch):
    """The loop as two rows of samples, left and right, at a playing level of 1."""
    voices = [voice for voice in read_voices(track.score) if voice.name not in track.without]
    count = round(voices[0].seconds * RATE)
    dry, send = np.zeros((2, count)), np.zeros(count)
    for voice in voices:
        sound = lowpass(highpass(perform(voice, scratch), 40), track.treble_cutoff)
        sound = wrap(sound * db(voice.level) / playing_level(sound), count)
        angle = (voice.pan + 1) * np.pi / 4
        dry += np.outer([np.cos(angle), np.sin(angle)], sound)
        send += voice.room * sound
    loop = dry + [wrap(signal.oaconvolve(send, room_response(ROOM_SECONDS)), count) * db(-3)
                  for _ in ("left", "right")]
    if track.semitones_down:
        loop = signal.resample(loop, round(count * 2 ** (track.semitones_down / 12)), axis=1)
    return loop / playing_level(loop.mean(axis=0))
