#!/usr/bin/env bash
# Builds Morvane and writes PNG images of its windows offscreen into OUTDIR/ru and OUTDIR/en,
# at 1x and 2x.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:?usage: tools/screenshots.sh OUTDIR}")
bash "$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --parallel "$(nproc)" --target morvane-screenshots
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A desktop-sized screen: the default offscreen one is 800x600, which at 2x leaves pop-ups no
# room beside a main window.
cat > "$home/screens.json" <<'JSON'
{ "screens": [ { "name": "Offscreen", "x": 0, "y": 0, "width": 3840, "height": 2400,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
for language in ru en; do
    for ratio in 1 2; do
        # A home of its own, so the pictures never show the user's settings or files.
        HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        QT_QPA_PLATFORM="offscreen:configfile=$home/screens.json" QT_SCALE_FACTOR=$ratio \
            "$top/build/bin/morvane-screenshots" "$out/$language" "$language"
    done
done
ls "$out"/*
