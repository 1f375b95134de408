"""Installs the pinned icon set into WORK_DIR and writes each icon's outline to OUTPUT_DIR/<name>.path."""

import json
import re
import shutil
import subprocess
import sys
from pathlib import Path


def install(work: Path) -> Path:
    work.mkdir(parents=True, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copy(Path(__file__).with_name(name), work)
    subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefer-offline", "--loglevel=error"],
                   cwd=work, check=True, stdout=subprocess.DEVNULL)
    return work / "node_modules/@iconify-json/game-icons/icons.json"


def outline(body: str) -> str:
    # A path that starts with a relative move would start from the previous path's end once they are joined.
    return "".join("M0 0" + path for path in re.findall(r' d="([^"]+)"', body))


def main() -> None:
    work, output = map(Path, sys.argv[1:])
    icons = json.loads(install(work).read_text())["icons"]
    output.mkdir(parents=True, exist_ok=True)
    for name, icon in icons.items():
        (output / f"{name}.path").write_text(outline(icon["body"]))


if __name__ == "__main__":
    main()
