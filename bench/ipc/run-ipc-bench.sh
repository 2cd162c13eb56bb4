#!/usr/bin/env bash
# Runs the page-to-host IPC benchmark against a built host executable, inside a
# virtual X server with a D-Bus session of its own (as the system tests run).
#
#   bench/ipc/run-ipc-bench.sh <host-binary>
#
# Prints the table and rewrites bench/ipc/RESULTS.md.
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 <host-binary>" >&2
  exit 2
fi
host=$(realpath -e -- "$1") || { echo "no host executable at $1" >&2; exit 2; }
for tool in dbus-run-session xvfb-run WebKitWebDriver openbox xprop xwininfo node; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

export KESTROVA_HOST="$host"
here=$(cd "$(dirname "$0")" && pwd)
auth_dir=$(mktemp -d -t kestrova-xauth.XXXXXX)
trap 'rm -rf -- "$auth_dir"' EXIT
touch "$auth_dir/Xauthority"

dbus-run-session -- xvfb-run -a -f "$auth_dir/Xauthority" -s "-screen 0 1920x1080x24" \
  node "$here/ipc-bench.mjs"
