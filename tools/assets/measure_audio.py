#!/usr/bin/env python3
"""Measures the rendered clips, and fails on clipping, uneven loudness or a click at a loop's seam."""

import argparse
import sys
import wave
from array import array
from pathlib import Path

from sound import catalogue, effects, music, sox

HIGHEST_PEAK_DB = -1.0
MUSIC_TOLERANCE_DB = 1.5
# A very short effect reaches the peak ceiling before it reaches its loudness.
EFFECT_TOLERANCE_DB = 3.0
SEAM_FRAMES = 32
SEAM_TOLERANCE = 1.5


def frames_around_seam(path):
    """For each channel, the end of the clip followed by its beginning."""
    with wave.open(str(path)) as clip:
        beginning = clip.readframes(SEAM_FRAMES)
        clip.setpos(clip.getnframes() - SEAM_FRAMES)
        samples = array("h", clip.readframes(SEAM_FRAMES) + beginning)
        return [samples[channel::clip.getnchannels()] for channel in range(clip.getnchannels())]


def clicks_at_seam(samples):
    """A click is a sharper turn of the wave across the seam than anywhere near it."""
    turns = [abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:])]
    before, across, after = turns[:SEAM_FRAMES - 2], turns[SEAM_FRAMES - 2:SEAM_FRAMES], turns[SEAM_FRAMES:]
    return max(across) > SEAM_TOLERANCE * max(before + after)


def loudness_of(clip, path):
    """The clip's loudness, what it should be, and how far off it may lie."""
    if clip.renderer is music:
        return sox.average_loudness(path), music.LOUDNESS_DB, MUSIC_TOLERANCE_DB
    return sox.momentary_loudness(path), effects.target_loudness(clip.recipe), EFFECT_TOLERANCE_DB


def faults_of(clip, path):
    if not path.exists():
        yield "has not been rendered"
        return
    peak = sox.peak(path)
    loudness, wanted, tolerance = loudness_of(clip, path)
    print(f"{clip.name:<18} peak {peak:6.1f} dB   loudness {loudness:6.1f} dB (aim {wanted})")
    if peak > HIGHEST_PEAK_DB:
        yield f"peaks at {peak:.1f} dB"
    if abs(loudness - wanted) > tolerance:
        yield f"has a loudness of {loudness:.1f} dB, not {wanted}"
    if clip.recipe.get("loop") and any(map(clicks_at_seam, frames_around_seam(path))):
        yield "clicks at its seam"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", metavar="OUTPUT_DIR", type=Path)
    parser.add_argument("--source", type=Path, default=Path(__file__).resolve().parents[2] / "audio")
    arguments = parser.parse_args()
    faults = [f"{clip.name} {fault}" for clip in catalogue.load(arguments.source)
              for fault in faults_of(clip, arguments.output / f"{clip.name}.wav")]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
