# Source lists and libraries shared by every tree. Files whose name ends in "_win.cpp" include <windows.h>;
# all others are portable. The rooms of src/ and what each may use are drawn in src/README.md.
set(GUX_SRC ${CMAKE_SOURCE_DIR}/src)

# nlohmann/json, the header-only library the model reads JSON texts with (the menu file, the JSON twin), from
# Debian's packages. Those headers lie in /usr/include, which the mingw-w64 trees must not search (its C headers
# there are glibc's): the build tree holds a folder with a link to nlohmann's folder alone, and every tree
# includes that.
find_path(GUX_NLOHMANN_JSON_PARENT nlohmann/json.hpp HINTS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT GUX_NLOHMANN_JSON_PARENT)
  message(FATAL_ERROR "nlohmann/json.hpp is missing: install Debian's nlohmann-json3-dev (tools/install-deps does)")
endif()
set(GUX_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${GUX_JSON_INCLUDE_DIR})
file(CREATE_LINK ${GUX_NLOHMANN_JSON_PARENT}/nlohmann ${GUX_JSON_INCLUDE_DIR}/nlohmann SYMBOLIC COPY_ON_ERROR)

# The portable rooms, lowest first, and the rooms each one's library links.
set(GUX_ROOMS model generator session win preview dialogs editors shell)
set(GUX_ROOM_USES_model "")
set(GUX_ROOM_USES_generator model)
set(GUX_ROOM_USES_session model)
set(GUX_ROOM_USES_win model)
set(GUX_ROOM_USES_preview model session win)
set(GUX_ROOM_USES_dialogs model session win)
set(GUX_ROOM_USES_editors model session win preview dialogs)
set(GUX_ROOM_USES_shell model generator session win preview dialogs editors)

# Files of the portable rooms whose body differs by platform: "<name>_win.cpp" in the Windows tree,
# "<name>_posix.cpp" in the native one.
set(GUX_PLATFORM_PAIRS ${GUX_SRC}/session/journal_files)

# The portable sources of a room of src/, its sub-rooms included, with the bodies of its platform pairs.
function(gux_portable_sources variable room)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${GUX_SRC}/${room}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_(win|posix)\\.cpp$")
  foreach(pair IN LISTS GUX_PLATFORM_PAIRS)
    if(pair MATCHES "^${GUX_SRC}/${room}/")
      if(WIN32)
        list(APPEND sources ${pair}_win.cpp)
      else()
        list(APPEND sources ${pair}_posix.cpp)
      endif()
    endif()
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The Win32 side of the wizard (Windows tree only): everything named "_win.cpp" except the entry point.
file(GLOB_RECURSE GUX_WIN_SOURCES CONFIGURE_DEPENDS ${GUX_SRC}/win/*_win.cpp ${GUX_SRC}/preview/*_win.cpp
  ${GUX_SRC}/dialogs/*_win.cpp ${GUX_SRC}/editors/*_win.cpp ${GUX_SRC}/shell/*_win.cpp)

# The engine that builds the designed windows from the records, shared by the wizard's preview and the
# run-time library of generated programs: the preview's Win32 files but those that serve only the wizard.
file(GLOB GUX_ENGINE_SOURCES CONFIGURE_DEPENDS ${GUX_SRC}/preview/*_win.cpp ${GUX_SRC}/win/*_win.cpp)
list(FILTER GUX_ENGINE_SOURCES EXCLUDE REGEX "(placement_preview|wizard_engine_host|/preview)_win\\.cpp$")

# One static library a portable room, "<prefix>_<room>", each linking the libraries of the rooms it uses, and
# "<prefix>", which links them all. Every option after the prefix is given to every library's compilations
# and links (sanitizers, for instance).
function(gux_core_libraries prefix)
  add_library(${prefix} INTERFACE)
  foreach(room IN LISTS GUX_ROOMS)
    gux_portable_sources(sources ${room})
    add_library(${prefix}_${room} STATIC ${sources})
    target_include_directories(${prefix}_${room} PUBLIC ${GUX_SRC})
    target_include_directories(${prefix}_${room} SYSTEM PUBLIC ${GUX_JSON_INCLUDE_DIR})
    target_compile_options(${prefix}_${room} PUBLIC ${ARGN})
    target_link_options(${prefix}_${room} PUBLIC ${ARGN})
    foreach(used IN LISTS GUX_ROOM_USES_${room})
      target_link_libraries(${prefix}_${room} PUBLIC ${prefix}_${used})
    endforeach()
    target_link_libraries(${prefix} INTERFACE ${prefix}_${room})
  endforeach()
endfunction()
