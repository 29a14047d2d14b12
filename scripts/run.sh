#!/usr/bin/env bash
# Installs what is missing, builds the main job and runs it on its built-in
# defaults: the default project is validated, written as a project file
# (.bxp), read back and its check report printed. An argument names the
# project file to write (kept); without one a temporary folder is used.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
BUILD="${BUILD_DIR:-$ROOT/build}"
JOBS="${JOBS:-$(nproc)}"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$JOBS" --target girdercore_demo
"$BUILD/girdercore/demo/girdercore_demo" "$@"
