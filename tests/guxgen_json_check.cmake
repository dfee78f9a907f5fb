# "guxgen export" and "guxgen import" as a user runs them, on the shipped default project.
#
#   cmake -DGUXGEN=... -DDATA=... -DWORK=... -DCASE=... [-DGIT=... -DGUIDE=docs/user-guide.md] -P guxgen_json_check.cmake
#
# round-trip: the export imports to the same file byte for byte, also from under the temporary name of the file
#             it is imported into; standard output, a file and the project folder give the same text
# refused:    an import of a text with a field out of range names the field and the reason, exits with 1 and
#             writes nothing: no new file (nor its temporary one, also when the fault lies in the parameters,
#             read after the windows were written), and an old one stays as it was
# git-diff:   with the two lines of the user guide (taken from it), "git diff" shows a changed field of a .gux as one
#             changed line

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/expect_equal.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(project_folder "${DATA}/Projects/Default project")
set(project_file "${project_folder}/Default project.gux")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_success what)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}): ${err}")
  endif()
endfunction()

# Imports `json` into `gux`, which must then hold the bytes of the shipped project file.
function(expect_import_gives_project_file json gux what)
  run(${GUXGEN} import "${json}" "${gux}")
  expect_success("${what}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${project_file}" "${gux}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${what}: the imported file differs from the exported one: ${gux}")
  endif()
endfunction()

if(CASE STREQUAL "round-trip")
  run(${GUXGEN} export "${project_file}" "${WORK}/Default project.json")
  expect_success("export to a file")
  expect_equal("the report of the export" "${out}" "Wrote ${WORK}/Default project.json\n")
  expect_import_gives_project_file("${WORK}/Default project.json" "${WORK}/Default project.gux" "import")
  # A text kept under the temporary name of the file it is imported into is read before that name is taken.
  file(COPY_FILE "${WORK}/Default project.json" "${WORK}/again.gux.tmp~")
  expect_import_gives_project_file("${WORK}/again.gux.tmp~" "${WORK}/again.gux"
    "import of a text under the temporary name")
  file(READ "${WORK}/Default project.json" exported)
  run(${GUXGEN} export "${project_file}")
  expect_success("export to standard output")
  expect_equal("the export to standard output" "${out}" "${exported}")
  run(${GUXGEN} export "${project_folder}")
  expect_success("export of the project folder")
  expect_equal("the export of the project folder" "${out}" "${exported}")
elseif(CASE STREQUAL "refused")
  run(${GUXGEN} export "${project_file}" "${WORK}/project.json")
  expect_success("export")
  file(READ "${WORK}/project.json" exported)
  string(REPLACE "\"Width\": 50," "\"Width\": 5000000000," changed "${exported}")
  file(WRITE "${WORK}/changed.json" "${changed}")
  set(refusal "guxgen: ${WORK}/changed.json: Windows[1].Buttons[1].Width: 5000000000 is out of range \
(-2147483648 to 2147483647)\n")
  run(${GUXGEN} import "${WORK}/changed.json" "${WORK}/new.gux")
  expect_equal("the exit status of a refused import" "${status}" "1")
  expect_equal("the message of a refused import" "${err}" "${refusal}")
  if(EXISTS "${WORK}/new.gux" OR EXISTS "${WORK}/new.gux.tmp~")
    message(FATAL_ERROR "a refused import wrote ${WORK}/new.gux")
  endif()
  # The windows come first in the file, the parameters last: a fault found after the windows were written still
  # leaves nothing.
  string(REPLACE "\"WallpaperPresent\": 1," "\"WallpaperPresent\": \"yes\"," late "${exported}")
  file(WRITE "${WORK}/late.json" "${late}")
  run(${GUXGEN} import "${WORK}/late.json" "${WORK}/new.gux")
  expect_equal("the message of a fault in the parameters" "${err}"
    "guxgen: ${WORK}/late.json: Parameters.WallpaperPresent: must be a whole number\n")
  if(EXISTS "${WORK}/new.gux" OR EXISTS "${WORK}/new.gux.tmp~")
    message(FATAL_ERROR "an import refused for its parameters wrote ${WORK}/new.gux")
  endif()
  file(WRITE "${WORK}/old.gux" "the last good file")
  run(${GUXGEN} import "${WORK}/changed.json" "${WORK}/old.gux")
  expect_equal("the message of a refused import over a file" "${err}" "${refusal}")
  file(READ "${WORK}/old.gux" old)
  expect_equal("the file a refused import would have replaced" "${old}" "the last good file")
elseif(CASE STREQUAL "git-diff")
  set(repo "${WORK}/repo")
  file(MAKE_DIRECTORY "${repo}")
  set(git ${GIT} -C "${repo}" -c user.name=Tester -c user.email=tester@example.invalid -c core.autocrlf=false)
  run(${git} init -q)
  expect_success("git init")
  # The line the guide puts into .gitattributes, and its "git config" line with guxgen named by its path.
  file(READ "${GUIDE}" guide)
  if(NOT guide MATCHES "into `\\.gitattributes`:\n\n```\n([^\n]*)\n```")
    message(FATAL_ERROR "${GUIDE} has no line for .gitattributes")
  endif()
  file(WRITE "${repo}/.gitattributes" "${CMAKE_MATCH_1}\n")
  if(NOT guide MATCHES "\n```\ngit config ([^ \n]+) \"guxgen ([a-z]+)\"\n```")
    message(FATAL_ERROR "${GUIDE} has no git config line that names guxgen")
  endif()
  run(${git} config ${CMAKE_MATCH_1} "\"${GUXGEN}\" ${CMAKE_MATCH_2}")
  file(COPY_FILE "${project_file}" "${repo}/Design.gux")
  run(${git} add .gitattributes Design.gux)
  run(${git} commit -q -m "The design")
  expect_success("git commit")
  # The same design with its button 60 pixels wide.
  run(${GUXGEN} export "${repo}/Design.gux" "${WORK}/design.json")
  file(READ "${WORK}/design.json" design)
  string(REPLACE "\"Width\": 50," "\"Width\": 60," design "${design}")
  file(WRITE "${WORK}/design.json" "${design}")
  run(${GUXGEN} import "${WORK}/design.json" "${repo}/Design.gux")
  expect_success("import of the changed design")
  run(${git} diff --no-color --unified=0 --no-prefix)
  expect_success("git diff")
  string(REGEX REPLACE "^.*\n@@[^\n]*\n" "" changes "${out}")
  expect_equal("the lines git diff shows" "${changes}" "-          \"Width\": 50,\n+          \"Width\": 60,\n")
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
