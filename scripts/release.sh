#!/usr/bin/env bash
# Builds the release artefacts of Limberly into dist-release/:
#   limberly-VERSION-linux-x86_64.tar.gz   the per-user install tree (what the updater installs)
#   limberly_VERSION_amd64.deb             the Debian package, installing to /usr
# With MINISIGN_KEY=<secret key file> it also signs the tarball and writes the update manifest
# latest.json (the key must have no password, or minisign asks for it on the terminal).
# RELEASE_BASE_URL is where the tarball will be downloaded from (default: the product's site);
# RELEASE_NOTES is the manifest's note; RELEASE_OUT another folder for the artefacts (the test
# command's check uses its own, so its throwaway signature never lies beside a real release).
# Usage: scripts/release.sh VERSION    (VERSION must be the one package.json carries)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/node-path.sh

version=${1:-}
declared=$(node -p 'require("./package.json").version')
if [ -z "$version" ]; then
  echo "usage: scripts/release.sh VERSION (package.json says $declared)" >&2
  exit 2
fi
if [ "$version" != "$declared" ]; then
  echo "release: package.json carries $declared, not $version; change the version there first" >&2
  exit 2
fi

[ -n "${LIMBERLY_SKIP_SETUP:-}" ] || bash scripts/setup.sh
build=build/release
out=${RELEASE_OUT:-dist-release}
stage=$build/stage
# The release's own UI build, beside its host build: the one in dist/ui belongs to the development
# build, which may be in use meanwhile (the test command runs this beside the desktop tests).
ui=$PWD/$build/ui
npm run --silent build -- --logLevel warn --outDir "$ui"
cmake -S host -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLIMBERLY_TESTS=OFF \
  -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DLIMBERLY_UI_DIST="$ui" >/dev/null
cmake --build "$build" --target limberly limberly-tray
rm -rf "$stage" && mkdir -p "$out"

# The per-user tree: paths relative to the version's own folder, no top folder of its own.
cmake --install "$build" --prefix "$stage" --strip >/dev/null
cp host/packaging/README.install.md "$stage/README.md"
cp scripts/install.sh "$stage/install.sh"
tarball="$out/limberly-$version-linux-x86_64.tar.gz"
epoch=$(git log -1 --format=%ct 2>/dev/null || date +%s)
tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" -cf - README.md install.sh bin share |
  gzip -9n >"$tarball"

# The Debian package; its dependencies come from dpkg-shlibdeps.
out_abs=$(cd "$out" && pwd)
(cd "$build" && cpack -G DEB -B "$out_abs/.cpack" -D CPACK_STRIP_FILES=ON >/dev/null)
deb=$(ls "$out"/.cpack/*.deb)
mv -f "$deb" "$out/"
deb="$out/$(basename "$deb")"
rm -rf "$out/.cpack"

if [ -n "${MINISIGN_KEY:-}" ]; then
  # The trusted comment binds the signature to this release: the updater installs a package only
  # when it reads exactly "limberly <offered version> linux-x86_64" (host/src/updater/README.md).
  minisign -S -s "$MINISIGN_KEY" -m "$tarball" -t "limberly $version linux-x86_64" >/dev/null
  base_url=${RELEASE_BASE_URL:-https://limberly.app/downloads}
  VERSION="$version" URL="${base_url%/}/$(basename "$tarball")" SIG="$tarball.minisig" NOTES="${RELEASE_NOTES:-}" \
    node -e '
      const fs = require("fs");
      const manifest = {
        version: process.env.VERSION,
        notes: process.env.NOTES,
        pub_date: new Date().toISOString(),
        platforms: { "linux-x86_64": {
          url: process.env.URL,
          signature: fs.readFileSync(process.env.SIG).toString("base64"),
        } },
      };
      fs.writeFileSync(process.argv[1], JSON.stringify(manifest, null, 2) + "\n");
    ' "$out/latest.json"
  signed="signed; manifest $out/latest.json"
else
  signed="UNSIGNED (set MINISIGN_KEY to sign the tarball and write the update manifest)"
fi

size() { stat -c %s "$1" | numfmt --to=iec-i --suffix=B; }
echo "release $version:"
echo "  binary   $(size "$stage/bin/limberly") (stripped, LTO); tray process $(size "$stage/bin/limberly-tray")"
echo "  tarball  $(size "$tarball")  $tarball, $signed"
echo "  package  $(size "$deb")  $deb"
