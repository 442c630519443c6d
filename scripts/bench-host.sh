#!/usr/bin/env bash
# Prints the host's start-up, memory and CPU figures next to a bare WebKit window's.
# BENCH_IDLE_SECONDS=N shortens or lengthens each CPU window (default 60).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24" \
  npx vitest run --project bench-host --reporter=verbose
