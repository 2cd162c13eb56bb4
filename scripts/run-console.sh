#!/usr/bin/env bash
# Serves the front end (built with the host shim) to a regular browser against the exam room and
# prints an address that opens the console signed in as the administrator. Installs what is
# missing first. Options go to scripts/run-console.mjs (--port, --user, --drive-root).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

for folder in front examroom; do
  if [[ ! -f "$root/$folder/node_modules/.package-lock.json" || "$root/$folder/package-lock.json" -nt "$root/$folder/node_modules/.package-lock.json" ]]; then
    (cd "$root/$folder" && npm ci --no-audit --no-fund)
  fi
done

exec node "$root/scripts/run-console.mjs" "$@"
