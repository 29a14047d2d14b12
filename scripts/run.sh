#!/usr/bin/env bash
# The main job: bash scripts/run.sh [FOLDER [PROJECT.bxp]]
# Installs what is missing, builds the CAD host and the plug-in, takes the
# project given (without one it writes the default project, default.bxp, into
# the folder given, a new temporary folder without one), makes it the current
# project in the registry of a private state folder, and runs the CAD host
# with the plug-in for each drawing command, saving each drawing as
# <folder>/<command>.dxf. Prints one line per command: entities drawn,
# seconds, the file. Exit status 0 only when every command drew and saved its
# drawing, or drew nothing where the project has no such sheet (said so on
# its line: HGBGJ without a mid-span diaphragm); 2 when the project given is
# no readable project file.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -gt 2 ]; then
  echo "usage: bash scripts/run.sh [FOLDER [PROJECT.bxp]]" >&2
  exit 2
fi
if [ $# -ge 2 ] && [ ! -f "$2" ]; then
  echo "run.sh: no project file $2" >&2
  exit 2
fi
bash "$ROOT/scripts/setup.sh"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
BUILD="${BUILD_DIR:-$ROOT/build}"
JOBS="${JOBS:-$(nproc)}"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$JOBS" --target cadhost_program girderplot girderplot_job stage_installation

HOST="$BUILD/cadhost/cadhost"
PLUGIN="$BUILD/girderplot/libgirderplot.so"
JOB="$BUILD/girderplot/girderplot_job"

# Each drawing command of the plug-in's command table, with the answer to
# its prompt on the host's command line.
mapfile -t COMMANDS < <("$JOB" commands)
if [ "${#COMMANDS[@]}" -eq 0 ]; then
  echo "girderplot_job lists no drawing command" >&2
  exit 1
fi

if [ $# -ge 1 ]; then
  mkdir -p "$1"
  OUT="$(cd "$1" && pwd)"
else
  OUT="$(mktemp -d "${TMPDIR:-/tmp}/boxgirder-run-XXXXXX")"
fi

# Registry hives, runtime folder and the host's working folder of this run only.
STATE="$(mktemp -d "${TMPDIR:-/tmp}/boxgirder-state-XXXXXX")"
trap 'rm -rf "$STATE"' EXIT
export BOXGIRDER_REGISTRY_USER="$STATE/user.reg"
export BOXGIRDER_REGISTRY_MACHINE="$STATE/machine.reg"
export XDG_RUNTIME_DIR="$STATE/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '%s\r\n' "$PLUGIN" >"$STATE/acad.rx"

if [ $# -ge 2 ]; then
  PROJECT="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
  if ! "$JOB" current "$PROJECT"; then
    exit 2
  fi
else
  PROJECT="$OUT/default.bxp"
  "$JOB" project "$PROJECT"
fi
echo "project: $PROJECT"
# Commands that have no sheet for this project (HGBGJ without a mid-span
# diaphragm): drawing nothing is their answer, not a failure.
declare -A ABSENT=()
while read -r command reason; do
  ABSENT[$command]="$reason"
done < <("$JOB" absent "$PROJECT")

failed=0
for entry in "${COMMANDS[@]}"; do
  read -r -a words <<<"$entry"
  command="${words[0]}"
  drawing="$OUT/$command.dxf"
  rm -f "$drawing"
  start=$(date +%s.%N)
  if (cd "$STATE" && "$HOST" -o "$drawing" "${words[@]}") >"$STATE/$command.log" 2>&1; then
    host_status=0
  else
    host_status=$?
  fi
  seconds=$(LC_ALL=C awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
  entities=0
  if [ "$host_status" = 0 ] && [ -f "$drawing" ]; then
    entities=$("$JOB" count "$drawing" 2>>"$STATE/$command.log" || echo 0)
  fi
  # A sheet the project has not (HGBGJ without a mid-span diaphragm): the
  # host ends with 5, as for any command that printed why it drew nothing.
  if { [ "$host_status" = 0 ] || [ "$host_status" = 5 ]; } && [ "$entities" -le 0 ] &&
     [ -n "${ABSENT[$command]:-}" ]; then
    printf '%-6s %6s entities %8s s  nothing to draw: %s\n' "$command" 0 "$seconds" "${ABSENT[$command]}"
    continue
  fi
  printf '%-6s %6s entities %8s s  %s\n' "$command" "$entities" "$seconds" "$drawing"
  if [ "$host_status" != 0 ] || [ "$entities" -le 0 ]; then
    echo "$command failed (host exit status $host_status); its command line:" >&2
    sed 's/^/  /' "$STATE/$command.log" >&2
    failed=1
  fi
done
exit "$failed"
