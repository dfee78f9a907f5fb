# "cmake --build build/win64 --target package": the program folder as a user unzips it,
# GuxWizard-<version>-win64.zip, with its SHA-256 beside it. Only what a user runs goes in: the two static
# programs, the installation data, both run-time libraries, an empty "FORTRAN PROGRAMS", README.txt, CHANGES.txt (the
# changelog) and LICENSE.
install(TARGETS GuxWizard guxgen RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION .)
install(FILES ${GUX_RUNTIME_LIBRARY_i686} ${GUX_RUNTIME_LIBRARY_x86_64} DESTINATION LIBRARIES)
install(DIRECTORY DESTINATION "FORTRAN PROGRAMS")
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
# Windows users open README.txt with Notepad: Windows line ends.
configure_file(${CMAKE_SOURCE_DIR}/packaging/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_BINARY_DIR}/CHANGES.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/CHANGES.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME GuxWizard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME GuxWizard-${PROJECT_VERSION}-win64)
# Unzipped with "Extract All", the folder is the program folder itself, not a folder holding it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
