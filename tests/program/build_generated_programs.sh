#!/usr/bin/env bash
# Makes the programs the generated-program tests run, with the host's guxgen and the installed program
# folder (its GUX.lib): the default project with lines of user code in its handlers ("Demo"), a copy
# whose embedded project file is damaged ("Damaged"), and a window of many controls and two background
# images ("Controls").
# Usage: build_generated_programs.sh HOST_GUXGEN PROGRAM_FOLDER CONTROLS_PROJECT_FOLDER OUTPUT_FOLDER
# CONTROLS_PROJECT_FOLDER holds "Controls.gux"; it is given the default project's pictures here.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
guxgen=$1
home=$2
controls=$3
out=$4
if [ ! -x "$guxgen" ]; then
  echo "The host guxgen \"$guxgen\" is missing: build the native tree first." >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out"

"$guxgen" generate "$home/Projects/Default project" "$out/Demo" --home "$home"
python3 "$here/add_user_code.py" "$out/Demo" demo
"$guxgen" build "$out/Demo"

cp -r "$out/Demo" "$out/Damaged"
mv "$out/Damaged/Demo.rc" "$out/Damaged/Damaged.rc"
rm -f "$out/Damaged/Demo.exe"
head -c 100 "$out/Demo/GUX_GUI.gux" >"$out/Damaged/GUX_GUI.gux"
"$guxgen" build "$out/Damaged"

find "$home/Projects/Default project" -maxdepth 1 -type f ! -name '*.gux' -exec cp {} "$controls" \;
"$guxgen" generate "$controls" "$out/Controls" --home "$home"
python3 "$here/add_user_code.py" "$out/Controls" controls
"$guxgen" build "$out/Controls"
# The image loaded from the program's resources must not need its file.
rm "$out/Controls/Back_001_01.bmp"
