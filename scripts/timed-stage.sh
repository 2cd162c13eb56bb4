#!/usr/bin/env bash
# Runs one stage of `make test` and prints how long it took, so that a run's log shows where the
# time goes (the README's test section gives the figures of a 2-core run).
#
#   scripts/timed-stage.sh <stage name> <command> [args...]
set -uo pipefail
stage=$1
shift
start=$(date +%s)
"$@"
status=$?
echo "stage ${stage}: $(($(date +%s) - start)) s (exit ${status})"
exit "$status"
