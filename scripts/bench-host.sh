#!/usr/bin/env bash
# Prints limberly's start-up, memory and CPU in each phase next to a bare WebKit window's,
# measured in the same run (scripts/bench/host-bench.mjs says how). About ten minutes.
# BENCH_RUNS=N starts of each scenario (default 3), BENCH_SECONDS=N the CPU window (default 20),
# BENCH_ONLY=text only the scenarios whose name holds the text. BENCH_NO_SETUP=1 skips the build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
[ "${BENCH_NO_SETUP:-}" = 1 ] || bash scripts/setup.sh
source scripts/node-path.sh
mkdir -p build/bench
cc -O2 -Wall -Wextra -Werror -o build/bench/bare-window scripts/bench/bare-window.c \
  $(pkg-config --cflags --libs gtk+-3.0 webkit2gtk-4.1)
cc -O2 -Wall -Wextra -Werror -o build/bench/first-frame scripts/bench/first-frame.c \
  $(pkg-config --cflags --libs x11 xdamage)
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24 -noreset" node scripts/bench/host-bench.mjs
