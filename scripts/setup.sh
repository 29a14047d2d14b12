#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the main job need.
# Runs as root on a fresh Debian 12 machine; installs only what is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make ccache pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libtinyxml2-dev libfreexl-dev
  locales
  python3 python3-ezdxf python3-xlwt
  libosmesa6-dev libgl-dev libglu1-mesa-dev libfreetype-dev fonts-wqy-microhei libpng-dev
  libwxgtk3.2-dev xvfb xauth libgl1-mesa-dri libxtst-dev
  wx3.2-i18n
  stress
  libgtk-3-dev clang
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, so that the tests that format and read numbers under
# a user's locale really run; a Chinese one, whose messages GirderDesk uses
# for the toolkit's own texts (GTK's dialogs and stock buttons).
for loc in de_DE zh_CN; do
  if ! locale -a 2>/dev/null | grep -qi "^$loc\.utf-\?8\$"; then
    SUDO=""
    if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
    $SUDO sed -i "s/^# *\($loc\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$loc\.UTF-8 UTF-8" /etc/locale.gen || echo "$loc.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
  fi
done
