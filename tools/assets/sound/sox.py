"""Runs SoX, and measures and sets loudness with it."""

import re
import subprocess

PEAK_CEILING_DB = -1.5
# Small speakers and the ear both favour the middle and the top, so loudness is measured through this filter.
WEIGHTING = "gain -6 highpass -1 120 treble 3 2000"
WEIGHTING_HEADROOM_DB = 6
FLOAT_SAMPLES = ("-e", "floating-point", "-b", "32")


def run(*arguments, effects=""):
    command = ["sox", "-R", "-D", *map(str, arguments), *effects.split()]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"sox {effects}: {result.stderr.strip()}")
    return result.stderr


def mix(sources, target, effects=""):
    inputs = [argument for source in sources for argument in ("-v", "1", source)]
    run(*(["-m"] if len(sources) > 1 else []), *inputs, target, effects=effects)


def _statistic(path, effects, label):
    return float(re.search(rf"{label}\s+(\S+)", run(path, "-n", effects=effects)).group(1))


def peak(path):
    return _statistic(path, "stats", "Pk lev dB")


def average_loudness(path):
    return _statistic(path, f"{WEIGHTING} stats", "RMS lev dB") + WEIGHTING_HEADROOM_DB


def momentary_loudness(path):
    """The loudness of the loudest tenth of a second. The padding gives SoX's meter time to settle."""
    return _statistic(path, f"pad 0.6 0.2 {WEIGHTING} stats -w 0.1", "RMS Pk dB") + WEIGHTING_HEADROOM_DB


def write_levelled(source, target, gain):
    """Writes a 16-bit clip with as much of the gain as its peak allows."""
    run(source, "-b", "16", "-e", "signed", target, effects=f"gain {min(gain, PEAK_CEILING_DB - peak(source)):.2f}")
