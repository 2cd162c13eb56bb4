#!/usr/bin/env bash
# Starts the simulated exam room, then the client against it. Without a
# display (a server, a container) the client runs inside a virtual X server.
set -euo pipefail
host=$(readlink -f "${1:-build/kestrova}")
root=$(cd "$(dirname "$0")/.." && pwd)

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
drive_root="$data_home/com.morvath.app/drives"
judge_password=kestrova-dev

# The installation settings beside the executable: the same drive root and
# judge password as the exam room's.
settings="$(dirname "$host")/kestrova.settings.json"
if [[ ! -f "$settings" ]]; then
  cat >"$settings" <<JSON
{
  "judgePassword": "$judge_password",
  "driveRoot": "$drive_root"
}
JSON
  echo "wrote $settings"
fi

mkdir -p "$drive_root"
# The room runs in the background but keeps this terminal's input, so that the commands typed
# while the client runs (`help`, `end <user>`, …) reach it; a background job of a script would
# otherwise read from /dev/null.
exec 3<&0
npm --prefix "$root/examroom" start -- --drive-root "$drive_root" \
  --judge-password "$judge_password" <&3 &
examroom=$!
trap 'kill "$examroom" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  if (exec 3<>/dev/tcp/127.0.0.1/48080) 2>/dev/null; then break; fi
  sleep 0.2
done

if [[ -n "${DISPLAY:-}" ]]; then
  "$host"
else
  echo "no DISPLAY: starting the client inside a virtual X server (xvfb-run)" >&2
  dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24" "$host"
fi
