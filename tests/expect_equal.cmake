# Compares a text with the expected one; on a difference both texts are kept in WORK, for diff.
function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    string(MAKE_C_IDENTIFIER "${what}" file)
    file(WRITE "${WORK}/${file}.expected" "${expected}")
    file(WRITE "${WORK}/${file}.actual" "${actual}")
    message(FATAL_ERROR "${what} differs: diff ${WORK}/${file}.expected ${WORK}/${file}.actual")
  endif()
endfunction()
