#!/usr/bin/env bash
# Sets up what is missing, builds Limberly and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
LIMBERLY_SETUP=start bash scripts/setup.sh
source scripts/node-path.sh
exec ./build/host/limberly "$@"
