# guxgen as a user runs it: exit codes and what it prints.
set(GUX_SHIPPED_DEFAULT "${GUX_DATA_DIR}/Projects/Default project/Default project.gux")

add_test(NAME guxgen_without_arguments COMMAND guxgen)
set_tests_properties(guxgen_without_arguments PROPERTIES WILL_FAIL TRUE)

add_test(NAME guxgen_unknown_command COMMAND guxgen frobnicate)
set_tests_properties(guxgen_unknown_command PROPERTIES PASS_REGULAR_EXPRESSION "unknown command \"frobnicate\"")

add_test(NAME guxgen_build_unknown_architecture COMMAND guxgen build somewhere --arch arm64)
set_tests_properties(guxgen_build_unknown_architecture PROPERTIES PASS_REGULAR_EXPRESSION
  "\"--arch\" takes x86 or x64, once")

add_test(NAME guxgen_check_default COMMAND guxgen check ${GUX_SHIPPED_DEFAULT})
set_tests_properties(guxgen_check_default PROPERTIES PASS_REGULAR_EXPRESSION "sound project file")

add_test(NAME guxgen_check_refuses COMMAND guxgen check "${GUX_DATA_DIR}/Templates/WND_BACKGROUND.bmp")
set_tests_properties(guxgen_check_refuses PROPERTIES WILL_FAIL TRUE)

# A project folder stands for the project file named after it; a folder where a file is expected is named as one.
add_test(NAME guxgen_check_project_folder COMMAND guxgen check "${GUX_DATA_DIR}/Projects/Default project")
set_tests_properties(guxgen_check_project_folder PROPERTIES PASS_REGULAR_EXPRESSION
  "Default project.Default project.gux: sound project file")
add_test(NAME guxgen_check_folder_without_its_file COMMAND guxgen check "${GUX_DATA_DIR}/Templates")
set_tests_properties(guxgen_check_folder_without_its_file PROPERTIES PASS_REGULAR_EXPRESSION
  "Templates.Templates.gux\": it does not exist")
add_test(NAME guxgen_import_folder_as_input COMMAND guxgen import "${GUX_DATA_DIR}/Templates" unused.gux)
set_tests_properties(guxgen_import_folder_as_input PROPERTIES PASS_REGULAR_EXPRESSION
  "Templates is a folder; name the JSON file to read")
add_test(NAME guxgen_export_into_folder COMMAND guxgen export ${GUX_SHIPPED_DEFAULT} "${GUX_DATA_DIR}/Templates")
set_tests_properties(guxgen_export_into_folder PROPERTIES PASS_REGULAR_EXPRESSION
  "Templates is a folder; name the JSON file to write")

add_test(NAME guxgen_show_default COMMAND guxgen show ${GUX_SHIPPED_DEFAULT})
set_tests_properties(guxgen_show_default PROPERTIES PASS_REGULAR_EXPRESSION
  "Window 1: \"First Application Window\", standard window, 300 x 200.*Button 1: \"Start\"")

# generate: the shipped default project into the build tree, then a project folder that does not exist.
add_test(NAME guxgen_generate_default COMMAND guxgen generate "${GUX_DATA_DIR}/Projects/Default project"
  ${CMAKE_CURRENT_BINARY_DIR}/guxgen-generated/Default)
set_tests_properties(guxgen_generate_default PROPERTIES PASS_REGULAR_EXPRESSION
  "Default.rc.*GUX_Window_ON_WM_DESTROY.f90.*Missing, not copied:.*GUX.lib")

add_test(NAME guxgen_generate_without_project COMMAND guxgen generate ${CMAKE_CURRENT_BINARY_DIR}/no-such-project
  ${CMAKE_CURRENT_BINARY_DIR}/guxgen-generated/None)
set_tests_properties(guxgen_generate_without_project PROPERTIES WILL_FAIL TRUE)

# The generated manifest is well-formed XML: Windows refuses to start a program whose embedded manifest is not.
find_program(GUX_XMLLINT xmllint)
if(NOT WIN32 AND GUX_XMLLINT)
  set(GUX_MANIFEST_CHECK_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/guxgen-generated/Manifest)
  add_test(NAME guxgen_generate_for_manifest_check COMMAND guxgen generate "${GUX_DATA_DIR}/Projects/Default project"
    ${GUX_MANIFEST_CHECK_FOLDER} --home ${GUX_DATA_DIR})
  set_tests_properties(guxgen_generate_for_manifest_check PROPERTIES FIXTURES_SETUP generated_manifest)
  add_test(NAME guxgen_manifest_well_formed
    COMMAND ${GUX_XMLLINT} --noout ${GUX_MANIFEST_CHECK_FOLDER}/Manifest.exe.manifest)
  set_tests_properties(guxgen_manifest_well_formed PROPERTIES FIXTURES_REQUIRED generated_manifest)
endif()

# build: stand-in tools that record their arguments, or none at all, on the PATH (shell scripts, so not on
# Windows); with the real cross tools installed, the generated script and sources must also compile.
if(NOT WIN32)
  set(GUX_BUILD_CASES commands commands-x86 options no-tools failing-step)
  find_program(GUX_X86_64_WINDRES x86_64-w64-mingw32-windres)
  find_program(GUX_X86_64_GFORTRAN x86_64-w64-mingw32-gfortran)
  if(GUX_X86_64_WINDRES AND GUX_X86_64_GFORTRAN)
    list(APPEND GUX_BUILD_CASES real-compilers)
  endif()
  foreach(case IN LISTS GUX_BUILD_CASES)
    add_test(NAME guxgen_build_${case} COMMAND ${CMAKE_COMMAND} -DGUXGEN=$<TARGET_FILE:guxgen> -DDATA=${GUX_DATA_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/guxgen-build/${case} -DCASE=${case}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/guxgen_build_check.cmake)
  endforeach()
endif()

# generate over an earlier generation: the user's code kept (and compiled by the real cross compiler when it is
# installed), or discarded on request. The earlier design comes from a small program of this tree.
if(NOT WIN32)
  add_executable(write_grown_design ${CMAKE_CURRENT_SOURCE_DIR}/write_grown_design.cpp)
  target_link_libraries(write_grown_design PRIVATE guxcore_model)
  find_program(GUX_I686_GFORTRAN i686-w64-mingw32-gfortran)
  foreach(case keep discard compile)
    add_test(NAME guxgen_regenerate_${case} COMMAND ${CMAKE_COMMAND} -DGUXGEN=$<TARGET_FILE:guxgen>
      -DGROW=$<TARGET_FILE:write_grown_design> -DDATA=${GUX_DATA_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/guxgen-regenerate/${case} -DCASE=${case} -DGFORTRAN=${GUX_I686_GFORTRAN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/guxgen_regenerate_check.cmake)
  endforeach()
  set_tests_properties(guxgen_regenerate_compile PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()

# export and import: the JSON twin of a project file.
add_test(NAME guxgen_export_default COMMAND guxgen export ${GUX_SHIPPED_DEFAULT})
set_tests_properties(guxgen_export_default PROPERTIES PASS_REGULAR_EXPRESSION
  "\"Designer\": \"Gregori T.Halvorsenkov\",.*\"WindowTitle\": \"First Application Window\",\n *\"WindowTitle\\+\": \"%00\"")

add_test(NAME guxgen_import_refuses_other_text COMMAND guxgen import ${GUX_SHIPPED_DEFAULT}
  ${CMAKE_CURRENT_BINARY_DIR}/guxgen-json/never-written.gux)
set_tests_properties(guxgen_import_refuses_other_text PROPERTIES PASS_REGULAR_EXPRESSION
  "Default project.gux: line 1, column [0-9]+: syntax error while parsing value")

if(NOT WIN32)
  set(GUX_JSON_CASES round-trip refused)
  find_program(GUX_GIT git)
  if(GUX_GIT)
    list(APPEND GUX_JSON_CASES git-diff)
  endif()
  foreach(case IN LISTS GUX_JSON_CASES)
    add_test(NAME guxgen_json_${case} COMMAND ${CMAKE_COMMAND} -DGUXGEN=$<TARGET_FILE:guxgen> -DDATA=${GUX_DATA_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/guxgen-json/${case} -DCASE=${case} -DGIT=${GUX_GIT}
      -DGUIDE=${CMAKE_SOURCE_DIR}/docs/user-guide.md -P ${CMAKE_CURRENT_SOURCE_DIR}/guxgen_json_check.cmake)
  endforeach()
endif()

# The menu file beside a project file: a damaged one refused by check, show and generate, a sound one shown and
# generated into a resource script that windres accepts (when it is installed).
if(NOT WIN32)
  find_program(GUX_WINDRES_FOR_MENUS x86_64-w64-mingw32-windres)
  if(NOT GUX_WINDRES_FOR_MENUS)
    set(GUX_WINDRES_FOR_MENUS "")
  endif()
  add_test(NAME guxgen_menu_file COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/guxgen_menus_check.py
    $<TARGET_FILE:guxgen> ${GUX_DATA_DIR} ${CMAKE_CURRENT_BINARY_DIR}/guxgen-menus "${GUX_WINDRES_FOR_MENUS}")
endif()

# A project file that names a picture outside its folder is refused by every command that reads it, and nothing
# is written for it.
if(NOT WIN32)
  add_test(NAME guxgen_plain_file_names COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/guxgen_plain_names_check.py
    $<TARGET_FILE:guxgen> ${GUX_DATA_DIR} ${CMAKE_CURRENT_BINARY_DIR}/guxgen-plain-names)
endif()
