#!/usr/bin/env bash
# Makes sure a Node.js 20.19 or newer is there for the build tools. A machine that has one keeps
# it and downloads nothing. Otherwise (Debian 12's archive has only 18) Debian's npm installs the
# Node 20 build pinned in tools/node from the npm registry, the lockfile's integrity hash checking
# the binary, into tools/node/node_modules; scripts/node-path.sh puts it first on PATH.
# Run by setup.sh; safe to run again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/node-path.sh

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
    echo "setup: '$*' needs root; run as root or install sudo" >&2; return 1
  fi
}

if limberly_node_ok; then
  # The pinned Node is reinstalled only when its lockfile changed since it was installed.
  [ "$(command -v node)" = "$limberly_node_bin/node" ] || exit 0
  [ tools/node/package-lock.json -nt tools/node/node_modules/.package-lock.json ] || exit 0
fi

if ! command -v npm >/dev/null; then
  missing=()
  for pkg in nodejs npm; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]} (to fetch Node 20 with)"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi

echo "setup: installing the Node 20 pinned in tools/node (found: $(node --version 2>/dev/null || echo none))"
(cd tools/node && npm ci --ignore-scripts --no-audit --no-fund)

source scripts/node-path.sh
if ! limberly_node_ok; then
  echo "setup: Node.js 20.19 or newer is needed (found: $(node --version 2>/dev/null || echo none))" >&2
  exit 1
fi
