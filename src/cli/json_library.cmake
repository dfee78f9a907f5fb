# The JSON twin of project files (guxgen export and import).
set(GUX_JSON_SOURCES ${GUX_SRC}/cli/colour_text.cpp ${GUX_SRC}/cli/escaped_bytes.cpp
  ${GUX_SRC}/cli/json_reader.cpp ${GUX_SRC}/cli/json_text_form.cpp ${GUX_SRC}/cli/json_text_writer.cpp ${GUX_SRC}/cli/json_tree.cpp ${GUX_SRC}/cli/json_tree_handoff.cpp ${GUX_SRC}/cli/project_json_export.cpp
  ${GUX_SRC}/cli/project_json_import.cpp)

find_package(Threads REQUIRED)

# The static library `name` of the JSON twin over the model library `model`; every option after them is given to
# its compilations and links (sanitizers, for instance).
function(gux_json_library name model)
  add_library(${name} STATIC ${GUX_JSON_SOURCES})
  target_include_directories(${name} PUBLIC ${GUX_SRC})
  target_compile_options(${name} PUBLIC ${ARGN})
  target_link_options(${name} PUBLIC ${ARGN})
  target_link_libraries(${name} PUBLIC ${model} Threads::Threads)
endfunction()
