#!/usr/bin/env bash
# Sets up what is missing, builds Morvane and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" --parallel "$(nproc)" --target morvane morvane-cli
exec "$top/build/bin/morvane" "$@"
