#!/usr/bin/env bash
# tools/wine-run chooses the loader by the program's header: where 32-bit programs cannot start
# (GUX_NO_32BIT=1 makes any machine one of those), a 32-bit program is not attempted: one line says why and
# the status is 77, which ctest reports as skipped; a 64-bit program runs all the same.
# Usage: wine_run_check.sh WINE_RUN PROGRAM_32.exe PROGRAM_64.exe
set -uo pipefail
wine_run=$1
program32=$2
program64=$3
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# The header decides, not the name: the 32-bit program is given a name that says nothing of its kind.
renamed=$(mktemp -d)
trap 'rm -rf "$renamed"' EXIT
cp "$program32" "$renamed/program.exe"
said=$(GUX_NO_32BIT=1 "$wine_run" "$renamed/program.exe" 2>&1)
status=$?
[ "$status" = 77 ] || fail "a 32-bit program ended with status $status instead of 77"
expected="tools/wine-run: not run: $renamed/program.exe is a 32-bit Windows program, and 32-bit programs cannot start here: GUX_NO_32BIT=1 is set"
[ "$said" = "$expected" ] || fail "it said \"$said\""

said=$(GUX_NO_32BIT=1 "$wine_run" --needs-32bit "$program64" --gtest_list_tests 2>&1)
status=$?
[ "$status" = 77 ] || fail "a program that needs 32-bit programs ended with status $status instead of 77"

GUX_NO_32BIT=1 "$wine_run" "$program64" --gtest_list_tests >/dev/null 2>&1 ||
  fail "a 64-bit program did not run where 32-bit programs cannot"
exit "$failed"
