"""Reads the lines and chords of a score. Times are in eighth notes; audio/README.md describes the notation."""

import re
from fractions import Fraction
from typing import NamedTuple

from .instruments import key_number, pitch_class

_TRIADS = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "dim": (0, 3, 6)}
_DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12), "15": (0, 24)}
_ACCENTS = {"!": 18, "": 0, "?": -24}


class Step(NamedTuple):
    """What a line plays at one moment."""

    tones: list
    start: Fraction
    length: Fraction
    accent: int


def read_line(line, bar_length, bar_count):
    """Yields the steps of a line (a text or a list of texts), repeated until it has filled the bars."""
    bars = (line if isinstance(line, str) else "|".join(line)).split("|")
    if bar_count % len(bars) != 0:
        raise ValueError(f"{len(bars)} bars do not fit into {bar_count}: {line}")
    for index in range(bar_count):
        yield from _read_bar(bars[index % len(bars)], index * bar_length, bar_length)


def _read_bar(bar, start, bar_length):
    now = Fraction(start)
    for token in bar.split():
        parts = re.fullmatch(r"([^:!?]+)(?::([\d./]+))?([!?]?)", token)
        if not parts:
            raise ValueError(f"cannot read '{token}'")
        length = Fraction(parts[2] or 1)
        if parts[1] != "-":
            yield Step(parts[1].split("+"), now, length, _ACCENTS[parts[3]])
        now += length
    if now - start != bar_length:
        raise ValueError(f"the bar '{bar.strip()}' lasts {now - start} eighths, not {bar_length}")


def chord_at(bars, time, bar_length):
    chords = bars[time // bar_length].split(",")
    return chords[time % bar_length * len(chords) // bar_length]


def keys_of(tone, chord, lowest):
    """The MIDI keys of a pitch, a drum, a degree of the chord or the whole chord (*)."""
    if tone != "*" and tone not in _DEGREES:
        return [key_number(tone)]
    parts = re.fullmatch(r"([A-G][#b]?)(m|sus|dim|)", chord)
    if not parts:
        raise ValueError(f"cannot read the chord '{chord}'")
    root, triad = pitch_class(parts[1]), _TRIADS[parts[2]]
    if tone == "*":
        # Kept within one octave, so that the voices move by small steps from chord to chord.
        return [lowest + (root + interval - lowest) % 12 for interval in triad]
    index, octaves = _DEGREES[tone]
    return [lowest + (root - lowest) % 12 + triad[index] + octaves]
