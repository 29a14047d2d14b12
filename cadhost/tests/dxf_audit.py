#!/usr/bin/python3
"""Opens every DXF drawing in a folder with ezdxf, an independent reader, runs
its audit and compares with the NAME.counts file that the test wrote beside
NAME.dxf: "LAYOUT KIND COUNT" lines give entity counts per kind of a layout,
"Group NAME COUNT" the entities of a group, "Layouts NAME,NAME..." the layouts;
and with the NAME.texts file: "TEXT text" and "MTEXT contents" lines give the
texts of the model space in order, as ezdxf decodes them.
Usage: dxf_audit.py FOLDER"""
import collections
import pathlib
import sys

import ezdxf
from ezdxf.tools.text import caret_decode


def handle_problems(path):
    """Handles (codes 5 and 105) must be unique and below $HANDSEED."""
    lines = path.read_text(encoding="utf-8").splitlines()
    handles, seed = [], None
    i = 0
    while i < len(lines) - 1:
        code, value = lines[i].strip(), lines[i + 1].strip()
        if code == "9" and value == "$HANDSEED":
            seed = int(lines[i + 3].strip(), 16)
            i += 4
            continue
        if code in ("5", "105"):
            handles.append(int(value, 16))
        i += 2
    problems = []
    duplicates = len(handles) - len(set(handles))
    if duplicates:
        problems.append(f"{duplicates} duplicate handles")
    if seed is None or (handles and max(handles) >= seed):
        problems.append(f"$HANDSEED {seed} not above the largest handle {max(handles, default=0)}")
    return problems


def check(path):
    problems = handle_problems(path)
    doc = ezdxf.readfile(str(path))
    auditor = doc.audit()
    problems += [f"audit error: {e.message}" for e in auditor.errors]
    counts_file = path.with_suffix(".counts")
    if counts_file.exists():
        expected = collections.defaultdict(dict)
        for line in counts_file.read_text().splitlines():
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "Group":
                group = doc.groups.get(fields[1])
                got = len(group) if group is not None else None
                if got != int(fields[2]):
                    problems.append(f"group {fields[1]}: expected {fields[2]} entities, got {got}")
            elif fields[0] == "Layouts":
                names = sorted(doc.layouts.names())
                if names != sorted(fields[1].split(",")):
                    problems.append(f"layouts: expected {fields[1]}, got {','.join(names)}")
            else:
                layout, kind, count = fields
                expected[layout][kind] = int(count)
        for layout_name, kinds in expected.items():
            layout = doc.modelspace() if layout_name == "Model" else doc.layouts.get(layout_name)
            got = collections.Counter(e.dxftype() for e in layout)
            if dict(got) != kinds:
                problems.append(f"{layout_name}: expected {dict(sorted(kinds.items()))}, got {dict(sorted(got.items()))}")
    texts_file = path.with_suffix(".texts")
    if texts_file.exists():
        expected = [tuple(line.split(" ", 1)) for line in texts_file.read_text(encoding="utf-8").splitlines() if line]
        got = []
        for e in doc.modelspace():
            if e.dxftype() == "TEXT":
                got.append(("TEXT", e.plain_text()))
            elif e.dxftype() == "MTEXT":
                got.append(("MTEXT", caret_decode(e.text)))
        if got != expected:
            problems.append(f"texts: expected {expected}, got {got}")
    return problems


def main():
    folder = pathlib.Path(sys.argv[1])
    drawings = sorted(folder.glob("*.dxf"))
    if not drawings:
        print(f"no DXF drawings in {folder}")
        return 1
    failed = 0
    for path in drawings:
        problems = check(path)
        print(f"{path.name}: {'ok' if not problems else 'FAILED'}")
        for p in problems:
            print("   ", p)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
