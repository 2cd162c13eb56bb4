#!/usr/bin/env bash
# Runs the host's system test suites against a built executable, inside a
# virtual X server (1920x1080) with a D-Bus session of its own. The suites
# start a window manager themselves when the display has none.
#
#   scripts/run-system-tests.sh <host-binary> [test files or folders...]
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

# Test files are named from the caller's folder or from e2e/.
suites=()
for suite in "$@"; do
  if [[ -e "$suite" ]]; then
    suites+=("$(realpath -- "$suite")")
  else
    suites+=("$suite")
  fi
done
((${#suites[@]} > 0)) || suites=(host/)

export KESTROVA_HOST="$host"
cd "$(dirname "$0")/../e2e"

# Test files run one after another, each in a node of its own: their hosts
# share the display and the single-instance key of the automation mode. A file
# that failed after WebKit's page process crashed runs once more
# (e2e/harness/run-suites.mjs says why).
# The X authority file lives in a folder of this script: xvfb-run's own
# temporary folder is removed by a bare `rm -r` whose rare failure turns a
# green run into exit status 5 and leaves the X server running.
auth_dir=$(mktemp -d -t kestrova-xauth.XXXXXX)
trap 'rm -rf -- "$auth_dir"' EXIT
touch "$auth_dir/Xauthority"

status=0
dbus-run-session -- xvfb-run -a -f "$auth_dir/Xauthority" -s "-screen 0 1920x1080x24" \
  node harness/run-suites.mjs "${suites[@]}" || status=$?
exit "$status"
