#!/usr/bin/env bash
# Builds the game if need be, and opens it. ./run.sh --help lists the options.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release spa
exec "$root/build/release/spa" "$@"
