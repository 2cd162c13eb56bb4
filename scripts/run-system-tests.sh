#!/usr/bin/env bash
# Runs the host's system test suites against a built executable, inside a
# virtual X server (1920x1080) with a D-Bus session of its own. The suites
# start a window manager themselves when the display has none.
#
#   scripts/run-system-tests.sh <host-binary> [test files...]
#
# Without test files every suite under e2e/host/ runs. Exits non-zero when any
# test fails.
set -euo pipefail

if (($# < 1)); then
  echo "usage: $0 <host-binary> [test files...]" >&2
  exit 2
fi
host=$(realpath -e -- "$1") || { echo "no host executable at $1" >&2; exit 2; }
shift
if [[ ! -x "$host" ]]; then
  echo "not an executable file: $host" >&2
  exit 2
fi
for tool in dbus-run-session xvfb-run WebKitWebDriver openbox xprop xdotool xwininfo xmessage node; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

export KESTROVA_HOST="$host"
cd "$(dirname "$0")/../e2e"

# Test files run one after another: each starts hosts that share the display
# and the single-instance key of the automation mode.
if (($# > 0)); then
  suites=("$@")
else
  suites=(host/)
fi
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24" \
  node --test --test-concurrency=1 "${suites[@]}"
