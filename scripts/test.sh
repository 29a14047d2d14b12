#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
BUILD="${BUILD_DIR:-$ROOT/build}"
JOBS="${JOBS:-$(nproc)}"
# What the checkout holds before the run: a test writes only under the build
# folder, so the run must leave this as it was (unless references are being
# refreshed on purpose with BOXGIRDER_UPDATE_GOLDEN=1).
checkout_state() {
  if [ "${BOXGIRDER_UPDATE_GOLDEN:-0}" = 1 ]; then return; fi
  git -C "$ROOT" status --porcelain --untracked-files=all 2>/dev/null || true
  git -C "$ROOT" diff 2>/dev/null | md5sum
}
before="$(checkout_state)"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$JOBS"
cd "$BUILD"
status=0
ctest --output-on-failure --parallel "$JOBS" "$@" || status=$?
after="$(checkout_state)"
if [ "$before" != "$after" ]; then
  echo "test.sh: the test run changed the checkout (tests write only under the build folder):" >&2
  diff <(printf '%s\n' "$before") <(printf '%s\n' "$after") >&2 || true
  status=1
fi
exit "$status"
