# Options and files are checked before any work: an empty module path is an
# error, --module given to a command that does not load the module says it
# has no effect, and a file that cannot be a drawing is told before the
# module's banner.
add_test(NAME host.module_needs_a_path COMMAND velmora-host --module "" list never.vdwg)
set_tests_properties(host.module_needs_a_path PROPERTIES PASS_REGULAR_EXPRESSION
                     "^velmora-host: --module needs a path\n$")
add_test(NAME host.module_needs_a_path_fails COMMAND velmora-host --module "" list never.vdwg)
set_tests_properties(host.module_needs_a_path_fails PROPERTIES WILL_FAIL TRUE)
add_test(NAME host.module_without_effect
         COMMAND velmora-host --module $<TARGET_FILE:VelmoraPlant> resave
                 ${PROJECT_SOURCE_DIR}/fuzz/seeds/drawing_reader/sample.dwg
                 ${CMAKE_CURRENT_BINARY_DIR}/resaved_with_module.dwg)
set_tests_properties(host.module_without_effect PROPERTIES PASS_REGULAR_EXPRESSION
  "velmora-host resave: --module has no effect: this command does not load the module\n")
foreach(command list draw export)
  set(args ${CMAKE_BINARY_DIR}/no-such-drawing.vdwg)
  if(command STREQUAL "draw")
    list(APPEND args --view plan --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg)
  elseif(command STREQUAL "export")
    list(APPEND args --stl ${CMAKE_CURRENT_BINARY_DIR}/never.stl)
  endif()
  add_test(NAME host.${command}.missing_drawing_told_first COMMAND velmora-host ${command} ${args})
  set_tests_properties(host.${command}.missing_drawing_told_first PROPERTIES PASS_REGULAR_EXPRESSION
    "^velmora-host ${command}: cannot open [^\n]*no-such-drawing.vdwg: No such file or directory\n$")
endforeach()
add_test(NAME host.list.not_a_regular_file COMMAND velmora-host list /dev/zero)
set_tests_properties(host.list.not_a_regular_file PROPERTIES TIMEOUT 20 PASS_REGULAR_EXPRESSION
                     "^velmora-host list: cannot open /dev/zero: not a regular file\n$")

# A small drawing whose blocks nest with a wide fan-out is drawn within one
# budget for the whole draw, and what was left out is said.
add_test(NAME host.draw.nested_fan_out
         COMMAND velmora-host draw ${PROJECT_SOURCE_DIR}/fuzz/seeds/drawing_reader/nested_fan_out.dwg
                 --view plan --svg ${CMAKE_CURRENT_BINARY_DIR}/nested_fan_out.svg)
set_tests_properties(host.draw.nested_fan_out PROPERTIES TIMEOUT 60 PASS_REGULAR_EXPRESSION
  "velmora-host draw: block references nested past what the drawing's size allows were left out\n")
