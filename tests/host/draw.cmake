# draw: a drawing drawn in each view gives a well-formed SVG with one group
# per shown model-space entity (its invisible line and the line on a layer
# that is off are left out), and a PNG where rsvg-convert is installed;
# wrong arguments and a file that is no drawing fail with one line of error.
set(draw_sample ${CMAKE_CURRENT_BINARY_DIR}/draw_sample.dwg)
add_test(NAME host.draw.make_sample COMMAND gi_draw_sample ${draw_sample})
set_tests_properties(host.draw.make_sample PROPERTIES FIXTURES_SETUP draw_sample)

find_program(DRAW_XMLLINT xmllint)
find_program(DRAW_RSVG rsvg-convert)
set(draw_check ${CMAKE_CURRENT_BINARY_DIR}/draw_check.cmake)
file(WRITE ${draw_check} [=[
set(args draw ${IN} --view ${VIEW} --svg ${OUT}.svg)
if(RSVG)
  list(APPEND args --png ${OUT}.png)
endif()
execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "draw failed: ${status}")
endif()
if(NOT out MATCHES "(^|\n)5 entities drawn, 5 primitives\n$")
  message(FATAL_ERROR "unexpected summary: ${out}")
endif()
file(READ ${OUT}.svg svg)
string(REGEX MATCHALL "<g class=\"entity\"" groups "${svg}")
list(LENGTH groups count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "expected 5 entity groups, found ${count}")
endif()
if(NOT svg MATCHES "stroke-dasharray")
  message(FATAL_ERROR "the circle on the dashed layer is not dashed")
endif()
if(NOT svg MATCHES "stroke=\"#00ff00\"")
  message(FATAL_ERROR "the circle does not take its layer's green")
endif()
if(XMLLINT)
  execute_process(COMMAND ${XMLLINT} --noout ${OUT}.svg RESULT_VARIABLE lint)
  if(NOT lint EQUAL 0)
    message(FATAL_ERROR "the SVG is not well-formed")
  endif()
endif()
if(RSVG)
  file(READ ${OUT}.png signature LIMIT 4 HEX)
  if(NOT signature STREQUAL "89504e47")
    message(FATAL_ERROR "no PNG written")
  endif()
endif()
]=])
foreach(view plan front side iso)
  add_test(NAME host.draw.${view}
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host> -DIN=${draw_sample}
                   -DVIEW=${view} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/drawn_${view}
                   -DXMLLINT=${DRAW_XMLLINT} -DRSVG=${DRAW_RSVG} -P ${draw_check})
  set_tests_properties(host.draw.${view} PROPERTIES FIXTURES_REQUIRED draw_sample)
endforeach()

add_test(NAME host.draw.unknown_view
         COMMAND velmora-host draw ${draw_sample} --view top --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg)
set_tests_properties(host.draw.unknown_view PROPERTIES
                     PASS_REGULAR_EXPRESSION "^velmora-host draw: unknown view 'top'"
                     FIXTURES_REQUIRED draw_sample)
add_test(NAME host.draw.unknown_view_fails
         COMMAND velmora-host draw ${draw_sample} --view top --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg)
set_tests_properties(host.draw.unknown_view_fails PROPERTIES WILL_FAIL TRUE FIXTURES_REQUIRED draw_sample)
add_test(NAME host.draw.no_svg COMMAND velmora-host draw ${draw_sample} --view plan)
set_tests_properties(host.draw.no_svg PROPERTIES WILL_FAIL TRUE FIXTURES_REQUIRED draw_sample)
add_test(NAME host.draw.not_a_drawing
         COMMAND velmora-host draw ${CMAKE_CURRENT_LIST_FILE} --view plan
                 --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg)
set_tests_properties(host.draw.not_a_drawing PROPERTIES PASS_REGULAR_EXPRESSION
                     "(^|\n)velmora-host draw: not a drawing file\n")
add_test(NAME host.draw.not_a_drawing_fails
         COMMAND velmora-host draw ${CMAKE_CURRENT_LIST_FILE} --view plan
                 --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg)
set_tests_properties(host.draw.not_a_drawing_fails PROPERTIES WILL_FAIL TRUE)

# draw --mode: the sample drawn with every component in each draw mode, in
# plan and iso, gives a well-formed SVG of all its entities and its PNG, and
# leaves the file as it was; an unknown mode fails.
set(draw_mode_check ${CMAKE_CURRENT_BINARY_DIR}/draw_mode_check.cmake)
file(WRITE ${draw_mode_check} [=[
file(SHA256 ${IN} before)
set(png)
if(RSVG)
  set(png --png ${OUT}.png)
endif()
execute_process(COMMAND ${HOST} draw ${IN} --view ${VIEW} --svg ${OUT} ${png} --mode ${MODE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "draw --mode ${MODE} failed: ${status}")
endif()
if(NOT out MATCHES "(^|\n)202 entities drawn, [0-9]+ primitives\n$")
  message(FATAL_ERROR "unexpected summary: ${out}")
endif()
file(SHA256 ${IN} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "draw --mode changed the drawing")
endif()
file(READ ${OUT} svg)
if(NOT svg MATCHES "^<\\?xml" OR NOT svg MATCHES "</svg>[\r\n]*$")
  message(FATAL_ERROR "not an SVG document")
endif()
if(XMLLINT)
  execute_process(COMMAND ${XMLLINT} --noout ${OUT} RESULT_VARIABLE lint)
  if(NOT lint EQUAL 0)
    message(FATAL_ERROR "the SVG is not well-formed")
  endif()
endif()
if(RSVG)
  file(READ ${OUT}.png signature LIMIT 4 HEX)
  if(NOT signature STREQUAL "89504e47")
    message(FATAL_ERROR "no PNG written")
  endif()
endif()
]=])
foreach(mode iso double solid centreline enhanced)
  foreach(view plan iso)
    set(name host.draw.mode_${mode})
    if(view STREQUAL "plan")
      set(name ${name}_plan)
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                     -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg -DMODE=${mode} -DVIEW=${view}
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/drawn_mode_${mode}_${view}.svg
                     -DXMLLINT=${DRAW_XMLLINT} -DRSVG=${DRAW_RSVG} -P ${draw_mode_check})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED host_sample_drawing)
  endforeach()
endforeach()
add_test(NAME host.draw.unknown_mode
         COMMAND velmora-host draw ${CMAKE_BINARY_DIR}/host-sample.vdwg --view plan
                 --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg --mode wireframe)
set_tests_properties(host.draw.unknown_mode PROPERTIES
                     PASS_REGULAR_EXPRESSION "^velmora-host draw: unknown mode 'wireframe'"
                     FIXTURES_REQUIRED host_sample_drawing)
add_test(NAME host.draw.unknown_mode_fails
         COMMAND velmora-host draw ${CMAKE_BINARY_DIR}/host-sample.vdwg --view plan
                 --svg ${CMAKE_CURRENT_BINARY_DIR}/never.svg --mode wireframe)
set_tests_properties(host.draw.unknown_mode_fails PROPERTIES WILL_FAIL TRUE
                     FIXTURES_REQUIRED host_sample_drawing)

# draw --style wire: the sample's bodies in a wireframe view outline their
# curved faces as seen (polylines that name no edge), most components some.
set(draw_wire_check ${CMAKE_CURRENT_BINARY_DIR}/draw_wire_check.cmake)
file(WRITE ${draw_wire_check} [=[
execute_process(COMMAND ${HOST} draw ${IN} --view ${VIEW} --mode solid --style wire --svg ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "draw --style wire failed: ${status}")
endif()
file(READ ${OUT} svg)
string(REPLACE "<g class=\"entity\"" ";" groups "${svg}")
set(outlined 0)
foreach(group IN LISTS groups)
  if(group MATCHES "data-kind=\"polyline\" data-marker=\"0\" d=\"M[^\"]* L")
    math(EXPR outlined "${outlined} + 1")
  endif()
endforeach()
if(outlined LESS 100)
  message(FATAL_ERROR "only ${outlined} of the sample's components show outlines")
endif()
]=])
foreach(view front iso)
  add_test(NAME host.draw.wire_outlines_${view}
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                   -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg -DVIEW=${view}
                   -DOUT=${CMAKE_CURRENT_BINARY_DIR}/drawn_wire_${view}.svg -P ${draw_wire_check})
  set_tests_properties(host.draw.wire_outlines_${view} PROPERTIES
                       FIXTURES_REQUIRED host_sample_drawing)
endforeach()
