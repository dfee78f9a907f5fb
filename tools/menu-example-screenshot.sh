#!/usr/bin/env bash
# Takes the picture of a generated program with its File menu open (docs/menu-example.png): the "Menus" project of
# the generated-program tests with their user code, built with the host's guxgen and the installed run-time library,
# run under Wine in a private Xvfb.
# Usage: tools/menu-example-screenshot.sh [WINDOWS_BUILD_DIR]   (default build/win64, after its tests ran)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build/win64}" && pwd)
guxgen=$(sed -n 's/^GUX_HOST_GUXGEN:FILEPATH=//p' "$build/CMakeCache.txt")
project=$build/program-projects/Menus
[ -f "$project/Menus.gux" ] || { echo "No $project/Menus.gux: run the tree's generated-program tests first." >&2; exit 1; }
cmake --build "$build" --target gux_open_menu >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$guxgen" generate "$project" "$work/Example" --home "$build/dist" >/dev/null
python3 "$here/tests/program/add_user_code.py" "$work/Example" menus
"$guxgen" build "$work/Example" --arch x64 >/dev/null
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
"$here/tools/with-xvfb" bash -c '
  cd "'"$work"'/Example"
  "'"$here"'/tools/wine-run" Example.exe &
  program=$!
  "'"$here"'/tools/wait-for-window" "First Application Window" 30 "$program"
  sleep 2
  "'"$here"'/tools/wine-run" "'"$build"'/tools/screenshots/gux_open_menu.exe" "First Application Window" f
  sleep 2
  # The window and, below and right of it, room for the open menu.
  geometry=$(xwininfo -display "$DISPLAY" -name "First Application Window" |
             awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width/{w=\$2} /Height/{h=\$2}
                  END{w = w < 320 ? 320 : w; h = h < 260 ? 260 : h; print w \"x\" h \"+\" x \"+\" y}")
  import -window root -display "$DISPLAY" -crop "$geometry" +repage "'"$here"'/docs/menu-example.png"
  kill "$program" 2>/dev/null || true
'
echo "docs/menu-example.png updated"
