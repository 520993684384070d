#!/usr/bin/env python3
"""The include arrows between the source folders, and any that points up.

Prints, for each folder, the folders its sources include ("#include
\"folder/...\""), layer by layer from the top, and fails naming every
include that reaches a folder of a higher layer (docs/dev/architecture.md).
Usage: layering.py [ROOT]  (the repository's top folder; this one by default)
"""
import pathlib
import re
import sys

# From the top; a folder may include folders of its own layer and below.
LAYERS = [
    ("programs", ["tools", "web", "python"]),
    ("run control and commands",
     ["driver", "mohr_command", "batch_command", "problem_runs", "run"]),
    ("report / picture", ["report", "mohr", "batch"]),
    ("analysis", ["analysis"]),
    ("problem reader", ["problem", "strength_input"]),
    ("tensor and textio", ["companion", "criteria", "tensor", "numerics", "textio"]),
    ("platform", ["platform"]),
]
RANK = {folder: rank for rank, (_, folders) in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_0-9]+)/', re.MULTILINE)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    upward = []
    for name, folders in LAYERS:
        print(f"{name}:")
        for folder in folders:
            arrows = set()
            for source in sorted((root / folder).rglob("*")):
                if source.suffix not in (".cpp", ".hpp", ".h", ".c"):
                    continue
                for target in INCLUDE.findall(source.read_text(errors="replace")):
                    if target == folder or target not in RANK:
                        continue
                    arrows.add(target)
                    if RANK[target] < RANK[folder]:
                        upward.append(f"{source.relative_to(root)} -> {target}/")
            listed = ", ".join(sorted(arrows, key=lambda f: (RANK[f], f))) or "-"
            print(f"  {folder} -> {listed}")
    if upward:
        print("includes that point upward:", *upward, sep="\n  ", file=sys.stderr)
        return 1
    print("no include points upward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
