# The JSON twin of project files (guxgen export and import), and nlohmann/json, the header-only library it reads
# JSON with, from Debian's packages. Those headers lie in /usr/include, which the mingw-w64 tree must not search
# (its C headers there are glibc's): the build tree holds a folder with a link to nlohmann's folder alone, and
# both trees include that.
set(GUX_JSON_SOURCES ${GUX_SRC}/cli/colour_text.cpp ${GUX_SRC}/cli/escaped_bytes.cpp ${GUX_SRC}/cli/json_document.cpp
  ${GUX_SRC}/cli/json_text_form.cpp ${GUX_SRC}/cli/json_text_writer.cpp ${GUX_SRC}/cli/project_json_export.cpp
  ${GUX_SRC}/cli/project_json_import.cpp)

find_path(GUX_NLOHMANN_JSON_PARENT nlohmann/json.hpp HINTS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT GUX_NLOHMANN_JSON_PARENT)
  message(FATAL_ERROR "nlohmann/json.hpp is missing: install Debian's nlohmann-json3-dev (tools/install-deps does)")
endif()
set(GUX_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${GUX_JSON_INCLUDE_DIR})
file(CREATE_LINK ${GUX_NLOHMANN_JSON_PARENT}/nlohmann ${GUX_JSON_INCLUDE_DIR}/nlohmann SYMBOLIC COPY_ON_ERROR)

# The static library `name` of the JSON twin over the model library `model`; every option after them is given to
# its compilations and links (sanitizers, for instance).
function(gux_json_library name model)
  add_library(${name} STATIC ${GUX_JSON_SOURCES})
  target_include_directories(${name} PUBLIC ${GUX_SRC})
  target_include_directories(${name} SYSTEM PUBLIC ${GUX_JSON_INCLUDE_DIR})
  target_compile_options(${name} PUBLIC ${ARGN})
  target_link_options(${name} PUBLIC ${ARGN})
  target_link_libraries(${name} PUBLIC ${model})
endfunction()
