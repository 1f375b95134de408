"""The names that recipes and scores give to General MIDI instruments, drums and pitches."""

import re

PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "bells": 14, "dulcimer": 15, "organ": 19,
    "guitar": 24, "bass": 32, "violin": 40, "cello": 42, "contrabass": 43, "tremolo-strings": 44, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "slow-strings": 49, "choir": 52, "oohs": 53, "trumpet": 56,
    "trombone": 57, "tuba": 58, "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "flute": 73,
    "pan-flute": 75, "ocarina": 79, "crystal": 98, "kalimba": 108, "agogo": 113, "woodblock": 115, "taiko": 116,
}

DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "low-tom": 41, "tom": 45, "high-tom": 48, "crash": 49, "china": 52,
    "tambourine": 54, "conga": 63, "low-conga": 64, "shaker": 70, "claves": 75, "triangle": 81,
}

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch_class(name):
    return _LETTERS[name[0]] + _ACCIDENTALS[name[1:]]


def key_number(name):
    """The MIDI key of a drum or of a pitch such as C4, F#5 or Bb2."""
    if name in DRUMS:
        return DRUMS[name]
    pitch = re.fullmatch(r"([A-G][#b]?)(\d)", name)
    if not pitch:
        raise ValueError(f"'{name}' is neither a pitch nor a drum")
    return pitch_class(pitch[1]) + 12 * (int(pitch[2]) + 1)
