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

A source clang took is not compiled again while its command, clang and every
file it read are as they were (a stamp per source under
BUILD_DIR/clang-check, holding the files' sizes and times as make would).
"""
import concurrent.futures
import hashlib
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


def dependencies(depfile, directory):
    """The files of a make rule written by clang -MD, the target left out."""
    with open(depfile, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read().replace("\\\n", " ")
    text = text.split(":", 1)[1] if ":" in text else ""
    files, word, i = [], "", 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text) and text[i + 1] == " ":
            word += " "
            i += 2
            continue
        if c.isspace():
            if word:
                files.append(word)
            word = ""
        else:
            word += c
        i += 1
    if word:
        files.append(word)
    return [os.path.normpath(os.path.join(directory, f)) for f in files]


def state_of(files):
    """Size and time of each file; None when one is missing."""
    state = []
    for path in files:
        try:
            info = os.stat(path)
        except OSError:
            return None
        state.append([path, info.st_size, info.st_mtime_ns])
    return state


class Stamps:
    """What each source's last accepted check read."""

    def __init__(self, build, clang):
        self.folder = os.path.join(os.path.abspath(build), "clang-check")
        os.makedirs(self.folder, exist_ok=True)
        self.clang = state_of([os.path.realpath(clang)])

    def path(self, source):
        return os.path.join(self.folder, hashlib.sha1(source.encode("utf-8", "surrogateescape")).hexdigest())

    def unchanged(self, source, command):
        try:
            with open(self.path(source) + ".json", encoding="utf-8") as f:
                stamp = json.load(f)
        except (OSError, ValueError):
            return False
        if stamp.get("command") != command or stamp.get("clang") != self.clang:
            return False
        files = [entry[0] for entry in stamp.get("files", [])]
        return bool(files) and state_of(files) == stamp["files"]

    def keep(self, source, command, depfile, directory):
        files = state_of(dependencies(depfile, directory))
        if files is None:
            return
        with open(self.path(source) + ".json", "w", encoding="utf-8") as f:
            json.dump({"command": command, "clang": self.clang, "files": files}, f)


def check(entry, clang, stamps):
    command = clang_command(entry, clang)
    if stamps.unchanged(entry["file"], command):
        return entry["file"], None, ""
    depfile = stamps.path(entry["file"]) + ".d"
    result = subprocess.run(command + ["-MD", "-MF", depfile], cwd=entry["directory"], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, errors="replace")
    if result.returncode == 0:
        stamps.keep(entry["file"], command, depfile, entry["directory"])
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
    stamps = Stamps(build, clang)
    refused = unchanged = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, status, output in pool.map(lambda e: check(e, clang, stamps), entries):
            if status is None:
                unchanged += 1
            elif status != 0:
                refused += 1
                print("clang refuses %s:\n%s" % (source, output))
    print("clang-check: %d of %d compiles refused (%d unchanged since their last check)"
          % (refused, len(entries), unchanged))
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
