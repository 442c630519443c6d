#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test tier: host units (CTest), the
# built page in Chromium (Playwright), then the real host under Xvfb with, beside it, the type
# check, the UI units (Vitest), a short run of the fuzzers and the release check; last, the
# release artefacts installed and started.
# All tiers run even when one fails; the exit code says whether all passed, and the times of the
# tiers are printed at the end.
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

# The desktop tier runs under its own session bus and X server. -noreset: an X server resets when
# its last client leaves, and a program that connects during the reset cannot open the display;
# between two tests the program is often that last client.
on_test_desktop() {
  without_bus_notes dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24 -noreset" "$@"
}

tier host-units ctest --test-dir build/host --output-on-failure --output-junit "$PWD/$reports/host.xml"
tier browser npx vitest run --project browser --reporter=default --reporter=json --outputFile.json="$reports/browser.json"

# The desktop tier mostly waits on real time and leaves more than a core unused, so the tiers that
# touch nothing it uses run beside it, in two lines, niced so that the real program comes first.
# (Not the browser tier: Chromium puts itself in sessions of its own and raises its priority, so
# no nice would hold it back.) Their output is shown once all are done.
beside=(fuzz-build fuzz typecheck ui-units release)
# The lines are of about the same length when nothing was built before, when the fuzz build and
# the release's optimised build are the long parts.
beside_tier() {
  local name=$1 started=$SECONDS; shift
  nice -n 19 "$@" >"$reports/$name.log" 2>&1
  echo "$? $((SECONDS - started))" >"$reports/$name.end"
}
(
  beside_tier fuzz-build bash scripts/fuzz.sh --build-only
  beside_tier fuzz bash scripts/fuzz.sh 30
  beside_tier typecheck npm run --silent typecheck
) &
line_one=$!
(
  beside_tier ui-units npx vitest run --project unit --reporter=default --reporter=json --outputFile.json="$reports/unit.json"
  beside_tier release bash scripts/release-check.sh
) &
line_two=$!
tier desktop on_test_desktop npx vitest run --project desktop --exclude e2e/desktop/install.test.ts \
  --reporter=default --reporter=json --outputFile.json="$reports/desktop.json"
wait "$line_one" "$line_two"
for name in "${beside[@]}"; do
  echo; echo "=== $name (beside the desktop tier)"
  cat "$reports/$name.log"
  status=1 seconds='?'  # a tier that never said how it ended failed
  [ -f "$reports/$name.end" ] && read -r status seconds <"$reports/$name.end"
  [ "$status" = 0 ] || failed+=("$name")
  times+=("$name $seconds s (beside the desktop tier)")
done
# The release artefacts as a user installs and starts them: a desktop test file of its own, run
# once the release check beside the desktop tier has made them.
tier install on_test_desktop npx vitest run --project desktop e2e/desktop/install.test.ts \
  --reporter=default --reporter=json --outputFile.json="$reports/install.json"

echo
node tools/bundle-size.mjs | tail -n 1
# A count per folder: the whole list of names buried the summary under one very long line.
echo "Screenshots for looking at: $(for d in artifacts/*/; do echo "$(ls "$d"*.png 2>/dev/null | wc -l) in $d"; done | paste -sd, - | sed 's/,/, /g')"
node scripts/summary.mjs "$reports"
echo "tier times: $(IFS=,; echo "${times[*]}" | sed 's/,/, /g')"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed tiers: ${failed[*]}"
  exit 1
fi
