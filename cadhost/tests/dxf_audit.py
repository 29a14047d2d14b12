#!/usr/bin/python3
"""Opens every DXF drawing in a folder with ezdxf, an independent reader, runs
its audit and compares with the NAME.counts file that the test wrote beside
NAME.dxf: "LAYOUT KIND COUNT" lines give entity counts per kind of a layout,
"Group NAME COUNT" the entities of a group, "Layouts NAME,NAME..." the layouts;
and with the NAME.texts file: "TEXT text" and "MTEXT contents" lines give the
texts of the model space in order, as ezdxf decodes them.

Reference folders (a test folder's golden/) are audited the same way. Many
tests save the same drawing under other names: each distinct drawing is read
and audited once, and checked against the expectations of every file that
holds it. Distinct drawings are audited in parallel, one process per core this
process may run on (BOXGIRDER_AUDIT_JOBS sets another number).
Usage: dxf_audit.py FOLDER [REFERENCE_FOLDER ...]"""
import collections
import concurrent.futures
import hashlib
import os
import pathlib
import sys

import ezdxf
from ezdxf.tools.text import caret_decode


def handle_problems(data):
    """Handles (codes 5 and 105) must be unique and below $HANDSEED."""
    lines = data.splitlines()
    # Group codes and their values pair up line by line; a code line may be
    # padded (int() takes the padding of a value).
    codes = lines[0:len(lines) - 1:2]
    values = lines[1::2]
    handle_codes = {b"5", b" 5", b"  5", b"105"}
    seed, seed_pair = None, -1
    for k, value in enumerate(values):
        if value.strip() == b"$HANDSEED" and codes[k].strip() == b"9":
            seed_pair = k + 1
            seed = int(values[seed_pair], 16)
            break
    handles = [int(values[k], 16) for k, code in enumerate(codes) if code in handle_codes and k != seed_pair]
    problems = []
    duplicates = len(handles) - len(set(handles))
    if duplicates:
        problems.append(f"{duplicates} duplicate handles")
    if seed is None or (handles and max(handles) >= seed):
        problems.append(f"$HANDSEED {seed} not above the largest handle {max(handles, default=0)}")
    return problems


def count_problems(doc, counts_file):
    problems = []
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
    return problems


def text_problems(doc, texts_file):
    expected = [tuple(line.split(" ", 1)) for line in texts_file.read_text(encoding="utf-8").splitlines() if line]
    got = []
    for e in doc.modelspace():
        if e.dxftype() == "TEXT":
            got.append(("TEXT", e.plain_text()))
        elif e.dxftype() == "MTEXT":
            got.append(("MTEXT", caret_decode(e.text)))
    if got != expected:
        return [f"texts: expected {expected}, got {got}"]
    return []


def check_drawing(paths):
    """Audits the drawing that every file of `paths` holds (the same bytes):
    the problems of each file, in the order of `paths`."""
    data = paths[0].read_bytes()
    common = handle_problems(data)
    doc = ezdxf.readfile(str(paths[0]))
    common += [f"audit error: {e.message}" for e in doc.audit().errors]
    results = []
    for path in paths:
        problems = list(common)
        counts_file = path.with_suffix(".counts")
        if counts_file.exists():
            problems += count_problems(doc, counts_file)
        texts_file = path.with_suffix(".texts")
        if texts_file.exists():
            problems += text_problems(doc, texts_file)
        results.append(problems)
    return results


def jobs():
    given = os.environ.get("BOXGIRDER_AUDIT_JOBS")
    if given:
        return max(1, int(given))
    return max(1, len(os.sched_getaffinity(0)))


def main():
    folder = pathlib.Path(sys.argv[1])
    drawings = sorted(folder.glob("*.dxf"))
    if not drawings:
        print(f"no DXF drawings in {folder}")
        return 1
    for reference in sys.argv[2:]:
        drawings += sorted(pathlib.Path(reference).glob("*.dxf"))
    # The same bytes: one drawing, whatever the file is called.
    same = collections.defaultdict(list)
    for path in drawings:
        same[hashlib.sha256(path.read_bytes()).digest()].append(path)
    groups = sorted(same.values(), key=lambda paths: -paths[0].stat().st_size)
    problems_of = {}
    workers = min(jobs(), len(groups))
    if workers == 1:
        for paths in groups:
            problems_of.update(zip(paths, check_drawing(paths)))
    else:
        with concurrent.futures.ProcessPoolExecutor(workers) as pool:
            for paths, results in zip(groups, pool.map(check_drawing, groups)):
                problems_of.update(zip(paths, results))
    failed = 0
    for path in drawings:
        problems = problems_of[path]
        name = path.name if path.parent == folder else str(path)
        print(f"{name}: {'ok' if not problems else 'FAILED'}")
        for p in problems:
            print("   ", p)
        failed += bool(problems)
    print(f"{len(drawings)} drawings, {len(groups)} distinct, audited by {workers} processes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
