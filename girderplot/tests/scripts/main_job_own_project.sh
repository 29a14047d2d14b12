#!/usr/bin/env bash
# The main job draws an engineer's own project: bash scripts/run.sh FOLDER
# PROJECT.bxp gives one drawing per command of that project (not the default
# one), says "nothing to draw" for HGBGJ without a mid-span diaphragm, and
# refuses a project file that is missing or unreadable.
# Arguments: run.sh, the build folder, write_own_project, girderplot_job, the
# default project's reference YBGZ drawing.
set -euo pipefail
RUN_SH="$1" BUILD="$2" WRITER="$3" JOB="$4" DEFAULT_YBGZ="$5"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/own-project-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/bridge"
"$WRITER" "$WORK/bridge/two-mid-spans.bxp"

BUILD_DIR="$BUILD" JOBS=2 bash "$RUN_SH" "$WORK/out" "$WORK/bridge/two-mid-spans.bxp" >"$WORK/job.log" 2>&1 || {
  cat "$WORK/job.log"
  echo "the main job failed on the own project" >&2
  exit 1
}
cat "$WORK/job.log"
grep -qx "project: $WORK/bridge/two-mid-spans.bxp" "$WORK/job.log"
[ ! -e "$WORK/out/default.bxp" ] || { echo "the default project was written" >&2; exit 1; }
commands=$("$JOB" commands | wc -l)
drawings=$(find "$WORK/out" -maxdepth 1 -name '*.dxf' | wc -l)
echo "commands: $commands, drawings: $drawings"
[ "$commands" -eq 14 ] && [ "$drawings" -eq 14 ]
# The elevation is the own bridge's: two mid spans draw more than the default.
own=$("$JOB" count "$WORK/out/YBGZ.dxf")
default=$("$JOB" count "$DEFAULT_YBGZ")
echo "YBGZ entities: own $own, default $default"
[ "$own" -gt "$default" ]

# Without a mid-span diaphragm HGBGJ has nothing to draw: the job says so and
# does not fail.
"$WRITER" --no-diaphragm "$WORK/bridge/no-diaphragm.bxp"
BUILD_DIR="$BUILD" JOBS=2 bash "$RUN_SH" "$WORK/nodia" "$WORK/bridge/no-diaphragm.bxp" >"$WORK/nodia.log" 2>&1 || {
  cat "$WORK/nodia.log"
  echo "the main job failed on a project without a mid-span diaphragm" >&2
  exit 1
}
grep -E '^HGBGJ +0 entities .* nothing to draw: 跨中横隔板钢筋：本项目的跨中横隔板设为不存在' "$WORK/nodia.log"

# A project file that is not there, or not a project, stops the job: status 2.
status=0
BUILD_DIR="$BUILD" JOBS=2 bash "$RUN_SH" "$WORK/none" "$WORK/bridge/missing.bxp" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "a missing project gave status $status" >&2; exit 1; }
head -c 4096 /dev/urandom >"$WORK/bridge/noise.bxp"
status=0
BUILD_DIR="$BUILD" JOBS=2 bash "$RUN_SH" "$WORK/noise" "$WORK/bridge/noise.bxp" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "a file of random bytes gave status $status" >&2; exit 1; }
echo "own project drawn"
