#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into resources/Video.

The results are committed, so run this only to change a sound. Every run writes the same files.
The music is encoded with `oggenc`, from Debian's vorbis-tools package.
"""

import functools
import math
import random
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "resources" / "Video"
RATE = 44100
# The game plays everything at full volume, so the balance against the effects is set here.
MUSIC_PEAK = 0.2
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre lists its partials as (multiple of the pitch, level, seconds to fade to a third).
MALLET = ((1, 1, 0.16), (2, 0.15, 0.08), (4, 0.25, 0.03))
BELL = ((1, 1, 0.2), (2, 0.3, 0.12), (3.01, 0.12, 0.07), (4.2, 0.06, 0.04))
STRING = tuple((n, n**-1.35, 0.55 / n**0.6) for n in range(1, 9))
DRONE = tuple((n, 1 / n, 1.3 + 0.1 * n) for n in range(1, 8))
BASS = ((1, 1, 0.5), (2, 0.55, 0.3), (3, 0.25, 0.15), (4, 0.1, 0.1))
HAND_DRUM = ((1, 1, 0.07), (2, 0.6, 0.05), (3, 0.4, 0.035), (4.1, 0.25, 0.015))
WOOD = ((1, 1, 0.012), (1.58, 0.6, 0.008), (2.43, 0.4, 0.005))
ROUND = ((1, 1, 0.05), (2, 0.2, 0.03))
BUZZ = tuple((n, 1 / n, 0.35) for n in range(1, 8))


def hertz(note):
    """The pitch of a note written like "D4" or "F#5"."""
    semitone = SEMITONES[note[0]] + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def frames(seconds):
    return round(seconds * RATE)


def faded(samples, attack, release):
    """Starts and ends a sound on silence, which is what keeps it from clicking."""
    rise, fall, last = frames(attack), frames(release), len(samples) - 1
    return [s * min(1, i / rise, (last - i) / fall) for i, s in enumerate(samples)]


@functools.cache
def struck(timbre, pitch, seconds, bend=1.0, attack=0.002):
    """A note that dies away, its pitch gliding to `bend` times where it began."""
    samples, phase, count = [], 0.0, frames(seconds)
    for i in range(count):
        phase += math.tau * pitch * bend ** (i / count) / RATE
        samples.append(
            sum(
                level * math.exp(-i / RATE / decay) * math.sin(multiple * phase)
                for multiple, level, decay in timbre
            )
        )
    return faded(samples, attack, seconds / 3)


@functools.cache
def flute(pitch, previous_pitch, seconds):
    """A held note that slides in from the one before and gathers vibrato."""
    samples, phase = [], 0.0
    for i in range(frames(seconds)):
        time = i / RATE
        slide = (previous_pitch - pitch) * math.exp(-time / 0.035)
        vibrato = 1 + 0.005 * min(1, time / 0.6) * math.sin(math.tau * 5 * time)
        phase += math.tau * (pitch + slide) * vibrato / RATE
        tone = math.sin(phase) + 0.22 * math.sin(2 * phase) + 0.09 * math.sin(3 * phase)
        samples.append(tone * math.exp(-time / 3))
    return faded(samples, 0.06, seconds / 3)


@functools.cache
def noise(low, high, decay):
    """A puff of noise, mostly between two frequencies."""
    chance = random.Random(1)
    slow, fast = (1 - math.exp(-math.tau * edge / RATE) for edge in (low, high))
    samples, below_low, below_high = [], 0.0, 0.0
    for i in range(frames(5 * decay)):
        below_high += fast * (chance.uniform(-1, 1) - below_high)
        below_low += slow * (below_high - below_low)
        samples.append((below_high - below_low) * math.exp(-i / RATE / decay))
    return faded(samples, 0.001, decay)


class Track:
    """Sounds laid out in time. What rings past the end comes in at the start, so music loops."""

    def __init__(self, seconds):
        self.samples = [0.0] * frames(seconds)

    def add(self, time, sound, level=1.0):
        for i, sample in enumerate(sound, frames(time)):
            self.samples[i % len(self.samples)] += level * sample

    def add_echoes(self, *echoes):
        """Gives a loop some room. Each echo is (seconds late, level)."""
        dry = list(self.samples)
        for delay, level in echoes:
            self.add(delay, dry, level)


def mixed(*sounds):
    """Mixes (time, sound, level) entries into an effect just long enough to hold them."""
    track = Track(max(time + len(sound) / RATE for time, sound, _ in sounds) + 0.005)
    for entry in sounds:
        track.add(*entry)
    return track.samples


def notes(score):
    """Yields (step, pitch, steps held) from a score where "-" holds a note and "." rests."""
    steps = score.replace("|", " ").split()
    for step, name in enumerate(steps):
        if name not in ("-", "."):
            held = 1
            while steps[step + held : step + held + 1] == ["-"]:
                held += 1
            yield step, hertz(name), held


def add_rhythm(track, step_seconds, pattern, sound, level):
    """Repeats a pattern through the track: "X" is a stroke, "x" a soft one, "." a rest."""
    for step in range(round(len(track.samples) / RATE / step_seconds)):
        stroke = pattern[step % len(pattern)]
        if stroke != ".":
            track.add(step * step_seconds, sound, level if stroke == "X" else level / 2)


def ui_click():
    return mixed((0, struck(ROUND, 700, 0.08, bend=1.4), 1), (0, struck(WOOD, 1500, 0.03), 0.3))


def close():
    return mixed(
        (0, struck(ROUND, hertz("A5"), 0.08), 0.8),
        (0.06, struck(ROUND, hertz("D5"), 0.13, bend=0.9), 1),
    )


def click():
    return mixed((0, struck(WOOD, 950, 0.06), 1), (0, noise(1500, 5000, 0.004), 0.5))


def die_rattle():
    chance = random.Random(6)
    knocks = []
    for time in (0, 0.035, 0.08, 0.115, 0.165, 0.22, 0.29, 0.37, 0.425, 0.455):
        level = chance.uniform(0.75, 1) * (1 - 1.3 * time)
        knocks += [
            (time, struck(WOOD, chance.uniform(1300, 2200), 0.045, attack=0.0005), level),
            (time, struck(WOOD, chance.uniform(320, 420), 0.045), 0.5 * level),
            (time, noise(1500, 7000, 0.005), level),
        ]
    return mixed(*knocks)


def hop():
    return mixed((0, struck(ROUND, 420, 0.13, bend=2.2, attack=0.005), 1))


def sparkle():
    run = notes("D5 F#5 A5 D6 F#6 A6 D7")
    return mixed(*((0.055 * i, struck(BELL, pitch, 0.55), 1 - 0.07 * i) for i, pitch, _ in run))


def bust():
    return mixed(
        (0, noise(150, 2500, 0.07), 2.5),
        (0, struck(BASS, 150, 0.3, bend=0.35), 0.8),
        (0.03, struck(BUZZ, hertz("G#4"), 0.17, bend=0.96), 0.5),
        (0.2, struck(BUZZ, hertz("D4"), 0.5, bend=0.75), 0.6),
        (0.2, struck(BUZZ, hertz("D4") * 1.02, 0.5, bend=0.75), 0.3),
    )


def lobby_music():
    """Sixteen easy bars: a flute on a five-note scale over a drone, strings and hand drums."""
    step = 60 / 90 / 2
    melody = """
        F#5 - - A5 B5 - A5 - | F#5 - E5 F#5 D5 - - . | B4 - D5 - E5 - F#5 A5 | E5 - - - - - . . |
        F#5 - - A5 B5 - D6 - | B5 - A5 B5 F#5 - - . | E5 - F#5 E5 B4 - A4 B4 | D5 - - - - - . . |
        B5 - - - A5 B5 D6 - | A5 - - - F#5 - . . | B5 - A5 - F#5 - E5 D5 | E5 - - - - - . . |
        D5 - E5 F#5 B5 - A5 - | F#5 - - E5 D5 - B4 - | A4 - B4 D5 E5 - F#5 E5 | D5 - - - - . . .
    """
    chords = {
        "D": ("D2", "D4 . A4 F#4 . A4 D5 A4"),
        "Bm": ("B2", "B3 . F#4 D4 . F#4 B4 F#4"),
        "G": ("G2", "G3 . D4 B3 . D4 B4 D4"),
        "A": ("A2", "A3 . E4 D4 . E4 A4 E4"),
    }
    bars = "D Bm G A D Bm A D G D Bm A G Bm A D".split()

    track = Track(len(bars) * 8 * step)
    previous = hertz("E5")
    for start, pitch, held in notes(melody):
        track.add(start * step, flute(pitch, previous, held * step + 0.08), 0.42)
        previous = pitch
    for bar, chord in enumerate(bars):
        root, figure = chords[chord]
        for start, pitch, _ in notes(figure):
            track.add((8 * bar + start) * step, struck(STRING, pitch, 1.2), 0.26)
        for start, pitch, _ in notes("A3 . . . D3 . . ."):
            track.add((8 * bar + start) * step, struck(DRONE, pitch, 3, attack=0.15), 0.09)
        track.add(8 * bar * step, struck(BASS, hertz(root), 1.6, attack=0.01), 0.4)
    track.add_echoes((0.071, 0.16), (0.113, 0.12), (1.5 * step, 0.18), (3 * step, 0.07))
    add_rhythm(track, step, "X..x..X.", struck(ROUND, 98, 0.25, bend=1.5), 0.45)
    add_rhythm(track, step, "..X.x.Xx", struck(HAND_DRUM, hertz("D4"), 0.25), 0.2)
    add_rhythm(track, step, "xX", noise(5000, 9000, 0.02), 0.14)
    return track.samples


def battle_music():
    """Sixteen quick bars: mallets over a running bass and a dance beat."""
    step = 60 / 126 / 2
    melody = """
        B4 . D5 F#5 . F#5 E5 D5 | B4 . D5 G5 . G5 F#5 E5 | F#5 . A5 F#5 . D5 E5 F#5 |
        E5 . . C#5 A4 . . . | B4 . D5 F#5 . F#5 A5 B5 | B5 . A5 G5 . D5 E5 G5 |
        F#5 . E5 D5 . F#5 E5 D5 | C#5 . E5 . A4 . . . | B5 . . G5 . . D5 G5 |
        A5 . . E5 . . C#5 E5 | F#5 . B5 . A5 F#5 E5 F#5 | D5 . . B4 . . . . |
        G5 . . B5 . . D6 B5 | A5 . . F#5 . . D5 F#5 | E5 . G5 . F#5 E5 D5 E5 | C#5 . E5 . C#5 . A4 .
    """
    chords = {
        "Bm": ("B2", "B3 D4 F#4"),
        "G": ("G2", "B3 D4 G4"),
        "D": ("D3", "A3 D4 F#4"),
        "A": ("A2", "A3 C#4 E4"),
        "Em": ("E2", "B3 E4 G4"),
    }
    bars = "Bm G D A Bm G D A G A Bm Bm G D Em A".split()

    track = Track(len(bars) * 8 * step)
    for start, pitch, _ in notes(melody):
        track.add(start * step, struck(MALLET, pitch, 0.6), 0.6)
    for bar, chord in enumerate(bars):
        root, triad = chords[chord]
        for start, multiple in enumerate((1, 1, 2, 1, 1, 1, 2, 1.5)):
            bass = struck(BASS, hertz(root) * multiple, 0.8 * step, attack=0.005)
            track.add((8 * bar + start) * step, bass, 0.28)
        for start in (1, 3, 5, 7):
            for _, pitch, _ in notes(triad):
                track.add((8 * bar + start) * step, struck(STRING, pitch, 0.16), 0.11)
    track.add_echoes((0.061, 0.12), (1.5 * step, 0.15))
    add_rhythm(track, step, "X.", struck(ROUND, 140, 0.16, bend=0.3), 0.65)
    add_rhythm(track, step, "..X.", noise(900, 5000, 0.03), 0.6)
    add_rhythm(track, step / 2, "...X..x....X.xX.", struck(HAND_DRUM, hertz("B3"), 0.2), 0.2)
    add_rhythm(track, step / 2, "x.Xx", noise(6000, 11000, 0.012), 0.3)
    return track.samples


def write_wav(path, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"={len(samples)}h", *(round(s * gain) for s in samples)))


def write_ogg(path, samples, peak):
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "music.wav"
        write_wav(source, samples, peak)
        # The encoder picks a random stream serial unless it is given one.
        options = ["--quiet", "--quality", "2", "--serial", "1"]
        subprocess.run(["oggenc", *options, "--output", path, source], check=True)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, effect, peak in (
        ("ui_click", ui_click, 0.5),
        ("close", close, 0.5),
        ("click", click, 0.6),
        ("rolldiece", die_rattle, 0.75),
        ("plane_move", hop, 0.45),
        ("plane_gohome", sparkle, 0.65),
        ("plane_end", bust, 0.75),
    ):
        write_wav(OUTPUT / f"{name}.wav", effect(), peak)
    for name, music in (("vemo_bgm_1", lobby_music), ("battle3", battle_music)):
        write_ogg(OUTPUT / f"{name}.ogg", music(), MUSIC_PEAK)


if __name__ == "__main__":
    main()
