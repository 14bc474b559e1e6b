# resave: seed drawings (host entities, and a record of a class the host does not
# know) saved again give the same bytes; a file that is no drawing, or is
# missing, fails with one line of error.
set(resave_compare ${CMAKE_CURRENT_BINARY_DIR}/resave_compare.cmake)
file(WRITE ${resave_compare} [=[
execute_process(COMMAND ${HOST} resave ${IN} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "resave failed: ${status}")
endif()
file(SHA256 ${IN} before)
file(SHA256 ${OUT} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "resaved drawing differs from ${IN}")
endif()
]=])
foreach(seed sample proxy entities)
  add_test(NAME host.resave.same_bytes_${seed}
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                   -DIN=${PROJECT_SOURCE_DIR}/fuzz/seeds/drawing_reader/${seed}.dwg
                   -DOUT=${CMAKE_CURRENT_BINARY_DIR}/resaved_${seed}.dwg -P ${resave_compare})
endforeach()
add_test(NAME host.resave.not_a_drawing
         COMMAND velmora-host resave ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_BINARY_DIR}/never.dwg)
set_tests_properties(host.resave.not_a_drawing PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.resave.not_a_drawing_says_so
         COMMAND velmora-host resave ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_BINARY_DIR}/never.dwg)
set_tests_properties(host.resave.not_a_drawing_says_so PROPERTIES PASS_REGULAR_EXPRESSION
                     "^velmora-host resave: not a drawing file\n$")
add_test(NAME host.resave.missing
         COMMAND velmora-host resave ${CMAKE_CURRENT_BINARY_DIR}/missing.dwg ${CMAKE_CURRENT_BINARY_DIR}/never.dwg)
set_tests_properties(host.resave.missing PROPERTIES WILL_FAIL TRUE)
