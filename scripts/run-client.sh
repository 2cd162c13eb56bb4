#!/usr/bin/env bash
# Starts the client. Without a display (a server, a container) it runs inside
# a virtual X server so that it can still be exercised.
set -euo pipefail
host=${1:-build/kestrova}
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$host"
fi
echo "no DISPLAY: starting the client inside a virtual X server (xvfb-run)" >&2
exec dbus-run-session -- xvfb-run -a "$host"
