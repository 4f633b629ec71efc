#!/usr/bin/env bash
# The long forms of the fault tests, which take hours: tools/soak.sh [kill] [server] [monkey] [fuzz]; all by default.
# KILLS, INPUTS (the monkey's, for each save) and FUZZ_SECONDS (for each reader) shorten them; SAVES and READERS pick
# which of the monkey's saves and which readers run, to go on from where a finding stopped a run.
set -euo pipefail
cd "$(dirname "$0")/.."
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The symbolizer of the compiler's own release, so that a report names its source lines.
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-19/bin/llvm-symbolizer}

soak_kill() {
  tools/build.sh release spa-drive
  python3 tests/faults/kill_test.py build/release/spa-drive "${KILLS:-200}"
}

soak_server() {
  tools/build.sh release spa-tests
  LONG_RUN=1 build/release/spa-tests --gtest_filter='ServerFaults*'
}

soak_monkey() {
  tools/build.sh sanitize spa-drive
  for level in ${SAVES:-1 8 30 230 780}; do
    {
      echo "start-at $level"
      for ((round = 0; round < ${INPUTS:-100000} / 500; ++round)); do
        printf 'monkey 300\nnetwork off\nmonkey 100\nnetwork on\nskip %d\nmonkey 100\n' $((round % 7 * 15000 + 60))
      done
    } | build/sanitize/spa-drive --seed "$level"
    echo "the monkey found nothing from level $level"
  done
}

soak_fuzz() {
  tools/build.sh sanitize spa-fuzz
  for reader in ${READERS:-payload save config header template store log server}; do
    # What it finds lands in build/sanitize/fuzz-findings/$reader/.
    build/sanitize/spa-fuzz $reader build/sanitize/corpus/$reader -max_total_time="${FUZZ_SECONDS:-600}"
  done
}

(($#)) || set -- kill server monkey fuzz
for kind; do "soak_$kind"; done
