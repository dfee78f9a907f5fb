#!/usr/bin/env bash
# Takes the documents' pictures: runs gux_screenshots.exe (built in the Windows tree) in a copy of the installed
# program folder under a private Xvfb (its scenes change the default project), then walks another copy of that
# folder through docs/tutorial.md: the wizard from its start to the generation, the tutorial's Fortran lines added
# (from docs/tutorial.md) and built with the host's guxgen, and the program run. Writes PNG files into docs/.
# Usage: tools/screenshots.sh   (after ./test or a Windows build)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build/win64
cmake --build "$build" --target gux_screenshots dist >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export SHOTS=$shots SCENES_COPY=$shots/scenes HOME_COPY=$shots/home
export SCREENSHOTS=$build/tools/screenshots/gux_screenshots.exe TOOLS=$here/tools
cp -r "$build/dist" "$SCENES_COPY"
cp -r "$build/dist" "$HOME_COPY"
"$here/tools/with-xvfb" bash -c 'cd "$SCENES_COPY" && "$TOOLS/wine-run" "$SCREENSHOTS" "Z:$SHOTS"'
rm -rf "$HOME_COPY/Projects/Tutorial" "$HOME_COPY/FORTRAN PROGRAMS/Tutorial"
"$here/tools/with-xvfb" bash -c 'cd "$HOME_COPY" && "$TOOLS/wine-run" "$SCREENSHOTS" "Z:$SHOTS" tutorial'
program="$HOME_COPY/FORTRAN PROGRAMS/Tutorial"
guxgen=$(sed -n 's/^GUX_HOST_GUXGEN:FILEPATH=//p' "$build/CMakeCache.txt")
python3 "$here/tests/program/add_user_code.py" "$program" tutorial
"$guxgen" build "$program" --arch x64 >/dev/null
export PROGRAM="Z:$program/Tutorial.exe"
"$here/tools/with-xvfb" bash -c '"$TOOLS/wine-run" "$SCREENSHOTS" "Z:$SHOTS" program "$PROGRAM"'
# The documents show these; the others are for looking at the pickers and editors after a change.
mkdir -p "$here/docs" "$here/build/screenshots"
for picture in "$shots"/*.bmp; do
  name=$(basename "${picture%.bmp}")
  case $name in
    editor-edit|design-view|preview|picker-cursor|picker-rectangle|tutorial-start|tutorial-create|tutorial-drag|\
      tutorial-add|tutorial-caption|tutorial-preview|tutorial-generate|tutorial-program|menu-editor) convert "$picture" "$here/docs/$name.png" ;;
    *) convert "$picture" "$here/build/screenshots/$name.png" ;;
  esac
done
echo "docs/ updated; every scene is in build/screenshots/"
