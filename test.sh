#!/usr/bin/env bash
# Builds everything, checks the format and runs all tests. Needs no display or sound device.
# PRESET=sanitize ./test.sh does so under the sanitizers. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/build.sh "$preset"
find src tests tools -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 100 clang-format-19 --dry-run --Werror
ctest --preset "$preset" --parallel "$(nproc)" "$@"
