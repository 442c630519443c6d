#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test tier: host units (CTest),
# UI units (Vitest), the built page in Chromium (Playwright), the real host under Xvfb, and a
# short run of the bridge fuzzer.
# All tiers run even when one fails; the exit code says whether all passed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh || { echo "setup failed"; exit 1; }
setup_seconds=$SECONDS
source scripts/node-path.sh

reports=build/reports
rm -rf "$reports" artifacts
mkdir -p "$reports"
failed=()
times=("set-up and build $setup_seconds s")
tier() {
  local name=$1 started=$SECONDS; shift
  echo; echo "=== $name"
  "$@" || failed+=("$name")
  times+=("$name $((SECONDS - started)) s")
}

# Lines of the tier's own session bus that are no fault of a test, so they are not shown:
# dbus-daemon, run as root in a container whose hard limit is lower, says on every start that it
# could not raise its file limit; and a test that runs no notification server lets the bus start
# an installed one (dunst), which has no display there (the bus starts before Xvfb) and ends at
# once, saying so. The tests that need a server start their own.
without_bus_notes() {
  "$@" 2> >(grep --line-buffered -v -e 'Failed to set fd limit to' -e "Activated service 'org.freedesktop.Notifications' failed" \
    -e 'WARNING: Cannot open X11 display' -e "Couldn't initialize X11 output" >&2)
}

tier typecheck npm run --silent typecheck
tier fuzz-build bash scripts/fuzz.sh --build-only
tier host-units ctest --test-dir build/host --output-on-failure --output-junit "$PWD/$reports/host.xml"
tier release bash scripts/release-check.sh
tier ui-units npx vitest run --project unit --reporter=default --reporter=json --outputFile.json="$reports/unit.json"
# The fuzzers run for a fixed time on one core and touch nothing the pages use, so they run beside
# the browser tier (niced: the pages come first); their output is shown once both are done.
fuzz_log=$reports/fuzz.log
(
  started=$SECONDS
  nice -n 10 bash scripts/fuzz.sh 30 >"$fuzz_log" 2>&1
  echo "$? $((SECONDS - started))" >"$fuzz_log.end"
) &
fuzz_job=$!
tier browser npx vitest run --project browser --reporter=default --reporter=json --outputFile.json="$reports/browser.json"
wait "$fuzz_job"
echo; echo "=== fuzz (beside the browser tier)"
cat "$fuzz_log"
read -r fuzz_status fuzz_seconds <"$fuzz_log.end"
[ "$fuzz_status" = 0 ] || failed+=(fuzz)
times+=("fuzz $fuzz_seconds s (beside the browser tier)")
tier desktop without_bus_notes dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24" \
  npx vitest run --project desktop --reporter=default --reporter=json --outputFile.json="$reports/desktop.json"

echo
node tools/bundle-size.mjs | tail -n 1
echo "Screenshots for looking at: $(ls artifacts/*/*.png 2>/dev/null | tr '\n' ' ')"
node scripts/summary.mjs "$reports"
echo "tier times: $(IFS=,; echo "${times[*]}" | sed 's/,/, /g')"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed tiers: ${failed[*]}"
  exit 1
fi
