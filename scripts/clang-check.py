#!/usr/bin/env python3
"""Compiles every C++ source of a build's compile_commands.json with clang++
-fsyntax-only, so the tree stays buildable by clang as well as by g++ (the
sanitizers' fuzz harnesses are built with clang). Prints each source clang
refuses with its errors; the exit status is 1 when one is refused, 2 when
the build or clang is missing.

usage: clang-check.py [--shard K/N] BUILD_DIR JOBS [PATH_PART ...]
With PATH_PARTs only the sources whose path holds one of them are compiled,
sources of tests/ and bench/ folders left out. With --shard K/N only the
K-th of N equal shares of those sources (in path order, K from 1).
"""
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys

# g++ options clang does not take or that only slow a syntax check.
DROPPED_PREFIXES = ("-O", "-g", "-fno-fat-lto", "-flto")


def clang_command(entry, clang):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # Skip launcher and compiler: the first argument that is an option or the
    # source ends them.
    start = 0
    while start < len(args) and not args[start].startswith("-"):
        start += 1
    out = [clang, "-fsyntax-only", "-w", "-Wno-unknown-warning-option"]
    skip = False
    for arg in args[start:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD") or arg.startswith(DROPPED_PREFIXES):
            continue
        out.append(arg)
    return out


def check(entry, clang):
    command = clang_command(entry, clang)
    result = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, errors="replace")
    return entry["file"], result.returncode, result.stdout


def main():
    args = sys.argv[1:]
    shard, shards = 1, 1
    if len(args) >= 2 and args[0] == "--shard":
        try:
            shard, shards = (int(n) for n in args[1].split("/"))
        except ValueError:
            shard = 0
        if not 1 <= shard <= shards:
            print("clang-check: --shard takes K/N with 1 <= K <= N, not %s" % args[1], file=sys.stderr)
            return 2
        args = args[2:]
    if len(args) < 1:
        print(__doc__, file=sys.stderr)
        return 2
    build = args[0]
    jobs = int(args[1]) if len(args) > 1 else os.cpu_count() or 1
    parts = args[2:]
    clang = shutil.which("clang++")
    database = os.path.join(build, "compile_commands.json")
    if clang is None or not os.path.exists(database):
        print("clang-check: clang++ or %s is missing" % database, file=sys.stderr)
        return 2
    with open(database, encoding="utf-8") as f:
        entries = [e for e in json.load(f) if e["file"].endswith((".cpp", ".cc", ".cxx"))]
    if parts:
        entries = [e for e in entries
                   if any(p in e["file"] for p in parts) and "/tests/" not in e["file"] and "/bench/" not in e["file"]]
    entries.sort(key=lambda e: e["file"])
    entries = entries[shard - 1::shards]
    refused = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, status, output in pool.map(lambda e: check(e, clang), entries):
            if status != 0:
                refused += 1
                print("clang refuses %s:\n%s" % (source, output))
    print("clang-check: %d of %d compiles refused" % (refused, len(entries)))
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
