#!/usr/bin/env bash
# Installs what building and testing Limberly needs, only what is missing, and builds it.
# Run by start.sh and test.sh (LIMBERLY_SETUP=start: only what the start command needs); safe to
# run again and again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What building and running the program needs (the test configuration's few tools included, so
# both commands share one build folder); the start command installs only these.
APT_BUILD=(
  build-essential cmake ninja-build pkg-config ccache
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev brotli
  libgtest-dev googletest
  libsodium-dev libcurl4-openssl-dev libarchive-dev nlohmann-json3-dev minisign openssl
  libxss-dev libxext-dev libxdamage-dev libpulse-dev gstreamer1.0-pulseaudio
)
# What only the tests need: the fuzzer's compiler, displays, desktops, browsers, tools.
APT_TEST=(
  clang libclang-rt-14-dev
  xvfb xauth xdotool dbus libglib2.0-bin dunst webkit2gtk-driver chromium imagemagick faketime
  desktop-file-utils appstream x11-utils linux-perf sqlite3 pulseaudio pulseaudio-utils
  xfwm4 xfce4-panel xfce4-notifyd xfconf wmctrl
  gnome-shell gjs gnome-session-bin
)
# LIMBERLY_SETUP=start: only what the start command runs.
if [ "${LIMBERLY_SETUP:-}" = start ]; then APT_PACKAGES=("${APT_BUILD[@]}"); else APT_PACKAGES=("${APT_BUILD[@]}" "${APT_TEST[@]}"); fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
    echo "setup: '$*' needs root; run as root or install sudo" >&2; return 1
  fi
}

missing=()
for pkg in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Node 20.19+: the machine's own, or else the pinned build setup-node.sh installs into tools/node.
bash scripts/setup-node.sh
source scripts/node-path.sh

# npm ci only when the lockfile changed since the last install.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi

npm run --silent build -- --logLevel warn
cmake -S host -B build/host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The start command builds the program alone; the tests' binaries and fakes wait for the test command.
if [ "${LIMBERLY_SETUP:-}" = start ]; then cmake --build build/host --target limberly; else cmake --build build/host; fi
