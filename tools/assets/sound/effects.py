"""Renders a sound effect from its layered recipe."""

from . import sox
from .instruments import key_number
from .midi import Performance

RATE = 32000
LOUDNESS_DB = {"faint": -27, "quiet": -22, "normal": -18, "loud": -16}

_FORMANTS = {"ah": (780, 1220, 2700), "uh": (620, 1150, 2500), "oh": (480, 850, 2550)}
_LAYER_PEAK_DB = -18
_VELOCITY = 105


def target_loudness(recipe):
    return LOUDNESS_DB[recipe.get("level", "normal")]


def render(recipe, target, scratch):
    length = recipe["length"]
    layers = [_render_layer(layer, length, scratch / f"{index}.wav") for index, layer in enumerate(recipe["layers"])]
    reverb = f"reverb {recipe['reverb']} 50 70" if "reverb" in recipe else ""
    saturation = "gain -n -1 contrast 0 gain -12" if recipe.get("dense") else ""
    mixed = scratch / "mixed.wav"
    sox.mix(layers, mixed, f"{saturation} pad 0 {length} {reverb} highpass 40 fade h 0.001 {length} {length * 0.35}")
    sox.write_levelled(mixed, target, target_loudness(recipe) - sox.momentary_loudness(mixed))


def _render_layer(layer, clip_length, target):
    placement = f"gain -n {_LAYER_PEAK_DB + layer.get('gain', 0)} pad {layer.get('at', 0)}"
    shaping = layer.get("effects", "")
    if "notes" in layer:
        played = target.with_suffix(".played.wav")
        _performance(layer).render(played, clip_length, RATE, reverb=False)
        # FluidSynth starts a few milliseconds late, which would blur a layer's attack against the others.
        trimming = "gain -n -18 silence 1 1s -70d"
        sox.run(played, target, effects=f"remix - trim 0 {clip_length} {trimming} {shaping} {placement}")
    else:
        chain = f"{_source(layer)} {shaping} {_envelope(layer)} {placement}"
        sox.run("-r", RATE, "-c", 1, "-n", *sox.FLOAT_SAMPLES, target, effects=chain)
    return target


def _performance(layer):
    performance = Performance()
    channel = performance.add_instrument(layer["instrument"])
    steps, step, hold = layer["notes"].split(), layer.get("step", 0), layer.get("hold", 0.2)
    for index, chord in enumerate(steps):
        for name in chord.split("+") if chord != "-" else ():
            performance.note(channel, key_number(name), index * step, hold, _VELOCITY)
    if "bend" in layer:
        performance.bend(channel, layer["bend"], (len(steps) - 1) * step + hold)
    return performance


def _source(layer):
    length = layer["length"]
    if "noise" in layer:
        # SoX has no swept filter; a band of low noise multiplied by a swept tone sounds the same.
        band = f"lowpass {layer['width'] / 2}"
        return f"synth {length} whitenoise gain -24 {band} synth {length} sine fmod {layer['noise']}"
    tone = f"synth {length} {layer['synth']} gain -24"
    return f"{tone} {_vowel(layer['vowel'])}" if "vowel" in layer else tone


def _vowel(name):
    first, second, third = _FORMANTS[name]
    return f"gain -12 equalizer {first} 2q 20 equalizer {second} 3q 16 equalizer {third} 4q 12 lowpass 3200"


def _envelope(layer):
    length, attack = layer["length"], layer.get("attack", 0.002)
    decay = length - attack - 0.001
    # A voice holds its level for longer; everything else dies away like something struck.
    return f"fade q {attack} {length} {decay}" if "vowel" in layer else f"fade t {attack} {length} {decay} " * 2
