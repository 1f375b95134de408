#!/usr/bin/env python3
"""Renders every sound recipe and score of SOURCE_DIR to OUTPUT_DIR/<name>.wav, skipping what is up to date."""

import argparse
import hashlib
import json
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sound import catalogue, midi

STAMPS = ".stamps"


def renderer_digest():
    modules = sorted(Path(catalogue.__file__).parent.glob("*.py"))
    return hashlib.sha256(midi.SOUND_FONT.encode() + b"".join(path.read_bytes() for path in modules)).hexdigest()


def update(clip, output, renderer):
    """Brings one clip up to date, and returns what went wrong, if anything."""
    target, stamp = output / f"{clip.name}.wav", output / STAMPS / clip.name
    digest = hashlib.sha256((renderer + json.dumps(clip.recipe)).encode()).hexdigest()
    if target.exists() and stamp.exists() and stamp.read_text() == digest:
        return None
    stamp.write_text("unfinished")
    try:
        with tempfile.TemporaryDirectory() as scratch:
            clip.renderer.render(clip.recipe, target, Path(scratch))
    except KeyError as error:
        return f"{clip.name}: {error} is missing or unknown"
    except (ValueError, OSError) as error:
        return f"{clip.name}: {error}"
    stamp.write_text(digest)
    return None


def remove_stale(clips, output):
    names = {clip.name for clip in clips}
    for stamp in (output / STAMPS).iterdir():
        if stamp.name not in names:
            (output / f"{stamp.name}.wav").unlink(missing_ok=True)
            stamp.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", metavar="SOURCE_DIR", type=Path)
    parser.add_argument("output", metavar="OUTPUT_DIR", type=Path)
    arguments = parser.parse_args()
    if not Path(midi.SOUND_FONT).exists():
        return f"{midi.SOUND_FONT} is missing: install timgm6mb-soundfont or set HEXBOUND_SOUND_FONT"

    clips, renderer = catalogue.load(arguments.source), renderer_digest()
    (arguments.output / STAMPS).mkdir(parents=True, exist_ok=True)
    remove_stale(clips, arguments.output)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        errors = pool.map(lambda clip: update(clip, arguments.output, renderer), clips)
    return "\n".join(filter(None, errors)) or 0


if __name__ == "__main__":
    sys.exit(main())
