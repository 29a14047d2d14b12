#!/usr/bin/env bash
# The main job (scripts/run.sh) prints the seconds the host took with a decimal
# point under a comma-decimal locale too: its own line that measures them runs
# here with a fixed start and end. Exit 77 (skipped) without de_DE.UTF-8.
set -euo pipefail
RUN_SH="$1"
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "de_DE.UTF-8 is not generated here" >&2
  exit 77
fi
line=$(grep -E '^[[:space:]]*seconds=' "$RUN_SH")
date() { echo 1000.020000000; }
start=1000.000000000
export LC_ALL=de_DE.UTF-8
eval "$line"
echo "seconds: $seconds"
[ "$seconds" = "0.02" ]
