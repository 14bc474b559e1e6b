# velmora-host sample: writes the bundled sample drawing, which the list
# cases then open.
add_test(NAME host.sample COMMAND velmora-host sample ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.sample PROPERTIES FIXTURES_SETUP host_sample_drawing
                     PASS_REGULAR_EXPRESSION "Wrote 200 components")
add_test(NAME host.sample_needs_a_file COMMAND velmora-host sample)
set_tests_properties(host.sample_needs_a_file PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.sample_into_missing_folder
         COMMAND velmora-host sample ${CMAKE_BINARY_DIR}/no-such-folder/sample.vdwg)
set_tests_properties(host.sample_into_missing_folder PROPERTIES WILL_FAIL TRUE)
