# explode: the sample saved with its components exploded opens in list with
# no component left but the one kept as it was saved; the input is not
# changed; wrong arguments and a file that is no drawing fail.
set(explode_check ${CMAKE_CURRENT_BINARY_DIR}/explode_check.cmake)
file(WRITE ${explode_check} [=[
file(SHA256 ${IN} before)
execute_process(COMMAND ${HOST} explode ${IN} ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "explode failed: ${status}")
endif()
if(NOT out MATCHES "46 components exploded into [0-9]+ entities\n$")
  message(FATAL_ERROR "unexpected summary: ${out}")
endif()
file(SHA256 ${IN} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "explode changed its input")
endif()
execute_process(COMMAND ${HOST} list ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE listed)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "list of the exploded drawing failed: ${status}")
endif()
if(listed MATCHES " Velmora_Plant_Component +Layer")
  message(FATAL_ERROR "a component is left: ${listed}")
endif()
if(NOT listed MATCHES "Kept as it was saved: Velmora_Plant_Component")
  message(FATAL_ERROR "the component of the newer release is gone: ${listed}")
endif()
]=])
add_test(NAME host.explode.sample
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg
                 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/exploded-sample.vdwg -P ${explode_check})
set_tests_properties(host.explode.sample PROPERTIES FIXTURES_REQUIRED host_sample_drawing)
add_test(NAME host.explode.needs_two_files
         COMMAND velmora-host explode ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.explode.needs_two_files PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.explode.not_a_drawing
         COMMAND velmora-host explode ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_BINARY_DIR}/never.vdwg)
set_tests_properties(host.explode.not_a_drawing PROPERTIES WILL_FAIL TRUE)
