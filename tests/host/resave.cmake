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
foreach(seed drawing_reader/sample drawing_reader/proxy drawing_reader/entities
        drawing_solids/solids drawing_solids/solid_body_crashing_the_kernel)
  get_filename_component(name ${seed} NAME)
  add_test(NAME host.resave.same_bytes_${name}
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                   -DIN=${PROJECT_SOURCE_DIR}/fuzz/seeds/${seed}.dwg
                   -DOUT=${CMAKE_CURRENT_BINARY_DIR}/resaved_${name}.dwg -P ${resave_compare})
endforeach()
# A body the kernel cannot read safely is kept as it was, and said so.
add_test(NAME host.resave.unreadable_body_told
         COMMAND velmora-host resave
                 ${PROJECT_SOURCE_DIR}/fuzz/seeds/drawing_solids/solid_body_crashing_the_kernel.dwg
                 ${CMAKE_CURRENT_BINARY_DIR}/resaved_unreadable_body.dwg)
set_tests_properties(host.resave.unreadable_body_told PROPERTIES PASS_REGULAR_EXPRESSION
  "velmora-host resave: object [0-9A-F]+ \\(AcDb3dSolid\\) could not be read \\(status 301\\): kept as it was saved\n")
# Model space missing from the block table's list is listed there again,
# and each repair is told in one line.
add_test(NAME host.resave.repairs_told
         COMMAND velmora-host resave ${PROJECT_SOURCE_DIR}/fuzz/seeds/drawing_reader/unlisted_model_space.dwg
                 ${CMAKE_CURRENT_BINARY_DIR}/resaved_repaired.dwg)
set_tests_properties(host.resave.repairs_told PROPERTIES PASS_REGULAR_EXPRESSION
  "repaired: [0-9A-F]+ \\(AcDbBlockTable\\) named 7777, which the drawing does not hold: read as no object\nvelmora-host resave: repaired: [0-9A-F]+ \\(AcDbBlockTable\\) did not list [0-9A-F]+ \\(AcDbBlockTableRecord \"\\*Model_Space\"\\), which it owns: listed again\n")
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
# Without the module the components are records of a class it does not
# know, and saved as they are.
add_test(NAME host.resave.components_kept_as_they_are
         COMMAND velmora-host resave ${CMAKE_BINARY_DIR}/host-sample.vdwg
                 ${CMAKE_CURRENT_BINARY_DIR}/resaved_sample.vdwg)
set_tests_properties(host.resave.components_kept_as_they_are PROPERTIES
  FIXTURES_REQUIRED host_sample_drawing PASS_REGULAR_EXPRESSION
  "^[0-9]+ objects saved; [0-9]+ of them, of classes that no loaded module defines, are kept as they are\n$")
