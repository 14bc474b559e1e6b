# velmora-host list: the module greets the drawing, reads every component
# of the sample and keeps the newer one as it was saved.
add_test(NAME host.list_sample COMMAND velmora-host list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list_sample PROPERTIES FIXTURES_REQUIRED host_sample_drawing
  PASS_REGULAR_EXPRESSION
  "Velmora Plant Enabler Loaded \\[2017\\.04\\.10\\]\\.\\.\\.\nPath: [^\n]*VelmoraPlant\\.dbx\n.*DBX Version: 3003.*Kept as it was saved: Velmora_Plant_Component\n.*68 objects read, 1 kept as proxies\\.")
add_test(NAME host.list_with_module_path
         COMMAND velmora-host --module $<TARGET_FILE:VelmoraPlant> list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list_with_module_path PROPERTIES FIXTURES_REQUIRED host_sample_drawing
                     PASS_REGULAR_EXPRESSION "1 kept as proxies")
add_test(NAME host.list_missing_module
         COMMAND velmora-host --module ${CMAKE_BINARY_DIR}/no-such-module.dbx list ${CMAKE_BINARY_DIR}/host-sample.vdwg)
set_tests_properties(host.list_missing_module PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.list_missing_drawing COMMAND velmora-host list ${CMAKE_BINARY_DIR}/no-such-drawing.vdwg)
set_tests_properties(host.list_missing_drawing PROPERTIES WILL_FAIL TRUE)
