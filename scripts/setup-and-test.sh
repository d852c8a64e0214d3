#!/usr/bin/env bash
# Sets up a fresh Debian machine, checks the C++ files' formatting and runs
# the whole test suite, twice: the release build and the AddressSanitizer +
# UndefinedBehaviorSanitizer build; then builds the fuzz targets and gives
# each a short run (FUZZ_SECONDS, 20 unless told).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/as-root.sh scripts/install-deps.sh
scripts/check-format.sh
cmake --workflow --preset default
cmake --workflow --preset asan
cmake --workflow --preset fuzz
FUZZ_NO_BUILD=1 scripts/fuzz.sh all "${FUZZ_SECONDS:-20}"
