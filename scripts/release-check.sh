#!/usr/bin/env bash
# Builds the release artefacts of the current version, signed with a throwaway key, and checks
# them: the package's dependencies come from dpkg-shlibdeps, the desktop file and the metainfo
# validate, the signature verifies, the manifest names the tarball. The desktop tier then
# installs and starts them (e2e/desktop/install.test.ts). Run by the test command.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/node-path.sh

version=$(node -p 'require("./package.json").version')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
minisign -G -W -p "$work/release.pub" -s "$work/release.key" >/dev/null
# Beside the build, not where releases go: these are signed with a throwaway key.
out=build/release-check
rm -rf "$out"
LIMBERLY_SKIP_SETUP=1 MINISIGN_KEY="$work/release.key" RELEASE_BASE_URL="https://downloads.example.test/" \
  RELEASE_OUT="$out" bash scripts/release.sh "$version"
tarball=$out/limberly-$version-linux-x86_64.tar.gz
deb=$out/limberly_${version}_amd64.deb
failures=0
check() {
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then echo "ok: $what"; else
    echo "FAILED: $what"; sed 's/^/  /' "$work/out"; failures=$((failures + 1))
  fi
}

check "tarball and package exist" test -s "$tarball" -a -s "$deb"
check "package depends on what dpkg-shlibdeps found" \
  bash -c "dpkg-deb --field '$deb' Depends | grep -E 'libwebkit2gtk-4\.1-0 \(>= [0-9.]+\)' && dpkg-deb --field '$deb' Depends | grep -E 'libc6 \(>= [0-9.]+\)'"
check "package depends on an audio output for the tone" \
  bash -c "dpkg-deb --field '$deb' Depends | grep -F 'gstreamer1.0-pulseaudio | gstreamer1.0-plugins-good'"
check "package section and description" \
  bash -c "test \"\$(dpkg-deb --field '$deb' Section)\" = utils && dpkg-deb --field '$deb' Description | grep -q 'catalog of 135 exercises'"
dpkg -x "$deb" "$work/root"
check "package installs the program under /usr" test -x "$work/root/usr/bin/limberly"
check "package installs the tray process beside it, without GTK or WebKit" \
  bash -c "test -x '$work/root/usr/bin/limberly-tray' && ! objdump -p '$work/root/usr/bin/limberly-tray' | grep -E 'NEEDED +lib(gtk|gdk-3|webkit|javascriptcore|curl|sodium|archive)'"
check "package binary reports the version" bash -c "'$work/root/usr/bin/limberly' --version | grep -qx 'Limberly $version'"
check "desktop file is valid" desktop-file-validate "$work/root/usr/share/applications/"*.desktop
check "metainfo is valid" appstreamcli validate --no-net "$work/root/usr/share/metainfo/"*.metainfo.xml
mkdir -p "$work/tree" && tar -xzf "$tarball" -C "$work/tree"
check "tarball holds the same program as the package" cmp "$work/tree/bin/limberly" "$work/root/usr/bin/limberly"
check "tarball holds the same tray process as the package" cmp "$work/tree/bin/limberly-tray" "$work/root/usr/bin/limberly-tray"
check "tarball signature verifies with the release key" minisign -Vm "$tarball" -p "$work/release.pub"
check "signature's trusted comment names this release as the updater expects" \
  bash -c "minisign -Vm '$tarball' -p '$work/release.pub' | grep -qx 'Trusted comment: limberly $version linux-x86_64'"
check "manifest offers this version's tarball with its signature" node -e '
  const fs = require("fs");
  const [manifest, sig, name, version] = process.argv.slice(1);
  const m = JSON.parse(fs.readFileSync(manifest, "utf8"));
  const p = m.platforms["linux-x86_64"];
  if (m.version !== version) throw new Error("version " + m.version);
  if (p.url !== "https://downloads.example.test/" + name) throw new Error("url " + p.url);
  if (Buffer.from(p.signature, "base64").toString() !== fs.readFileSync(sig, "utf8")) throw new Error("signature");
  if (Number.isNaN(Date.parse(m.pub_date))) throw new Error("pub_date " + m.pub_date);
' "$out/latest.json" "$tarball.minisig" "$(basename "$tarball")" "$version"

if [ "$failures" -gt 0 ]; then echo "release check: $failures failed"; exit 1; fi
echo "release check: all passed"
