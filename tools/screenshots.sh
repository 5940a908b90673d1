#!/usr/bin/env bash
# Builds Morvane and writes PNG images of its windows offscreen into OUTDIR, at 1x and 2x.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:?usage: tools/screenshots.sh OUTDIR}")
bash "$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --parallel "$(nproc)" --target morvane-screenshots
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for ratio in 1 2; do
    # A home of its own, so the pictures never show the user's settings or files.
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$ratio \
        "$top/build/bin/morvane-screenshots" "$out"
done
ls "$out"
