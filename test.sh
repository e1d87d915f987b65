#!/bin/bash
# Runs every test under the sanitizers; needs no display or sound card. Options go to ctest.
set -euo pipefail

cd "$(dirname "$0")"
source tools/setup.sh
install_packages
build sanitize

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions='$PWD/tests/leaks.supp':print_suppressions=0"
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure "$@"
