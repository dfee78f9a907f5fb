# "MSImg32.Lib", the import library of msimg32.dll (TransparentBlt) that every generated program links, is
# made from our own definition file with MinGW's dlltool and put into the installed data, data/LIBRARIES.
# Generated programs are 32-bit (Compaq Visual Fortran), hence an i386 library. Without a dlltool nothing
# is made, and generations report the file as missing.
find_program(GUX_DLLTOOL NAMES i686-w64-mingw32-dlltool x86_64-w64-mingw32-dlltool)
if(GUX_DLLTOOL)
  set(GUX_LIBRARIES_BUILD_DIR ${CMAKE_BINARY_DIR}/libraries)
  set(GUX_MSIMG32_DEF ${CMAKE_CURRENT_LIST_DIR}/msimg32.def)
  set(GUX_MSIMG32_LIB ${CMAKE_SOURCE_DIR}/data/LIBRARIES/MSImg32.Lib)
  file(MAKE_DIRECTORY ${GUX_LIBRARIES_BUILD_DIR})
  # A fixed temporary prefix and deterministic archives make the same bytes on every run, so that the
  # installed copy changes only when the definitions do.
  add_custom_command(
    OUTPUT ${GUX_LIBRARIES_BUILD_DIR}/MSImg32.Lib ${GUX_MSIMG32_LIB}
    COMMAND ${GUX_DLLTOOL} --deterministic-libraries -m i386 -k -t msimg32 -d ${GUX_MSIMG32_DEF} -l MSImg32.Lib
    COMMAND ${CMAKE_COMMAND} -E copy_if_different MSImg32.Lib ${GUX_MSIMG32_LIB}
    DEPENDS ${GUX_MSIMG32_DEF}
    WORKING_DIRECTORY ${GUX_LIBRARIES_BUILD_DIR}
    COMMENT "Making the import library MSImg32.Lib for generated programs"
    VERBATIM)
  add_custom_target(msimg32_import_library ALL DEPENDS ${GUX_MSIMG32_LIB})
endif()
