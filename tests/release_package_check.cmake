# The release zip as a Windows user gets it: made with the "package" target, checked against its .sha256, listed,
# unzipped into fresh folders whose paths hold letters beyond ASCII, then the wizard and guxgen are run from each by
# the ReleasePackage tests of win_tests.
#
#   cmake -DBUILD=<win64 tree> -DWINE_RUN=<tools/wine-run> -DWIN_TESTS=<win_tests.exe> -P release_package_check.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target package RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the package target failed")
endif()
file(READ ${BUILD}/CMakeCache.txt cache)
string(REGEX MATCH "CMAKE_PROJECT_VERSION:STATIC=([^\n]*)" found "${cache}")
set(version ${CMAKE_MATCH_1})
set(zip ${BUILD}/package/GuxWizard-${version}-win64.zip)
if(NOT EXISTS ${zip})
  message(FATAL_ERROR "${zip} was not made")
endif()

file(SHA256 ${zip} sum)
file(READ ${zip}.sha256 listed)
if(NOT listed MATCHES "^${sum} +GuxWizard-${CMAKE_MATCH_1}-win64.zip")
  message(FATAL_ERROR "${zip}.sha256 does not hold the zip's checksum ${sum}: ${listed}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE entries RESULT_VARIABLE listed_ok)
if(NOT listed_ok EQUAL 0)
  message(FATAL_ERROR "the zip cannot be listed")
endif()
string(REPLACE "\n" ";" entries "${entries}")
foreach(expected GuxWizard.exe guxgen.exe README.txt CHANGES.txt LICENSE LIBRARIES/GUX.lib LIBRARIES/GUX64.lib
        LIBRARIES/CMakeLists.txt LIBRARIES/mingw-w64-x86_64.cmake
        "Projects/Default project/Default project.gux" Templates/WND_BACKGROUND.bmp "FORTRAN PROGRAMS/")
  list(FIND entries "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the zip lacks ${expected}:\n${entries}")
  endif()
endforeach()
foreach(entry IN LISTS entries)
  if(entry MATCHES "CMakeFiles|CMakeCache|wineprefix|\\.png$|\\.o$|\\.obj$|\\.a$|tests|screenshots|dist/")
    message(FATAL_ERROR "the zip holds ${entry}, which is the build's, not the user's")
  endif()
endforeach()

# Two places: a blank and an accent the ANSI code page holds (as "C:\Users\José" does), and Cyrillic, Chinese and an
# emoji, which it does not (as a user's documents folder in many countries). Wine names Unix files in UTF-8 and takes
# the ANSI code page from the locale: C.UTF-8 gives both, the code page being 1252.
set(ENV{LC_ALL} C.UTF-8)
file(REMOVE_RECURSE "${BUILD}/release test")
foreach(name "Program José" "Дмитрий 数据 🙂")
  set(place "${BUILD}/release test/${name}")
  file(MAKE_DIRECTORY "${place}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY "${place}" RESULT_VARIABLE unzipped)
  if(NOT unzipped EQUAL 0)
    message(FATAL_ERROR "the zip cannot be unzipped")
  endif()
  # Every line end of the texts a user opens with Notepad is CR LF: with the pairs 0d0a taken out, no byte 0a is
  # left.
  foreach(text README.txt CHANGES.txt)
    file(READ "${place}/${text}" bytes HEX)
    string(REPLACE "0d0a" "" without_crlf "${bytes}")
    if(bytes STREQUAL without_crlf OR without_crlf MATCHES "^(..)*0a")
      message(FATAL_ERROR "${text} has line ends other than CR LF")
    endif()
  endforeach()
  # The changes of the version the zip is named after are told in it.
  file(STRINGS "${place}/CHANGES.txt" headings REGEX "^## ")
  string(REPLACE "." "\\." version_pattern "${version}")
  if(NOT headings MATCHES "## \\[${version_pattern}\\] - ")
    message(FATAL_ERROR "CHANGES.txt has no section for ${version}: ${headings}")
  endif()

  set(ENV{GUX_RELEASE_FOLDER} "${place}")
  execute_process(COMMAND ${WINE_RUN} ${WIN_TESTS} --gtest_filter=ReleasePackage.* RESULT_VARIABLE ran
                  OUTPUT_VARIABLE report ERROR_QUIET)
  message("${report}")
  # Without the folder the tests skip themselves: they must have run here.
  if(NOT ran EQUAL 0 OR NOT report MATCHES "PASSED  \\] 5 tests" OR report MATCHES "SKIPPED")
    message(FATAL_ERROR "the ReleasePackage tests did not pass in ${place}")
  endif()
endforeach()
