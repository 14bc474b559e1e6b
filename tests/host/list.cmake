# velmora-host list: the module greets the drawing, reads every component
# of the sample and keeps the newer one as it was saved.
add_test(NAME host.list_sample COMMAND velmora-host list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list_sample PROPERTIES FIXTURES_REQUIRED host_sample_drawing
  PASS_REGULAR_EXPRESSION
  "Velmora Plant Enabler Loaded \\[2017\\.04\\.10\\]\\.\\.\\.\nPath: [^\n]*VelmoraPlant\\.dbx\n.*DBX Version: 3003.*Kept as it was saved: Velmora_Plant_Component\n.*224 objects read, 1 kept as proxies\\.")
add_test(NAME host.list_with_module_path
         COMMAND velmora-host --module $<TARGET_FILE:VelmoraPlant> list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list_with_module_path PROPERTIES FIXTURES_REQUIRED host_sample_drawing
                     PASS_REGULAR_EXPRESSION "1 kept as proxies")
add_test(NAME host.list_missing_module
         COMMAND velmora-host --module ${CMAKE_BINARY_DIR}/no-such-module.dbx list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list_missing_module PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.list_missing_drawing COMMAND velmora-host list ${CMAKE_BINARY_DIR}/no-such-drawing.vdwg)
set_tests_properties(host.list_missing_drawing PROPERTIES WILL_FAIL TRUE)
# A component saved by a newer release is told in plain words.
add_test(NAME host.list.newer_release_told
         COMMAND velmora-host list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list.newer_release_told PROPERTIES FIXTURES_REQUIRED host_sample_drawing
  PASS_REGULAR_EXPRESSION
  "velmora-host list: object [0-9A-F]+ \\(Velmora_Plant_Component\\) saved by a newer release \\(3004\\): kept unchanged\n")
# With --info each component's description follows its listing.
add_test(NAME host.list.info
         COMMAND velmora-host list ${CMAKE_BINARY_DIR}/host-sample.vdwg --info)
set_tests_properties(host.list.info PROPERTIES FIXTURES_REQUIRED host_sample_drawing
  PASS_REGULAR_EXPRESSION
  "Handle = [0-9A-F]+\n\n         DBX Version: 3002\n[^\n]*\n         entity version : 3002 \\(current=3002\\)\n         group          : 9\n         type           : 3\n")
# The sample's lap-joint flange and its stub end are filed naming each other.
add_test(NAME host.list.lap_joint_pair
         COMMAND velmora-host list ${CMAKE_BINARY_DIR}/host-sample.vdwg --info)
set_tests_properties(host.list.lap_joint_pair PROPERTIES FIXTURES_REQUIRED host_sample_drawing
  PASS_REGULAR_EXPRESSION "stub-end has attached lap-joint\n.*lap-joint has attached stub-end\n")
