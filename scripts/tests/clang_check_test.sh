#!/usr/bin/env bash
# clang-check.py on a one-source build: a source is taken, then left alone
# while nothing it reads changes, and checked again (and refused) once a
# header it includes breaks.
set -euo pipefail
SCRIPT="$1"
WORK="$2"
rm -rf "$WORK"
mkdir -p "$WORK/src/inc" "$WORK/build"
printf 'int answer();\n' > "$WORK/src/inc/a.h"
printf '#include "a.h"\nint answer() { return 42; }\n' > "$WORK/src/a.cpp"
cat > "$WORK/build/compile_commands.json" <<JSON
[{"directory": "$WORK/build", "file": "$WORK/src/a.cpp",
  "command": "/usr/bin/c++ -I../src/inc -O2 -g -o a.o -c $WORK/src/a.cpp"}]
JSON
expect() { # status, text the output holds, arguments
  local want="$1" text="$2" out status=0
  shift 2
  # The build folder named as a relative path, as a user may.
  out="$(cd "$WORK" && python3 "$SCRIPT" build 1 "$@" 2>&1)" || status=$?
  if [ "$status" != "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "expected status $want and \"$text\", got $status:" >&2
    echo "$out" >&2
    exit 1
  fi
}
expect 0 "0 of 1 compiles refused (0 unchanged"
expect 0 "0 of 1 compiles refused (1 unchanged"
# Each edit changes the header's size: file times may not tell writes a few
# milliseconds apart.
printf 'int answer(;\n' > "$WORK/src/inc/a.h"
expect 1 "1 of 1 compiles refused (0 unchanged"
expect 1 "1 of 1 compiles refused (0 unchanged"
printf 'int answer(int);\n' > "$WORK/src/inc/a.h"
expect 0 "0 of 1 compiles refused (0 unchanged"
expect 0 "0 of 1 compiles refused (1 unchanged"
status=0
python3 "$SCRIPT" --shard 3/2 "$WORK/build" 1 >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || { echo "a share 3 of 2 was not refused (status $status)" >&2; exit 1; }
echo "clang-check script: all cases passed"
