# explode: the sample saved with its components exploded opens in list with
# no component left but those told as giving no pieces and the one kept as it
# was saved; the input is not changed; wrong arguments and a file that is no
# drawing fail.
set(explode_check ${CMAKE_CURRENT_BINARY_DIR}/explode_check.cmake)
file(WRITE ${explode_check} [=[
file(SHA256 ${IN} before)
execute_process(COMMAND ${HOST} explode ${IN} ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT out MATCHES "([0-9]+) components exploded into [0-9]+ entities\n$")
  message(FATAL_ERROR "unexpected summary: ${out}")
endif()
set(exploded ${CMAKE_MATCH_1})
# A component that gives no piece is kept as it is, named, and counted.
string(REGEX MATCHALL "component [0-9A-F]+ gives no pieces: kept as it is" kept_lines "${err}")
list(LENGTH kept_lines kept)
if(kept GREATER 0)
  if(NOT status EQUAL 1 OR NOT err MATCHES "${kept} components give no pieces and are kept")
    message(FATAL_ERROR "kept components not told (status ${status}): ${err}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "explode failed: ${status} ${err}")
endif()
math(EXPR readable "${exploded} + ${kept}")
if(NOT readable EQUAL 199)
  message(FATAL_ERROR "${exploded} exploded and ${kept} kept of 199 components")
endif()
file(SHA256 ${IN} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "explode changed its input")
endif()
execute_process(COMMAND ${HOST} list ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE listed)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "list of the exploded drawing failed: ${status}")
endif()
string(REGEX MATCHALL " Velmora_Plant_Component +Layer" left "${listed}")
list(LENGTH left left_count)
if(NOT left_count EQUAL kept)
  message(FATAL_ERROR "${left_count} components left, ${kept} told as kept: ${listed}")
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

# explode --mode: the copy holds the pieces of the mode asked for; every
# component is either exploded or told as kept; the 3D centre-line mode
# explodes nothing and says so.
set(explode_modes_check ${CMAKE_CURRENT_BINARY_DIR}/explode_modes_check.cmake)
file(WRITE ${explode_modes_check} [=[
foreach(mode iso double solid enhanced centreline)
  execute_process(COMMAND ${HOST} explode ${IN} ${WORK}/exploded-${mode}.vdwg --mode ${mode}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT out MATCHES "([0-9]+) components exploded into ([0-9]+) entities\n$")
    message(FATAL_ERROR "${mode}: unexpected summary: ${out} ${err}")
  endif()
  set(exploded_${mode} ${CMAKE_MATCH_1})
  set(entities_${mode} ${CMAKE_MATCH_2})
  string(REGEX MATCHALL "gives no pieces: kept as it is" empty "${err}")
  list(LENGTH empty empty_${mode})
  if(NOT status EQUAL 1 AND NOT (status EQUAL 0 AND empty_${mode} EQUAL 0))
    message(FATAL_ERROR "${mode}: status ${status}")
  endif()
endforeach()
foreach(mode iso double solid enhanced)
  math(EXPR told "${exploded_${mode}} + ${empty_${mode}}")
  if(NOT told EQUAL 199 OR exploded_${mode} EQUAL 0)
    message(FATAL_ERROR "${mode}: ${exploded_${mode}} exploded, ${empty_${mode}} kept of 199")
  endif()
endforeach()
if(entities_iso EQUAL entities_double)
  message(FATAL_ERROR "single and double line exploded alike: ${entities_iso}")
endif()
# Only the 2D figures that show in every draw mode explode in the
# centre-line mode: the gaskets, welds and bolt sets (the first row's bolt
# set and the flanged run's four gaskets, four welds and two bolt sets), the
# first row's tap connection, an attachment being its symbol in every mode,
# and its restraint, drawn as its arrow in every mode.
if(NOT exploded_centreline EQUAL 25)
  message(FATAL_ERROR "the centre-line mode exploded ${exploded_centreline}")
endif()
execute_process(COMMAND ${HOST} explode ${IN} ${WORK}/never.vdwg --mode sketchy
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "unknown mode 'sketchy'")
  message(FATAL_ERROR "an unknown mode: ${status} ${err}")
endif()
]=])
add_test(NAME host.explode.modes
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                 -P ${explode_modes_check})
set_tests_properties(host.explode.modes PROPERTIES FIXTURES_REQUIRED host_sample_drawing TIMEOUT 300)

# What explode keeps it keeps byte for byte: the components that give no
# pieces (supports in the single-line mode) or cannot be exploded (most in
# the centre-line mode), and the one of the newer release, hold in the copy
# the very records the drawing held, whatever mode they were exploded in.
add_executable(compare_records ${PROJECT_SOURCE_DIR}/tests/host/fixtures/CompareRecords.cpp)
velmora_warnings(compare_records)
set(explode_kept_check ${CMAKE_CURRENT_BINARY_DIR}/explode_kept_check.cmake)
file(WRITE ${explode_kept_check} [=[
foreach(mode single centreline)
  set(out ${WORK}/exploded-kept-${mode}.vdwg)
  execute_process(COMMAND ${HOST} explode ${IN} ${out} --mode ${mode}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  set(kept 1)
  foreach(told "give no pieces" "could not be exploded")
    if(err MATCHES "([0-9]+) components ${told} and are kept")
      math(EXPR kept "${kept} + ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT status EQUAL 1 OR kept LESS 2)
    message(FATAL_ERROR "${mode}: ${status}, ${kept} kept: ${err}")
  endif()
  execute_process(COMMAND ${COMPARE} ${IN} ${out} Velmora_Plant_Component
                  RESULT_VARIABLE status OUTPUT_VARIABLE compared)
  if(NOT status EQUAL 0 OR NOT compared MATCHES "^${kept} records of Velmora_Plant_Component as")
    message(FATAL_ERROR "${mode}: ${kept} kept, but: ${compared}")
  endif()
endforeach()
]=])
add_test(NAME host.explode.kept_byte_for_byte
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DCOMPARE=$<TARGET_FILE:compare_records>
                 -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                 -P ${explode_kept_check})
set_tests_properties(host.explode.kept_byte_for_byte PROPERTIES
                     FIXTURES_REQUIRED host_sample_drawing TIMEOUT 300)
