#!/usr/bin/env bash
# Sets up what is missing, builds everything with warnings as errors and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
# Ninja, because the install test reads a target's commands from it; a folder first made
# with another generator is configured afresh.
configure() {
    local build=$1
    shift
    local fresh=()
    if [ -f "$build/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    cmake "${fresh[@]}" -S "$top" -B "$build" -G Ninja "$@"
}
configure "$top/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_WERROR=ON
cmake --build "$top/build-tests" --parallel "$(nproc)"
ctest --test-dir "$top/build-tests" --output-on-failure --parallel "$(nproc)" --timeout 600
# What users get is optimised further, where the compiler warns about other things.
configure "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DMORVANE_WERROR=ON
cmake --build "$top/build-release" --parallel "$(nproc)" --target morvane morvane-cli
