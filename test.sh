#!/bin/bash
# Runs every test under the sanitizers; needs no display or sound card. Options go to ctest.
set -euo pipefail

cd "$(dirname "$0")"
source tools/setup.sh
install_packages
build sanitize

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure "$@"
