#!/usr/bin/env bash
# Builds the bridge fuzz target with clang and libFuzzer and runs it for the given seconds
# (default 300). Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-300}
CXX=clang++ cmake -S host -B build/fuzz -G Ninja -DLIMBERLY_FUZZ=ON -DLIMBERLY_TESTS=OFF >/dev/null
cmake --build build/fuzz --target fuzz-bridge
corpus=build/fuzz/corpus
mkdir -p "$corpus"
cp -n host/tests/fuzz-corpus/* "$corpus"/
# Commands that write the user's settings (start at login) must not reach the real ones.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
# Crash inputs land in build/fuzz/ so they are kept for a look.
./build/fuzz/fuzz-bridge -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ "$corpus" 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==|SUMMARY)' || true
test "${PIPESTATUS[0]}" -eq 0
