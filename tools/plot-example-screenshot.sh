#!/usr/bin/env bash
# Takes the picture of a generated program with a plot and a progress bar (docs/plot-example.png):
# the "Plots" project of the generated-program tests with the example of docs/fortran-runtime.md as its user code,
# built with the host's guxgen and the installed run-time library, run under Wine in a private Xvfb.
# Usage: tools/plot-example-screenshot.sh [WINDOWS_BUILD_DIR]   (default build/win64, after its tests ran)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build/win64}" && pwd)
guxgen=$(sed -n 's/^GUX_HOST_GUXGEN:FILEPATH=//p' "$build/CMakeCache.txt")
project=$build/program-projects/Plots
[ -f "$project/Plots.gux" ] || { echo "No $project/Plots.gux: run the tree's generated-program tests first." >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$guxgen" generate "$project" "$work/Example" --home "$build/dist" >/dev/null
python3 "$here/tests/program/add_user_code.py" "$work/Example" example
"$guxgen" build "$work/Example" --arch x64 >/dev/null
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
"$here/tools/with-xvfb" bash -c '
  cd "'"$work"'/Example"
  "'"$here"'/tools/wine-run" Example.exe &
  program=$!
  "'"$here"'/tools/wait-for-window" "First Application Window" 30 "$program"
  sleep 2
  geometry=$(xwininfo -display "$DISPLAY" -name "First Application Window" |
             awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width/{w=\$2} /Height/{h=\$2} END{print w \"x\" h \"+\" x \"+\" y}")
  import -window root -display "$DISPLAY" -crop "$geometry" +repage "'"$here"'/docs/plot-example.png"
  kill "$program" 2>/dev/null || true
'
echo "docs/plot-example.png updated"
