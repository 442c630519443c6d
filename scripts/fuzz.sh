#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs them, sharing the given seconds
# (default 300): the bridge (envelope parsing and command dispatch) and the update manifest.
# Usage: scripts/fuzz.sh [seconds | --build-only]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-300}
CXX=clang++ cmake -S host -B build/fuzz -G Ninja -DLIMBERLY_FUZZ=ON -DLIMBERLY_TESTS=OFF >/dev/null
cmake --build build/fuzz --target fuzz-bridge fuzz-manifest
[ "$seconds" = --build-only ] && exit 0
# Commands that write the user's settings (start at login) must not reach the real ones.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# Crash inputs land in build/fuzz/ so they are kept for a look.
run_target() {
  local target=$1 seeds=$2 time=$3
  local corpus=build/fuzz/corpus-$target
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/
  echo "$target:"
  ./build/fuzz/"$target" -max_total_time="$time" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/"$target"- "$corpus" 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==|SUMMARY)' || true
  return "${PIPESTATUS[0]}"
}

bridge_time=$(( (seconds + 1) / 2 ))
status=0
run_target fuzz-bridge host/tests/fuzz-corpus "$bridge_time" || status=1
run_target fuzz-manifest host/tests/fuzz-corpus-manifest $(( seconds - bridge_time > 0 ? seconds - bridge_time : 1 )) || status=1
exit "$status"
