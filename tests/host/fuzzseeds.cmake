# Seeds of the module fuzz target beside the stored ones: the bundled sample
# split into one drawing for each component, each opening again
# (scripts/test.sh hands the folder to the fuzzer).
add_executable(split_drawing ${PROJECT_SOURCE_DIR}/tests/host/fixtures/SplitDrawing.cpp)
target_link_libraries(split_drawing PRIVATE velmora_module_code velmora_platform)
velmora_warnings(split_drawing)
add_test(NAME host.fuzz_seeds.sample_split
         COMMAND split_drawing ${CMAKE_BINARY_DIR}/host-sample.vdwg
                 ${CMAKE_BINARY_DIR}/fuzz-seeds/drawing_module)
set_tests_properties(host.fuzz_seeds.sample_split PROPERTIES FIXTURES_REQUIRED host_sample_drawing
                     PASS_REGULAR_EXPRESSION "[1-9][0-9]* drawings written")
