#!/usr/bin/env bash
# Takes the pictures of generated programs in docs/: plot-example.png (a plot and a progress bar: the "Plots" project
# of the generated-program tests with the reference's example as its user code) and menu-example.png (the "Menus"
# project with its user code, its File menu open). Each is built with the host's guxgen and the installed run-time
# library and run under Wine in a private Xvfb.
# Usage: tools/example-screenshots.sh [WINDOWS_BUILD_DIR]   (default build/win64, after its tests ran)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build/win64}" && pwd)
guxgen=$(sed -n 's/^GUX_HOST_GUXGEN:FILEPATH=//p' "$build/CMakeCache.txt")
for name in Plots Menus; do
  [ -f "$build/program-projects/$name/$name.gux" ] ||
    { echo "No $build/program-projects/$name/$name.gux: run the tree's generated-program tests first." >&2; exit 1; }
done
cmake --build "$build" --target gux_open_menu >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
export GUX_ROOT=$here GUX_BUILD=$build

# take PROJECT USER_CODE PICTURE MENU_LETTER: builds the project's program with that user code, starts it, opens
# the menu of that mnemonic (none when empty) and saves the window, with room below and right of it for an open
# menu when there is one, as docs/PICTURE.
take() {
  local program=$work/$1
  "$guxgen" generate "$build/program-projects/$1" "$program" --home "$build/dist" >/dev/null
  python3 "$here/tests/program/add_user_code.py" "$program" "$2"
  "$guxgen" build "$program" --arch x64 >/dev/null
  "$here/tools/with-xvfb" bash -c '
    cd "'"$program"'"
    "$GUX_ROOT/tools/wine-run" "'"$1"'.exe" &
    started=$!
    "$GUX_ROOT/tools/wait-for-window" "First Application Window" 30 "$started"
    sleep 2
    room=0
    if [ -n "'"$4"'" ]; then
      "$GUX_ROOT/tools/wine-run" "$GUX_BUILD/tools/screenshots/gux_open_menu.exe" "First Application Window" "'"$4"'"
      sleep 2
      room=1
    fi
    geometry=$(xwininfo -display "$DISPLAY" -name "First Application Window" |
               awk -v room=$room "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width/{w=\$2}
                    /Height/{h=\$2} END{if (room) {w = w < 320 ? 320 : w; h = h < 260 ? 260 : h}
                    print w \"x\" h \"+\" x \"+\" y}")
    import -window root -display "$DISPLAY" -crop "$geometry" +repage "$GUX_ROOT/docs/'"$3"'"
    kill "$started" 2>/dev/null || true
  '
  echo "docs/$3 updated"
}

take Plots example plot-example.png ""
take Menus menus menu-example.png f
