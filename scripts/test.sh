#!/usr/bin/env bash
# Installs what is missing, builds every program and test with the sanitizers
# (AddressSanitizer and UndefinedBehaviorSanitizer) and warnings as errors,
# builds the Windows package (scripts/windows.sh), and runs every test: the
# Windows programs, their replay tool and their installer run under wine.
# JOBS=N limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh wine
jobs="${JOBS:-$(nproc)}"
JOBS=$jobs ./scripts/windows.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCOURSE_SANITIZE=ON -DCOURSE_WERROR=ON -DCOURSE_WINDOWS_TESTS=ON >/dev/null
cmake --build build-test -j"$jobs"
cd build-test
ctest --output-on-failure -j"$jobs"
