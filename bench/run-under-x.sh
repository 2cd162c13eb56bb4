#!/usr/bin/env bash
# Runs benchmark scripts that drive real windows against a built host executable, inside a
# virtual 1920×1080 X server with a D-Bus session of its own (as the system tests run). The
# scripts run one after another in the same server; the host must be a build with the
# benchmark programs (-DKESTROVA_BUILD_BENCH=ON).
#
#   bench/run-under-x.sh <host-binary> <script.mjs>...
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 <host-binary> <script.mjs>..." >&2
  exit 2
fi
host=$(realpath -e -- "$1") || { echo "no host executable at $1" >&2; exit 2; }
shift
for tool in dbus-run-session xvfb-run openbox xprop chromium node; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

export KESTROVA_HOST="$host"
auth_dir=$(mktemp -d -t kestrova-xauth.XXXXXX)
trap 'rm -rf -- "$auth_dir"' EXIT
touch "$auth_dir/Xauthority"

# The services of the session bus (accessibility, portals) talk a lot; their output goes to a
# log that is shown only when a script fails. The scripts write to this shell's own output.
log="$auth_dir/session.log"
exec 3>&1 4>&2
if ! dbus-run-session -- xvfb-run -a -f "$auth_dir/Xauthority" -s "-screen 0 1920x1080x24" \
  bash -c 'for script; do node "$script" >&3 2>&4 || exit; done' run-under-x "$@" >"$log" 2>&1; then
  echo "a benchmark failed; the last lines of the X session's log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
