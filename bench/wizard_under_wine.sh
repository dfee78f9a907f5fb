#!/usr/bin/env bash
# The wizard as a user waits for it under Wine, after a Windows build (build/win64) and a native one (build/native,
# which writes the largest project): loading the largest project until its tree shows against reading its file, the
# preview of a window of 400 controls against the same controls made by plain calls, dragging in that window's design
# view against a plain control moved among plain controls, and the wizard's resident memory with the default project
# loaded against a plain window's. Run by hand, not by ./test.
# Usage: bench/wizard_under_wine.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
build=$root/build/win64
for program in "$root/build/native/bench/write_full_capacity_project" "$build/bench/win/load_bench.exe" \
               "$build/bench/win/preview_bench.exe" "$build/bench/win/design_drag_bench.exe" \
               "$build/bench/win/plain_window.exe" "$build/dist/GuxWizard.exe"; do
  [ -f "$program" ] || { echo "$program is missing: build both trees first (cmake --build build/native; cmake --build build/win64)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/dist" "$work/program"
"$root/build/native/bench/write_full_capacity_project" "$work/program" >/dev/null
# The memory is measured in a folder of its own: the benchmarks change the default project, and its journal of
# unsaved changes would have the wizard ask what to do with them.
cp -r "$build/dist" "$work/untouched"

# The resident memory of the Windows program $1 and the part of it that holds its windows' pixels (the X shared
# memory of Wine's window surfaces, one for each shown window of some size), in MB: of the largest of the processes
# whose command line names it (the others are the scripts and loaders that started it).
resident_mb() {
  local pid
  for pid in $(pgrep -f "$1"); do
    local rss surfaces
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || continue
    surfaces=$(awk '/^[0-9a-f]+-[0-9a-f]+ / { shared = ($6 ~ /^\/SYSV/) } /^Rss:/ && shared { sum += $2 }
                    END { print sum + 0 }' "/proc/$pid/smaps" 2>/dev/null) || continue
    echo "$rss $surfaces"
  done | sort -n | tail -n 1 | awk '{ printf "%.1f %.1f", $1 / 1024, $2 / 1024 }'
}

# Starts the program $1 in the program folder, waits for its window titled $2 and a little more, and prints its
# resident memory and its window surfaces in MB before ending it.
settled_resident_mb() {
  (cd "$work/untouched" && exec "$root/tools/wine-run" "$1") &
  local started=$!
  "$root/tools/wait-for-window" "$2" 120 "$started" >&2
  sleep 3
  resident_mb "$(basename "$1")"
  kill "$started" 2>/dev/null || true
}

measure() {
  echo "== loading the largest project (best of $runs)"
  "$root/tools/wine-run" "$build/bench/win/load_bench.exe" "Z:$work/program" "$runs"

  echo "== preview (best of $runs)"
  "$root/tools/wine-run" "$build/bench/win/preview_bench.exe" "Z:$work/program" "$runs"

  echo "== dragging in the design view of the same window"
  "$root/tools/wine-run" "$build/bench/win/design_drag_bench.exe" "Z:$work/program"

  echo "== resident memory"
  local floor floor_surfaces loaded loaded_surfaces
  read -r floor floor_surfaces < <(settled_resident_mb "$build/bench/win/plain_window.exe" "GUX plain window")
  read -r loaded loaded_surfaces < <(settled_resident_mb GuxWizard.exe \
    "Dazorad EDA Dirarurir for CVF 6.x. Version 3.02.")
  echo "plain window (400 x 300)      $floor MB, window surfaces $floor_surfaces MB"
  echo "wizard, default project       $loaded MB, window surfaces $loaded_surfaces MB (the backdrop and the main window)"
  awk -v f="$floor" -v l="$loaded" -v fs="$floor_surfaces" -v ls="$loaded_surfaces" 'BEGIN {
    printf "ratio %.2fx; above the plain window %.1f MB (goal <= 8 MB), %.1f MB of it beside the window surfaces\n",
           l / f, l - f, (l - ls) - (f - fs) }'
}
export -f resident_mb settled_resident_mb measure
export root build work runs
"$root/tools/with-xvfb" bash -c measure
