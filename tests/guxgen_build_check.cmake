# "guxgen build" as a user runs it, on the default project generated into a folder whose name holds blanks,
# a quote and shell characters; stand-in tools on the PATH record their arguments and make the files they
# are asked for, since the run-time libraries that a real link needs are not built here.
#
#   cmake -DGUXGEN=... -DDATA=... -DWORK=... -DCASE=... -P guxgen_build_check.cmake
#
# commands:       every command runs with the expected arguments in the program folder, and is printed; the
#                 program is for 64-bit Windows, the default
# commands-x86:   the same with --arch x86: the i686 tools, the 32-bit object format and GUX.lib
# options:        --debug, and FFLAGS, LDFLAGS and LDLIBS with quotes: the debug options and the object folder
#                 build/debug, the words of the variables after the defaults; a second build does nothing
# no-tools:       a PATH without the tools gives a message that names both and their Debian packages
# failing-step:   a source that does not compile stops the build before the link, naming the step
# real-compilers: the installed x86_64 windres and gfortran compile the generated script and sources as they
#                 are; the link then stops, since the stand-in GUX64.lib (an empty archive) has no entry

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/expect_equal.cmake)

file(REMOVE_RECURSE "${WORK}")
set(tools "${WORK}/tools")
set(log "${WORK}/commands.log")
set(name "It's $HOME & (GUI)")
set(folder "${WORK}/FORTRAN PROGRAMS/${name}")
if(CASE STREQUAL "commands-x86")
  set(arch_options --arch x86)
  set(prefix i686-w64-mingw32)
  set(object_format pe-i386)
  set(library GUX.lib)
  set(building "32-bit Windows (x86)")
else()
  set(arch_options "")
  if(CASE STREQUAL "options")
    set(arch_options --debug)
  endif()
  set(prefix x86_64-w64-mingw32)
  set(object_format pe-x86-64)
  set(library GUX64.lib)
  set(building "64-bit Windows (x64)")
endif()
# The options of the build, one a line as the stand-ins log them, and as guxgen prints them.
set(ENV{FFLAGS})
set(ENV{LDFLAGS})
set(ENV{LDLIBS})
if(CASE STREQUAL "options")
  set(ENV{FFLAGS} "-fopenmp \"-I my dir\"")
  set(ENV{LDFLAGS} "-L'my libs'")
  set(ENV{LDLIBS} "-lsolver my\\ lib.a")
  set(objects_folder build/debug)
  set(kind "debug build (-O0 -g -fcheck=all -fbacktrace), objects in build/debug")
  set(compile_logged "-O0\n-g\n-fcheck=all\n-fbacktrace\n-fopenmp\n-I my dir\n")
  set(compile_printed "-O0 -g '-fcheck=all' -fbacktrace -fopenmp '-I my dir'")
  set(link_logged "-Lmy libs\n")
  set(link_printed " '-Lmy libs'")
  set(libraries_logged "-lsolver\nmy lib.a\n")
  set(libraries_printed " -lsolver 'my lib.a'")
else()
  set(objects_folder build)
  set(kind "optimised release build (-O2), objects in build")
  set(compile_logged "-O2\n")
  set(compile_printed "-O2")
  set(link_logged "")
  set(link_printed "")
  set(libraries_logged "")
  set(libraries_printed "")
endif()

# Each stand-in writes "== <its name> in <working folder>" and then its arguments, one a line (windres also
# the first line of its standard input), and creates the file that "-o" names. It fails when one of its
# arguments is the value of GUX_FAKE_FAIL_ON. Asked "-dumpmachine", it names the machine of its own name.
# Only shell built-ins are used: the PATH holds nothing else.
set(stand_in [=[#!/bin/sh
tool=${0##*/}
[ "$1" = -dumpmachine ] && { echo "${tool%-*}"; exit 0; }
{
  printf '== %s in %s\n' "${0##*/}" "$PWD"
  printf '%s\n' "$@"
  case ${0##*/} in *windres) IFS= read -r line; printf 'input: %s\n' "$line";; esac
} >> "@log@"
output=
fail=0
while [ $# -gt 0 ]; do
  [ "$1" = -o ] && output=$2
  [ -n "$GUX_FAKE_FAIL_ON" ] && [ "$1" = "$GUX_FAKE_FAIL_ON" ] && fail=1
  shift
done
[ $fail = 1 ] && { echo "$GUX_FAKE_FAIL_ON: Error: stand-in failure" >&2; exit 1; }
[ -n "$output" ] && : > "$output"
exit 0
]=])
string(REPLACE "@log@" "${log}" stand_in "${stand_in}")
file(MAKE_DIRECTORY "${tools}")
foreach(tool ${prefix}-windres ${prefix}-gfortran)
  file(WRITE "${tools}/${tool}" "${stand_in}")
  file(CHMOD "${tools}/${tool}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

execute_process(COMMAND "${GUXGEN}" generate "${DATA}/Projects/Default project" "${folder}" --home "${DATA}"
  RESULT_VARIABLE generated OUTPUT_QUIET)
expect_equal("exit code of generate" "${generated}" "0")
file(WRITE "${folder}/${library}" "!<arch>\n")

if(CASE STREQUAL "real-compilers")
  # the PATH as ctest gives it
elseif(CASE STREQUAL "no-tools")
  file(MAKE_DIRECTORY "${WORK}/empty")
  set(ENV{PATH} "${WORK}/empty")
elseif(CASE STREQUAL "failing-step")
  set(ENV{PATH} "${tools}")
  set(ENV{GUX_FAKE_FAIL_ON} "GUX_ListBox_Handlers.f90")
else()
  set(ENV{PATH} "${tools}")
endif()
execute_process(COMMAND "${GUXGEN}" build "${folder}" ${arch_options}
  RESULT_VARIABLE built OUTPUT_VARIABLE printed ERROR_VARIABLE problems)

if(CASE STREQUAL "no-tools")
  expect_equal("exit code" "${built}" "1")
  expect_equal("printed commands" "${printed}" "")
  expect_equal("message" "${problems}" "guxgen: x86_64-w64-mingw32-windres and x86_64-w64-mingw32-gfortran were \
not found on the PATH; install them with the Debian packages binutils-mingw-w64-x86-64 and \
gfortran-mingw-w64-x86-64 (apt-get install binutils-mingw-w64-x86-64 gfortran-mingw-w64-x86-64)\n")
  if(EXISTS "${log}")
    message(FATAL_ERROR "a tool ran although none is on the PATH")
  endif()
  return()
endif()

if(CASE STREQUAL "real-compilers")
  expect_equal("exit code" "${built}" "1")
  string(FIND "${problems}" "WinMain" no_entry)
  string(FIND "${problems}" "Warning" warning)
  string(FIND "${problems}" "\nguxgen: linking ${name}.exe failed: x86_64-w64-mingw32-gfortran exited with code 1\n"
    link_failed)
  if(no_entry EQUAL -1 OR NOT warning EQUAL -1 OR link_failed EQUAL -1)
    message(FATAL_ERROR "the build did not stop at the link only:\n${problems}")
  endif()
  file(GLOB objects RELATIVE "${folder}/build" "${folder}/build/*.o")
  list(LENGTH objects count)
  expect_equal("number of object files" "${count}" "13")
  # A COFF object for x64 starts with the machine number 0x8664.
  file(READ "${folder}/build/${name}.rc.o" machine HEX LIMIT 2)
  expect_equal("machine of the resource object" "${machine}" "6486")
  return()
endif()

# The sources of the generated default project in the order of their names, and their object files.
set(sources GUX_Button_Handlers GUX_Dialogs GUX_EditBox_Handlers GUX_ListBox_Handlers GUX_StaticControl_OnInit
  GUX_User_On_Exit GUX_User_On_Init GUX_Window_ON_WM_COMMAND GUX_Window_ON_WM_CREATE GUX_Window_ON_WM_DESTROY
  GUX_Window_ON_WM_MOUSEMOVE GUX_Window_ON_WM_PAINT)
if(CASE STREQUAL "failing-step")
  list(FIND sources GUX_ListBox_Handlers last)
  math(EXPR last "${last} + 1")
  list(SUBLIST sources 0 ${last} sources)
endif()

# (file(READ) turns the CR LF that ends the script's first line into LF.)
set(expected_log "== ${prefix}-windres in ${folder}\n-F\n${object_format}\n-J\nrc\n-O\ncoff\n-o\n\
${objects_folder}/${name}.rc.o\ninput:  //Microsoft Developer Studio generated resource script.\n")
set(expected_printed "Building ${name}.exe for ${building} in ${folder}: ${kind}\n\
${prefix}-windres -F ${object_format} -J rc -O coff -o '${objects_folder}/It'\\''s $HOME & (GUI).rc.o' \
< '${objects_folder}/It'\\''s $HOME & (GUI).rc'\n")
set(objects "")
foreach(source IN LISTS sources)
  string(APPEND expected_log "== ${prefix}-gfortran in ${folder}\n-c\n${source}.f90\n-o\n\
${objects_folder}/${source}.f90.o\n-J${objects_folder}\n${compile_logged}")
  string(APPEND expected_printed "${prefix}-gfortran -c ${source}.f90 -o ${objects_folder}/${source}.f90.o \
-J${objects_folder} ${compile_printed}\n")
  string(APPEND objects "${objects_folder}/${source}.f90.o\n")
endforeach()

if(CASE STREQUAL "failing-step")
  expect_equal("exit code" "${built}" "1")
  file(READ "${log}" recorded)
  expect_equal("commands run" "${recorded}" "${expected_log}")
  expect_equal("printed commands" "${printed}" "${expected_printed}")
  expect_equal("messages" "${problems}" "GUX_ListBox_Handlers.f90: Error: stand-in failure\n\
guxgen: compiling GUX_ListBox_Handlers.f90 failed: ${prefix}-gfortran exited with code 1\n")
  if(EXISTS "${folder}/${name}.exe")
    message(FATAL_ERROR "the program was linked after a failed compile")
  endif()
  return()
endif()

string(APPEND expected_log "== ${prefix}-gfortran in ${folder}\n-static\n-mwindows\n${link_logged}-o\n${name}.exe\n\
${objects_folder}/${name}.rc.o\n${objects}${library}\n-lstdc++\n-lcomctl32\n-lcomdlg32\n-lgdi32\n-luser32\n\
-lmsimg32\n-lkernel32\n${libraries_logged}")
string(REPLACE "\n" " " object_words "${objects}")
string(APPEND expected_printed "${prefix}-gfortran -static -mwindows${link_printed} -o 'It'\\''s $HOME & (GUI).exe' \
'${objects_folder}/It'\\''s $HOME & (GUI).rc.o' ${object_words}${library} -lstdc++ -lcomctl32 -lcomdlg32 -lgdi32 \
-luser32 -lmsimg32 -lkernel32${libraries_printed}\nBuilt ${folder}/${name}.exe\n")

expect_equal("exit code" "${built}" "0")
expect_equal("messages" "${problems}" "")
file(READ "${log}" recorded)
expect_equal("commands run" "${recorded}" "${expected_log}")
expect_equal("printed commands" "${printed}" "${expected_printed}")
if(NOT EXISTS "${folder}/${name}.exe")
  message(FATAL_ERROR "no program in ${folder}")
endif()

# Nothing changed: nothing runs again.
file(REMOVE "${log}")
execute_process(COMMAND "${GUXGEN}" build "${folder}" ${arch_options}
  RESULT_VARIABLE built OUTPUT_VARIABLE printed ERROR_VARIABLE problems)
expect_equal("exit code of the second build" "${built}" "0")
expect_equal("messages of the second build" "${problems}" "")
expect_equal("second build" "${printed}" "Building ${name}.exe for ${building} in ${folder}: ${kind}\n\
Nothing to do: ${folder}/${name}.exe is up to date\n")
if(EXISTS "${log}")
  message(FATAL_ERROR "a tool ran again although nothing changed")
endif()
