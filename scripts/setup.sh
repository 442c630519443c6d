#!/usr/bin/env bash
# Installs what building and testing Limberly needs, only what is missing, and builds it.
# Sourced by start.sh and test.sh; safe to run again and again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

APT_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev brotli
  libgtest-dev googletest clang libclang-rt-14-dev
  libsodium-dev libcurl4-openssl-dev libarchive-dev nlohmann-json3-dev minisign openssl
  xvfb xauth xdotool dbus libglib2.0-bin dunst webkit2gtk-driver chromium imagemagick faketime
  desktop-file-utils appstream x11-utils libxss-dev libxext-dev linux-perf sqlite3 libxdamage-dev
  libpulse-dev pulseaudio pulseaudio-utils
  xfwm4 xfce4-panel xfce4-notifyd xfconf wmctrl gstreamer1.0-pulseaudio
  gnome-shell gjs gnome-session-bin
)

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

if ! command -v node >/dev/null || ! node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a===20&&b>=19)?0:1)'; then
  echo "setup: Node.js 20.19 or newer is needed (found: $(node --version 2>/dev/null || echo none))" >&2
  exit 1
fi

# npm ci only when the lockfile changed since the last install.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi

npm run --silent build -- --logLevel warn
cmake -S host -B build/host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/host
