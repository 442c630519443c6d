# Sourced by the scripts that run node, npm or npx. Debian 12's own Node is 18, older than the
# build tools accept; there setup.sh installs the Node 20 pinned in tools/node, and this puts it
# first on PATH. A machine whose own Node is new enough keeps using that one.

limberly_node_ok() {
  command -v node >/dev/null &&
    node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)' 2>/dev/null
}

limberly_node_bin="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tools/node/node_modules/.bin"
if [ -x "$limberly_node_bin/node" ] && ! limberly_node_ok; then
  export PATH="$limberly_node_bin:$PATH"
fi
