# Source lists shared by every tree. Files whose name ends in "_win.cpp" include <windows.h>;
# all others are portable and form guxcore.
set(GUX_SRC ${CMAKE_SOURCE_DIR}/src)
file(GLOB_RECURSE GUX_CORE_SOURCES CONFIGURE_DEPENDS
  ${GUX_SRC}/model/*.cpp ${GUX_SRC}/generator/*.cpp ${GUX_SRC}/session/*.cpp ${GUX_SRC}/win/*.cpp
  ${GUX_SRC}/preview/*.cpp ${GUX_SRC}/dialogs/*.cpp ${GUX_SRC}/editors/*.cpp ${GUX_SRC}/shell/*.cpp)
list(FILTER GUX_CORE_SOURCES EXCLUDE REGEX "_win\\.cpp$")

# The Win32 side of the wizard (Windows tree only): everything named "_win.cpp" except the entry point.
file(GLOB_RECURSE GUX_WIN_SOURCES CONFIGURE_DEPENDS ${GUX_SRC}/win/*_win.cpp ${GUX_SRC}/preview/*_win.cpp
  ${GUX_SRC}/dialogs/*_win.cpp ${GUX_SRC}/editors/*_win.cpp ${GUX_SRC}/shell/*_win.cpp)

# The engine that builds the designed windows from the records, shared by the wizard's preview and the
# run-time library of generated programs: the preview's Win32 files but those that serve only the wizard.
file(GLOB GUX_ENGINE_SOURCES CONFIGURE_DEPENDS ${GUX_SRC}/preview/*_win.cpp ${GUX_SRC}/win/*_win.cpp)
list(FILTER GUX_ENGINE_SOURCES EXCLUDE REGEX "(placement_preview|wizard_engine_host|/preview)_win\\.cpp$")

function(gux_core_library name)
  add_library(${name} STATIC ${GUX_CORE_SOURCES})
  target_include_directories(${name} PUBLIC ${GUX_SRC})
endfunction()
