#!/usr/bin/env bash
# Makes the programs the generated-program tests run, for one architecture (x64 or x86), with the host's
# guxgen and the installed program folder (its run-time libraries): the default project with lines of user code in its handlers ("Demo"), a copy
# whose embedded project file is damaged ("Damaged"), and a window of many controls and two background
# images ("Controls"), a dialog-based application with the default project's user code ("Dialog"), and
# a main window whose button opens a dialog, whose user code then writes into the dialog ("Windows"), and
# the default project with the user code of "Demo" generated again after a button was added ("Regenerated"),
# and a window whose buttons plot curves into statics, do long work with a progress bar, ask for files and
# answers and save the plot ("Plots"), a window with a menu bar whose items and shortcuts run the user's code
# ("Menus"), the design of the tutorial with the Fortran lines of docs/tutorial.md ("Tutorial"), and
# the default project whose button calls a static library of the user's, built here ("Library"), and the
# default project built with CMake, generated again with a second button and built again ("CMake Demo").
# Usage: build_generated_programs.sh HOST_GUXGEN PROGRAM_FOLDER PROJECTS_FOLDER OUTPUT_FOLDER x64|x86
# PROJECTS_FOLDER holds the projects "Controls", "Dialog", "Windows", "Grown", "Plots", "Menus" and "Tutorial" (their
# .gux files, images and menu files); they are given the default project's pictures here.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
guxgen=$1
home=$2
projects=$3
out=$4
arch=$5
if [ ! -x "$guxgen" ]; then
  echo "The host guxgen \"$guxgen\" is missing: build the native tree first." >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out"

"$guxgen" generate "$home/Projects/Default project" "$out/Demo" --home "$home"
python3 "$here/add_user_code.py" "$out/Demo" demo
"$guxgen" build "$out/Demo" --arch "$arch"

cp -r "$out/Demo" "$out/Damaged"
mv "$out/Damaged/Demo.rc" "$out/Damaged/Damaged.rc"
rm -f "$out/Damaged/Demo.exe"
head -c 100 "$out/Demo/GUX_GUI.gux" >"$out/Damaged/GUX_GUI.gux"
"$guxgen" build "$out/Damaged" --arch "$arch"

for project in Controls Dialog Windows Grown Plots Menus Tutorial; do
  find "$home/Projects/Default project" -maxdepth 1 -type f ! -name '*.gux' -exec cp {} "$projects/$project" \;
done
"$guxgen" generate "$projects/Controls" "$out/Controls" --home "$home"
python3 "$here/add_user_code.py" "$out/Controls" controls
"$guxgen" build "$out/Controls" --arch "$arch"
# The image loaded from the program's resources must not need its file.
rm "$out/Controls/Back_001_01.bmp"
# The same program in a folder named with letters that no ANSI code page holds: its picture files load there too.
mkdir -p "$out/Дмитрий 数据 🙂"
cp -r "$out/Controls" "$out/Дмитрий 数据 🙂/Controls"

"$guxgen" generate "$projects/Dialog" "$out/Dialog" --home "$home"
python3 "$here/add_user_code.py" "$out/Dialog" demo
"$guxgen" build "$out/Dialog" --arch "$arch"

"$guxgen" generate "$projects/Windows" "$out/Windows" --home "$home"
python3 "$here/add_user_code.py" "$out/Windows" windows
"$guxgen" build "$out/Windows" --arch "$arch"

"$guxgen" generate "$home/Projects/Default project" "$out/Regenerated" --home "$home"
python3 "$here/add_user_code.py" "$out/Regenerated" demo
"$guxgen" generate "$projects/Grown" "$out/Regenerated" --home "$home"
"$guxgen" build "$out/Regenerated" --arch "$arch"

"$guxgen" generate "$projects/Plots" "$out/Plots" --home "$home"
python3 "$here/add_user_code.py" "$out/Plots" plots
"$guxgen" build "$out/Plots" --arch "$arch"

"$guxgen" generate "$projects/Menus" "$out/Menus" --home "$home"
python3 "$here/add_user_code.py" "$out/Menus" menus
"$guxgen" build "$out/Menus" --arch "$arch"

"$guxgen" generate "$projects/Tutorial" "$out/Tutorial" --home "$home"
python3 "$here/add_user_code.py" "$out/Tutorial" tutorial
"$guxgen" build "$out/Tutorial" --arch "$arch"

# A static library of the user's own, in a folder whose name holds a blank, linked through LDLIBS (quoted as
# a shell would read it) into a build with the user's compile options.
prefix=$([ "$arch" = x64 ] && echo x86_64-w64-mingw32 || echo i686-w64-mingw32)
mkdir -p "$out/my libs"
printf ' integer*4 function sum_to(n)\n integer*4 n, i\n sum_to = 0\n do i = 1, n\n   sum_to = sum_to + i\n end do\n end function\n' \
  >"$out/my libs/sum_to.f90"
"$prefix-gfortran" -c "$out/my libs/sum_to.f90" -o "$out/my libs/sum_to.o"
"$prefix-ar" rcs "$out/my libs/libsum.a" "$out/my libs/sum_to.o"
"$guxgen" generate "$home/Projects/Default project" "$out/Library" --home "$home"
python3 "$here/add_user_code.py" "$out/Library" library
FFLAGS="-O3 -Wall" LDLIBS="'$out/my libs/libsum.a'" "$guxgen" build "$out/Library" --arch "$arch"

# The CMake project of the folder, configured with the cross toolchain file that the generation put beside it:
# Ninja for x64, Makefiles for x86. The user's CMakeLists.txt links the static library; the handler uses a
# module of the user's in a file that sorts after the handlers.
cmake_program="$out/CMake Demo"
cmake_build="$out/CMake build"
if [ "$arch" = x64 ]; then generator=(-G Ninja); else generator=(-G "Unix Makefiles"); fi
"$guxgen" generate "$home/Projects/Default project" "$cmake_program" --home "$home"
python3 "$here/add_user_code.py" "$cmake_program" cmake
sed -i "s|^set(GUX_USER_LIBRARIES)\$|set(GUX_USER_LIBRARIES \"$out/my libs/libsum.a\")|" "$cmake_program/CMakeLists.txt"
grep -q "my libs/libsum.a" "$cmake_program/CMakeLists.txt"
toolchain=$([ "$arch" = x64 ] && echo mingw-w64-x86_64 || echo mingw-w64-i686)
cmake -S "$cmake_program" -B "$cmake_build" "${generator[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$cmake_program/cmake/$toolchain.cmake" >/dev/null
cmake --build "$cmake_build"

# Without its run-time library the configuration stops, naming the file.
library=$([ "$arch" = x64 ] && echo GUX64.lib || echo GUX.lib)
mv "$cmake_program/$library" "$out/$library.aside"
if cmake -S "$cmake_program" -B "$cmake_build" >"$out/cmake-missing.log" 2>&1; then
  echo "CMake configured a folder without $library" >&2
  exit 1
fi
# CMake wraps the message at blanks: its lines are joined again before the search.
tr -s ' \n' ' ' <"$out/cmake-missing.log" | grep -qF "$cmake_program/$library is missing" ||
  { cat "$out/cmake-missing.log" >&2; exit 1; }
mv "$out/$library.aside" "$cmake_program/$library"

# Generated again after a design change: the user's CMakeLists.txt stays, and a build (no new configuration)
# picks up the new sources, the new embedded design and a module file the user added.
cp "$cmake_program/CMakeLists.txt" "$out/CMakeLists.user"
"$guxgen" generate "$projects/Grown" "$cmake_program" --home "$home"
cmp "$out/CMakeLists.user" "$cmake_program/CMakeLists.txt"
python3 "$here/add_user_code.py" "$cmake_program" cmake-second
cmake --build "$cmake_build"

# Windows refuses to start a program whose embedded manifest is not well-formed XML; the builds embed these.
for manifest in "$out"/*/build/*.exe.manifest "$out"/*/cmake/*.exe.manifest; do
  xmllint --noout "$manifest"
done
