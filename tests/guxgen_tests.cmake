# guxgen as a user runs it: exit codes and what it prints.
set(GUX_SHIPPED_DEFAULT "${GUX_DATA_DIR}/Projects/Default project/Default project.gux")

add_test(NAME guxgen_without_arguments COMMAND guxgen)
set_tests_properties(guxgen_without_arguments PROPERTIES WILL_FAIL TRUE)

add_test(NAME guxgen_unknown_command COMMAND guxgen frobnicate)
set_tests_properties(guxgen_unknown_command PROPERTIES PASS_REGULAR_EXPRESSION "unknown command \"frobnicate\"")

add_test(NAME guxgen_check_default COMMAND guxgen check ${GUX_SHIPPED_DEFAULT})
set_tests_properties(guxgen_check_default PROPERTIES PASS_REGULAR_EXPRESSION "sound project file")

add_test(NAME guxgen_check_refuses COMMAND guxgen check "${GUX_DATA_DIR}/Templates/WND_BACKGROUND.bmp")
set_tests_properties(guxgen_check_refuses PROPERTIES WILL_FAIL TRUE)

add_test(NAME guxgen_show_default COMMAND guxgen show ${GUX_SHIPPED_DEFAULT})
set_tests_properties(guxgen_show_default PROPERTIES PASS_REGULAR_EXPRESSION
  "Window 1: \"First Application Window\", standard window, 300 x 200.*Button 1: \"Start\"")

# generate: the shipped default project into the build tree, then a project folder that does not exist.
add_test(NAME guxgen_generate_default COMMAND guxgen generate "${GUX_DATA_DIR}/Projects/Default project"
  ${CMAKE_CURRENT_BINARY_DIR}/guxgen-generated/Default)
set_tests_properties(guxgen_generate_default PROPERTIES PASS_REGULAR_EXPRESSION
  "Default.rc.*GUX_Window_ON_WM_DESTROY.f90.*Missing, not copied:.*GUX.lib")

add_test(NAME guxgen_generate_without_project COMMAND guxgen generate ${CMAKE_CURRENT_BINARY_DIR}/no-such-project
  ${CMAKE_CURRENT_BINARY_DIR}/guxgen-generated/None)
set_tests_properties(guxgen_generate_without_project PROPERTIES WILL_FAIL TRUE)
