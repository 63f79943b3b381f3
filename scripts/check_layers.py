#!/usr/bin/env python3
"""Fails on an #include that breaks the layering of src/.

Includes run only downwards: engine, data, save, common, the screens, app. A screen
folder never includes another screen folder: screens meet through the save service,
the settings and the scene table. The SDL front-end sees only the engine and data;
only app sees the front-end.

A screen may keep rooms in sub-folders (src/battle/enemies/): a sub-folder is still that
screen. So that each folder stays one a reader can take in, a screen's folder and each of its
sub-folders hold 30 files at most, and every sub-folder has a README.md that says what
it holds and what it may use.

Usage: scripts/check_layers.py [SRC_DIR]   (exit 1 and one line per broken rule)
"""
import pathlib
import re
import sys

SCREENS = {"opening", "home", "city", "shop", "summon", "map", "battle", "story", "academy"}
RANK = {"engine": 0, "data": 1, "save": 2, "common": 3, **{s: 4 for s in SCREENS}, "app": 5}
MAX_FILES = 30
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def allowed(owner: str, target: str) -> bool:
    if owner == target:
        return True
    if owner == "frontend":
        return target in ("engine", "data")
    if target == "frontend":
        return owner == "app"
    if owner not in RANK or target not in RANK:
        return False
    if owner in SCREENS and target in SCREENS:
        return False
    return RANK[target] < RANK[owner]


def screen_folder_problems(src: pathlib.Path) -> list:
    problems = []
    for screen in sorted(SCREENS):
        top = src / screen
        if not top.is_dir():
            continue
        files = [p for p in top.iterdir() if p.suffix in (".h", ".cpp")]
        if len(files) > MAX_FILES:
            problems.append(f"layers: src/{screen}/ holds {len(files)} files at its top (at most {MAX_FILES}): "
                            "move a room of them into a sub-folder")
        for sub in sorted(p for p in top.rglob("*") if p.is_dir()):
            inside = [p for p in sub.iterdir() if p.suffix in (".h", ".cpp")]
            name = sub.relative_to(src)
            if len(inside) > MAX_FILES:
                problems.append(f"layers: src/{name}/ holds {len(inside)} files (at most {MAX_FILES})")
            if not (sub / "README.md").is_file():
                problems.append(f"layers: src/{name}/ has no README.md saying what it holds and may use")
    return problems


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    broken = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        owner = path.relative_to(src).parts[0]
        if owner not in RANK and owner != "frontend":
            print(f"layers: {path.relative_to(src)} is in no known layer (add its folder to scripts/check_layers.py)")
            broken += 1
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if not allowed(owner, target):
                line = text.count("\n", 0, match.start()) + 1
                print(f"layers: {path.relative_to(src)}:{line} ({owner}) may not include {match.group(0).split()[-1]}")
                broken += 1
    for problem in screen_folder_problems(src):
        print(problem)
        broken += 1
    if broken:
        print(f"layers: {broken} rule(s) broken: the layering (engine, data, save, common, screens, app)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
