"""Lists the clips that a source folder describes."""

import json
from types import ModuleType
from typing import NamedTuple

from . import effects, music


class Clip(NamedTuple):
    """A clip's name, its recipe or score, and the module that renders it."""

    name: str
    recipe: dict
    renderer: ModuleType


def _read(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise SystemExit(f"{path}: {error}") from error


def load(source):
    """Music comes first, as it takes longest to render."""
    scores = [Clip(path.stem, _read(path), music) for path in sorted(source.glob("music/*.json"))]
    return scores + [Clip(name, recipe, effects) for name, recipe in _read(source / "sounds.json").items()]
