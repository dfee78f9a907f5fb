# What both toolchain files of the mingw-w64 cross tools share; each sets GUX_MINGW_TARGET, the tools' prefix,
# and the processor before it includes this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_Fortran_COMPILER ${GUX_MINGW_TARGET}-gfortran)
set(CMAKE_CXX_COMPILER ${GUX_MINGW_TARGET}-g++)
set(CMAKE_RC_COMPILER ${GUX_MINGW_TARGET}-windres)
# Libraries and packages come from the cross tools' own tree, never from the Linux machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${GUX_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
