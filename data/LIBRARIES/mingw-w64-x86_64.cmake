# Builds a GUX program for 64-bit Windows (x64) on Linux with the mingw-w64 cross tools (Debian packages
# gfortran-mingw-w64-x86-64, g++-mingw-w64-x86-64 and binutils-mingw-w64-x86-64):
#   cmake -S . -B cmake-build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(GUX_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-cross.cmake)
