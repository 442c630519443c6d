#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test tier: host units (CTest),
# UI units (Vitest), the built page in Chromium (Playwright), the real host under Xvfb, and a
# short run of the bridge fuzzer.
# All tiers run even when one fails; the exit code says whether all passed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh || { echo "setup failed"; exit 1; }

reports=build/reports
rm -rf "$reports" artifacts
mkdir -p "$reports"
failed=()
tier() {
  local name=$1; shift
  echo; echo "=== $name"
  "$@" || failed+=("$name")
}

tier typecheck npm run --silent typecheck
tier fuzz bash scripts/fuzz.sh 30
tier host-units ctest --test-dir build/host --output-on-failure --output-junit "$PWD/$reports/host.xml"
tier release bash scripts/release-check.sh
tier ui-units npx vitest run --project unit --reporter=default --reporter=json --outputFile.json="$reports/unit.json"
tier browser npx vitest run --project browser --reporter=default --reporter=json --outputFile.json="$reports/browser.json"
tier desktop dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24" \
  npx vitest run --project desktop --reporter=default --reporter=json --outputFile.json="$reports/desktop.json"

echo
node tools/bundle-size.mjs | tail -n 1
echo "Screenshots for looking at: $(ls artifacts/*/*.png 2>/dev/null | tr '\n' ' ')"
node scripts/summary.mjs "$reports"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed tiers: ${failed[*]}"
  exit 1
fi
