"""Renders a piece of music from its score."""

import random

from . import midi, notation, sox
from .instruments import key_number

RATE = 24000
LOUDNESS_DB = -22

_RING_OUT_SECONDS = 3
_VELOCITY = 92
_VELOCITY_SPREAD = 5


def render(score, target, scratch):
    performance, seconds = perform(score)
    played, shaped = scratch / "played.wav", scratch / "shaped.wav"
    performance.render(played, seconds + _RING_OUT_SECONDS, 2 * RATE, reverb=True)
    if score["loop"]:
        _fold_into_loop(played, shaped, seconds)
    else:
        sox.run(played, shaped, effects=f"highpass 35 rate {RATE} fade h 0 {seconds + 1.5} 1.5")
    sox.write_levelled(shaped, target, LOUDNESS_DB - sox.average_loudness(shaped))


def _fold_into_loop(played, target, seconds):
    """Lays the ring of the last bar over the first, as it would sound if the players went round again."""
    whole, head, tail = (target.with_name(f"{name}.wav") for name in ("whole", "head", "tail"))
    frames = round(seconds * RATE)
    sox.run(played, whole, effects=f"highpass 35 rate {RATE} fade h 0 {seconds + _RING_OUT_SECONDS} 1")
    sox.run(whole, head, effects=f"trim 0 {frames}s")
    sox.run(whole, tail, effects=f"trim {frames}s")
    sox.mix([head, tail], target)


def perform(score):
    """The score's performance and its length in seconds."""
    performance = midi.Performance()
    players = {name: _Player(name, part, performance, score) for name, part in score["parts"].items()}
    eighths = 0
    for section in (score["sections"][name] for name in score["form"].split()):
        chords = score["chords"][section["chords"]].split()
        for part, line in section["play"].items():
            players[part].play(score["lines"][line], chords, eighths)
        eighths += len(chords) * score["bar"]
    return performance, eighths * _eighth_seconds(score)


def _eighth_seconds(score):
    return 30 / score["tempo"]


class _Player:
    """Plays one part of a score, a little unevenly, as a person would."""

    def __init__(self, name, part, performance, score):
        self._part = part
        self._performance = performance
        self._bar = score["bar"]
        self._eighth = _eighth_seconds(score)
        self._random = random.Random(name)
        self._channel = performance.add_instrument(part["instrument"])
        performance.control(self._channel, midi.VOLUME, part["volume"])
        performance.control(self._channel, midi.PAN, 64 + part.get("pan", 0))
        performance.control(self._channel, midi.REVERB, 70)

    def play(self, line, chords, offset):
        lowest = key_number(self._part.get("lowest", "C3"))
        for step in notation.read_line(line, self._bar, len(chords)):
            chord = notation.chord_at(chords, step.start, self._bar)
            for tone in step.tones:
                for key in notation.keys_of(tone, chord, lowest):
                    self._sound(key + 12 * self._part.get("octave", 0), step, offset)

    def _sound(self, key, step, offset):
        velocity = _VELOCITY + step.accent + self._random.randint(-_VELOCITY_SPREAD, _VELOCITY_SPREAD)
        length = step.length * self._eighth * self._part.get("sustain", 0.96)
        self._performance.note(self._channel, key, (offset + step.start) * self._eighth, length, velocity)
