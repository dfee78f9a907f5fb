# "guxgen generate" over a program generated before, as a user runs it: a program generated from a larger design
# of the default project (write_grown_design) gets lines of user code, a changed start hook and a module of the
# user's own, then the default project is generated into it.
#
#   cmake -DGUXGEN=... -DGROW=... -DDATA=... -DWORK=... -DCASE=... [-DGFORTRAN=...] -P guxgen_regenerate_check.cmake
#
# keep:    the user's lines stay in their blocks, those of the removed edit box and window 2 go commented out to
#          GUX_Removed_User_Code.f90, the hook and the module stay, the previous files are copied to a sub-folder
# discard: --discard-user-code generates the program as if the folder were empty of the user's code
# compile: GFORTRAN (i686-w64-mingw32-gfortran) compiles every Fortran file of the regenerated folder; without it
#          the test is skipped
#
# file(READ) turns CR LF into LF: the edited files are written back with LF line ends, as some editors save them,
# and the files are compared as read.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/expect_equal.cmake)

# Inserts `lines` into `file` right after each occurrence of `anchor`.
function(insert_after file anchor lines)
  file(READ "${folder}/${file}" text)
  string(FIND "${text}" "${anchor}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} has no line \"${anchor}\"")
  endif()
  string(REPLACE "${anchor}" "${anchor}${lines}" text "${text}")
  file(WRITE "${folder}/${file}" "${text}")
endfunction()

function(generate project)
  execute_process(COMMAND "${GUXGEN}" generate "${project}" "${folder}" --home "${DATA}" ${ARGN}
    RESULT_VARIABLE exit_code OUTPUT_VARIABLE printed ERROR_VARIABLE problems)
  expect_equal("exit code of generate ${ARGN}" "${exit_code}" "0")
  expect_equal("messages of generate ${ARGN}" "${problems}" "")
  set(printed "${printed}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "compile" AND NOT GFORTRAN)
  message("SKIPPED: i686-w64-mingw32-gfortran is not installed")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
set(folder "${WORK}/Program")
set(default "${DATA}/Projects/Default project")
file(MAKE_DIRECTORY "${WORK}/Grown")
execute_process(COMMAND "${GROW}" "${default}/Default project.gux" "${WORK}/Grown/Grown.gux" RESULT_VARIABLE grown)
expect_equal("exit code of write_grown_design" "${grown}" "0")
generate("${WORK}/Grown")

set(user_lines "\t\t\t\tpresses = presses + 1\n")
insert_after(GUX_Button_Handlers.f90 "integer*4 WndNumber,ButtonNumber,ButtonHandle,lparam,wparam\n"
  " integer, save :: presses = 0\n")
insert_after(GUX_Button_Handlers.f90 "Put here your handler/subroutine for button #1\n" "${user_lines}")
insert_after(GUX_StaticControl_OnInit.f90 "Set control caption for static control #1\n"
  "\t\t\t\tcall SetGUXStaticCaption(1,1,'Ready')\n")
insert_after(GUX_EditBox_Handlers.f90 "Put here the handler for edit box #1\n"
  "\t\t\t\tcall ReadRealFromGUXEditBox(1,1,step,ierror)\n")
insert_after(GUX_Window_ON_WM_CREATE.f90 " \t\tcase(2)\n" "\t\t\tcall prepare_report()\n")
insert_after(GUX_User_On_Init.f90 "subroutine GUX_User_On_Init()\n" "write(*,*) 'started'\n")
file(WRITE "${folder}/solver.f90" "module solver\ninteger :: runs = 0\nend module solver\n")
file(READ "${folder}/GUX_Button_Handlers.f90" buttons_before)
file(READ "${folder}/GUX_User_On_Init.f90" hook_before)

generate("${default}")

if(CASE STREQUAL "keep" OR CASE STREQUAL "compile")
  string(REGEX MATCH "\nYour code of 8 blocks was kept\\. The previous sources were copied to <<(Previous sources \
[0-9]+-[0-9]+-[0-9]+ [0-9]+-[0-9]+-[0-9]+)>>\\.\nCode of removed windows or controls was moved, commented out, to \
GUX_Removed_User_Code\\.f90\\.\n$" report "${printed}")
  if(NOT report)
    message(FATAL_ERROR "generate did not report the kept code:\n${printed}")
  endif()
  set(backup "${folder}/${CMAKE_MATCH_1}")
  file(READ "${backup}/GUX_Button_Handlers.f90" buttons_backed_up)
  expect_equal("backed-up button handlers" "${buttons_backed_up}" "${buttons_before}")
  file(READ "${folder}/GUX_User_On_Init.f90" hook)
  expect_equal("start hook" "${hook}" "${hook_before}")
  if(NOT EXISTS "${folder}/solver.f90")
    message(FATAL_ERROR "the user's module solver.f90 is gone")
  endif()
  file(READ "${folder}/GUX_Button_Handlers.f90" buttons)
  foreach(kept " integer*4 WndNumber,ButtonNumber,ButtonHandle,lparam,wparam\n integer, save :: presses = 0\n"
      "for button #1\n${user_lines}")
    string(FIND "${buttons}" "${kept}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the button handlers lost \"${kept}\":\n${buttons}")
    endif()
  endforeach()
  file(READ "${folder}/GUX_Removed_User_Code.f90" removed)
  foreach(section
      " ! From GUX_Button_Handlers.f90, subroutine ButtonDefinedAction, window 2, control 1:\n!${user_lines}"
      " ! From GUX_EditBox_Handlers.f90, subroutine EditBoxDefinedAction, window 1, control 1:\n\
!\t\t\t\tcall ReadRealFromGUXEditBox(1,1,step,ierror)\n"
      " ! From GUX_EditBox_Handlers.f90, subroutine EditBoxDefinedAction, window 2, control 1:\n\
!\t\t\t\tcall ReadRealFromGUXEditBox(1,1,step,ierror)\n"
      " ! From GUX_Window_ON_WM_CREATE.f90, subroutine GUX_Window_ON_WM_CREATE, window 2:\n\
!\t\t\tcall prepare_report()\n")
    string(FIND "${removed}" "${section}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "GUX_Removed_User_Code.f90 lacks \"${section}\":\n${removed}")
    endif()
  endforeach()
endif()

if(CASE STREQUAL "compile")
  set(objects "${WORK}/objects")
  file(MAKE_DIRECTORY "${objects}")
  file(GLOB sources RELATIVE "${folder}" "${folder}/*.f90")
  foreach(source IN LISTS sources)
    execute_process(COMMAND "${GFORTRAN}" -c "${source}" -o "${objects}/${source}.o" "-J${objects}"
      WORKING_DIRECTORY "${folder}" RESULT_VARIABLE compiled ERROR_VARIABLE messages)
    expect_equal("exit code of compiling ${source}" "${compiled}" "0")
    expect_equal("messages of compiling ${source}" "${messages}" "")
  endforeach()
  list(LENGTH sources count)
  expect_equal("number of Fortran files" "${count}" "14")
elseif(CASE STREQUAL "discard")
  generate("${default}" --discard-user-code)
  if(printed MATCHES "Your code")
    message(FATAL_ERROR "--discard-user-code kept code:\n${printed}")
  endif()
  set(fresh "${WORK}/Fresh/Program")
  execute_process(COMMAND "${GUXGEN}" generate "${default}" "${fresh}" --home "${DATA}" OUTPUT_QUIET)
  foreach(name GUX_Button_Handlers.f90 GUX_Window_ON_WM_CREATE.f90 GUX_User_On_Init.f90)
    file(READ "${folder}/${name}" regenerated)
    file(READ "${fresh}/${name}" generated)
    expect_equal("${name} generated with --discard-user-code" "${regenerated}" "${generated}")
  endforeach()
  file(GLOB backups "${folder}/Previous sources *")
  list(LENGTH backups count)
  expect_equal("number of copies of previous files" "${count}" "1")
endif()
