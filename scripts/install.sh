#!/usr/bin/env bash
# Installs Limberly for the current user, from a release tarball or from the unpacked tree this
# script ships in; safe to run again.
#   install.sh [limberly-VERSION-linux-x86_64.tar.gz]
#   install.sh --uninstall [--purge]     (--purge also removes what you did and set)
# Program: ~/.local/lib/limberly/versions/VERSION, with ~/.local/lib/limberly/current pointing
# at the running one (the updater switches that link); ~/.local/bin/limberly; the menu entry,
# icons and metainfo under $XDG_DATA_HOME (~/.local/share).
set -euo pipefail

home=${HOME:?HOME is not set}
lib=$home/.local/lib/limberly
bindir=$home/.local/bin
data_home=${XDG_DATA_HOME:-$home/.local/share}
[[ $data_home == /* ]] || data_home=$home/.local/share
config_home=${XDG_CONFIG_HOME:-$home/.config}
[[ $config_home == /* ]] || config_home=$home/.config

# The folders an install made, so that an uninstall takes away those it leaves empty and no other.
created=$lib/.created-folders
make_dir() {
  local dir=$1 missing=()
  while [ ! -e "$dir" ]; do missing+=("$dir"); dir=$(dirname "$dir"); done
  mkdir -p "$1"
  [ ${#missing[@]} -gt 0 ] || return 0
  mkdir -p "$lib"
  printf '%s\n' "${missing[@]}" >>"$created"
}

remove_made_folders() {
  local list=$1 dir
  [ -f "$list" ] || return 0
  # Deepest first, so a parent is empty once its children are gone.
  sort -u "$list" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2- | while IFS= read -r dir; do
    # The menu's cache is written by the desktop tools for the entries there, ours among them.
    if [ "$(basename "$dir")" = applications ] && [ "$(ls -A "$dir" 2>/dev/null)" = mimeinfo.cache ]; then
      rm -f "$dir/mimeinfo.cache"
    fi
    rmdir "$dir" 2>/dev/null || true
  done
}

refresh_caches() {
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$data_home/applications" || true; fi
  if command -v gtk-update-icon-cache >/dev/null && [ -f "$data_home/icons/hicolor/index.theme" ]; then
    gtk-update-icon-cache -q -f -t "$data_home/icons/hicolor" || true
  fi
}

# The application id is the desktop file's name in the tree.
app_id_of() {
  local desktop
  desktop=$(ls "$1"/share/applications/*.desktop 2>/dev/null | head -n 1)
  [ -n "$desktop" ] || return 1
  basename "$desktop" .desktop
}

uninstall() {
  local purge=$1 id
  local any
  any=$(ls -d "$lib"/versions/* 2>/dev/null | head -n 1)
  id=$(app_id_of "$lib/current" || app_id_of "$any" || true)
  if [ -n "$id" ]; then
    rm -f "$data_home/applications/$id.desktop" "$data_home/metainfo/$id.metainfo.xml"
    # "Start at login" made the autostart folder (and its parents) for its entry when there was
    # none: with the entry gone, an empty folder is left of it.
    if [ -f "$config_home/autostart/$id.desktop" ]; then
      rm -f "$config_home/autostart/$id.desktop"
      rmdir "$config_home/autostart" "$config_home" 2>/dev/null || true
    fi
    find "$data_home/icons/hicolor" -path "*/apps/$id.*" -delete 2>/dev/null || true
  fi
  if [ -L "$bindir/limberly" ] && [[ $(readlink "$bindir/limberly") == "$lib/"* ]]; then rm -f "$bindir/limberly"; fi
  local made kept=$data_home/limberly/.made-folders
  made=$(mktemp)
  cat "$created" "$kept" >"$made" 2>/dev/null || true
  # The web view's cache is no one's data.
  rm -rf "$lib" "${XDG_CACHE_HOME:-$home/.cache}/limberly"
  if [ "$purge" = 1 ]; then
    rm -rf "$data_home/limberly"
    echo "Limberly and its data are removed."
  else
    echo "Limberly is removed; what you did and set is kept in $data_home/limberly (--purge removes it)."
  fi
  refresh_caches
  remove_made_folders "$made"
  # The kept data holds up the folders above it: a later --purge takes those too.
  if [ -d "$data_home/limberly" ]; then
    while IFS= read -r dir; do if [ -d "$dir" ]; then echo "$dir"; fi; done <"$made" | sort -u >"$kept"
  fi
  rm -f "$made"
}

case "${1:-}" in
  --uninstall)
    [ "${2:-}" = --purge ] && uninstall 1 || uninstall 0
    exit 0
    ;;
  -h | --help)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${1:-}" ]; then
  tar -xzf "$1" -C "$work" --no-same-owner
  tree=$work
else
  tree=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fi
if [ ! -x "$tree/bin/limberly" ]; then
  echo "install: no Limberly program in ${1:-$tree} (give the release tarball as the argument)" >&2
  exit 1
fi
version=$("$tree/bin/limberly" --version | awk '{print $2}')
id=$(app_id_of "$tree") || { echo "install: the tree has no desktop file" >&2; exit 1; }

make_dir "$lib/versions"
target=$lib/versions/$version
if [ "$tree" != "$target" ] && ! diff -rq "$tree" "$target" >/dev/null 2>&1; then
  rm -rf "$target.partial"
  mkdir -p "$target.partial"
  cp -a "$tree/." "$target.partial/"
  rm -rf "$target"
  mv "$target.partial" "$target"
fi
# A new link renamed over the old one: each switch is whole or not at all.
point() {
  ln -sfn "$2" "$lib/$1.partial"
  mv -T "$lib/$1.partial" "$lib/$1"
}
previous=$(readlink "$lib/current" 2>/dev/null || true)
if [ "$previous" != "versions/$version" ]; then
  [ -n "$previous" ] && [ -d "$lib/$previous" ] && point previous "$previous"
  point current "versions/$version"
fi
previous=$(readlink "$lib/previous" 2>/dev/null || true)
# Keep the running version and the one before it (for a rollback); nothing older.
for dir in "$lib/versions"/*; do
  name=versions/$(basename "$dir")
  [ "$name" = "versions/$version" ] || [ "$name" = "$previous" ] || rm -rf "$dir"
done

for dir in "$bindir" "$data_home/applications" "$data_home/metainfo"; do make_dir "$dir"; done
ln -sfn "$lib/current/bin/limberly" "$bindir/limberly"
launcher=$bindir/limberly
[[ $launcher =~ [[:space:]] ]] && launcher="\"$launcher\""
awk -v exec="$launcher" '$0 == "Exec=limberly" { print "Exec=" exec; next } { print }' \
  "$tree/share/applications/$id.desktop" >"$work/$id.desktop"
cmp -s "$work/$id.desktop" "$data_home/applications/$id.desktop" || cp "$work/$id.desktop" "$data_home/applications/"
cmp -s "$tree/share/metainfo/$id.metainfo.xml" "$data_home/metainfo/$id.metainfo.xml" ||
  cp "$tree/share/metainfo/$id.metainfo.xml" "$data_home/metainfo/"
(cd "$tree/share/icons" && find hicolor -type f) | while read -r icon; do
  make_dir "$data_home/icons/$(dirname "$icon")"
  cmp -s "$tree/share/icons/$icon" "$data_home/icons/$icon" || cp "$tree/share/icons/$icon" "$data_home/icons/$icon"
done
refresh_caches
echo "Limberly $version is installed: start it from the menu or with $bindir/limberly."
case ":$PATH:" in *":$bindir:"*) ;; *) echo "($bindir is not on your PATH yet; it is after your next login on most systems.)" ;; esac
