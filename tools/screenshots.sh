#!/usr/bin/env bash
# Takes the README's pictures: runs gux_screenshots.exe (built in the Windows tree) in the installed
# program folder under a private Xvfb and writes PNG files into docs/.
# Usage: tools/screenshots.sh   (after ./test or a Windows build)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build/win64
cmake --build "$build" --target gux_screenshots dist >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export SHOTS=$shots
"$here/tools/with-xvfb" bash -c 'cd "'"$build"'/dist" && "'"$here"'/tools/wine-run" "'"$build"'/tools/screenshots/gux_screenshots.exe" "Z:$SHOTS"'
# The README shows these; the others are for looking at the pickers after a change.
mkdir -p "$here/docs" "$here/build/screenshots"
for picture in "$shots"/*.bmp; do
  name=$(basename "${picture%.bmp}")
  case $name in
    editor-edit|design-view|preview|picker-cursor|picker-rectangle|menu-editor) convert "$picture" "$here/docs/$name.png" ;;
    *) convert "$picture" "$here/build/screenshots/$name.png" ;;
  esac
done
echo "docs/ updated; every scene is in build/screenshots/"
