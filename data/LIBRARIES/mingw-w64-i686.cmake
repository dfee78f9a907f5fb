# Builds a GUX program for 32-bit Windows (x86) on Linux with the mingw-w64 cross tools (Debian packages
# gfortran-mingw-w64-i686, g++-mingw-w64-i686 and binutils-mingw-w64-i686):
#   cmake -S . -B cmake-build-x86 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(GUX_MINGW_TARGET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-cross.cmake)
