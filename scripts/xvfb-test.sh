#!/usr/bin/env bash
# xvfb-test.sh COMMAND [ARG...]
# Runs COMMAND on a private Xvfb server: the server picks a free display
# itself (-displayfd), so parallel runs never share or race for one, and
# accepts only clients that hold this run's own cookie. The server is
# stopped and its files removed afterwards; the exit status is COMMAND's.
set -euo pipefail
if (($# == 0)); then
  echo "usage: xvfb-test.sh COMMAND [ARG...]" >&2
  exit 2
fi
for tool in Xvfb xauth; do
  if ! command -v "$tool" >/dev/null; then
    echo "xvfb-test: $tool is missing (run scripts/setup.sh)" >&2
    exit 2
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/xvfb-test.XXXXXX")"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
: >"$work/server.auth"
: >"$work/client.auth"
# The server loads every cookie of its file whatever display it names.
xauth -q -f "$work/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

Xvfb -displayfd 3 -auth "$work/server.auth" -screen 0 1280x1024x24 -nolisten tcp \
  3>"$work/display" >"$work/server.log" 2>&1 &
server_pid=$!

display=""
for _ in $(seq 1 200); do
  # Xvfb writes the number and a newline in one write once it listens.
  if [ -s "$work/display" ]; then
    display="$(head -n1 "$work/display" | tr -d ' \n')"
    break
  fi
  if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ -z "$display" ]; then
  echo "xvfb-test: Xvfb did not start" >&2
  cat "$work/server.log" >&2 || true
  exit 2
fi

export XAUTHORITY="$work/client.auth"
xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY=":$display"
# GTK asks the session bus for accessibility; there is none here.
export NO_AT_BRIDGE=1
export GTK_A11Y=none
# No session bus either: settings stay in memory.
export GSETTINGS_BACKEND=memory
# Pictures must not depend on timing: no overlay scrollbars fading on a timer
# and no animations, in the test program and in every program it starts
# (GTK reads settings.ini from each folder of XDG_CONFIG_DIRS).
export GTK_OVERLAY_SCROLLING=0
mkdir -p "$work/xdg/gtk-3.0"
printf '[Settings]\ngtk-enable-animations=false\n' >"$work/xdg/gtk-3.0/settings.ini"
export XDG_CONFIG_DIRS="$work/xdg${XDG_CONFIG_DIRS:+:$XDG_CONFIG_DIRS}"

status=0
"$@" || status=$?
exit "$status"
