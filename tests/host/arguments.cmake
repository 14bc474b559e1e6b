# Arguments: each wrong one is told in one line that says what is wrong,
# before any work; each command's help states its defaults and what it
# prints; and the defaults it states are the ones it takes.
set(arguments_check ${CMAKE_CURRENT_BINARY_DIR}/arguments_check.cmake)
file(WRITE ${arguments_check} [=[
set(cases
  "list|${IN}|--bogus|unexpected argument '--bogus'"
  "list|give the drawing to list"
  "list|${IN}|${IN}|give one drawing to list"
  "draw|${IN}|--view|plan|--view|iso|--svg|${WORK}/never.svg|--view is given twice"
  "draw|${IN}|--view|plan|--png|${WORK}/never.png|--png needs --svg"
  "draw|${IN}|--svg|${WORK}/never.svg|give --view plan, front, side or iso"
  "draw|--view|plan|--svg|${WORK}/never.svg|give the drawing to draw"
  "draw|${IN}|--svg|${WORK}/never.svg|--view|--view needs a value"
  "export|${IN}|--mode|solid|--mode|enhanced|--stl|${WORK}/never.stl|--mode is given twice"
  "export|${IN}|give --step OUT.step or --stl OUT.stl"
  "explode|${IN}|${WORK}/never.vdwg|--mode|single|--mode|double|--mode is given twice"
  "explode|${IN}|${WORK}/never.vdwg|--bogus|unexpected argument '--bogus'"
  "explode|${IN}|give the copy to write")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" case "${entry}")
  list(POP_BACK case told)
  list(GET case 0 command)
  execute_process(COMMAND ${HOST} ${case} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 2 OR NOT err MATCHES "^velmora-host ${command}: ${told}[^\n]*\n$" OR out)
    message(FATAL_ERROR "'${entry}': ${status} ${out}${err}")
  endif()
endforeach()
file(GLOB written ${WORK}/never.*)
if(written)
  message(FATAL_ERROR "wrong arguments wrote ${written}")
endif()

set(helps
  "draw|default 800|shaded \\(the default|Default: each component in the mode it was saved in|single is the single-line mode|Prints the number of entities drawn"
  "export|Default: each body as the component was saved|nothing is written|Prints the number of solids"
  "explode|Default: each in the mode it was saved in|kept byte for byte|Prints the number of components"
  "list|--info +after each component's listing, its description lines|Prints each model-space entity's listing")
foreach(entry IN LISTS helps)
  string(REPLACE "|" ";" wanted "${entry}")
  list(POP_FRONT wanted command)
  execute_process(COMMAND ${HOST} ${command} --help OUTPUT_VARIABLE help)
  foreach(phrase IN LISTS wanted)
    if(NOT help MATCHES "${phrase}")
      message(FATAL_ERROR "${command} --help does not say '${phrase}': ${help}")
    endif()
  endforeach()
endforeach()

# The defaults as taken: the mode each component was saved in (the
# sample's are saved solid), 800 pixels, shaded; single names the mode iso
# names, which double does not draw.
function(picture name)
  execute_process(COMMAND ${HOST} draw ${IN} --view iso --svg ${WORK}/args-${name}.svg ${ARGN}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "draw ${ARGN}: ${status} ${err}")
  endif()
  file(READ ${WORK}/args-${name}.svg text)
  string(REGEX REPLACE "data-id=\"[0-9]+\"" "" text "${text}")
  string(SHA256 sum "${text}")
  set(${name} ${sum} PARENT_SCOPE)
  set(${name}_text "${text}" PARENT_SCOPE)
endfunction()
picture(default)
picture(solid --mode solid --size 800 --style shaded)
picture(single --mode single)
picture(iso --mode iso)
picture(double --mode double)
if(NOT default STREQUAL solid OR NOT single STREQUAL iso OR single STREQUAL double
   OR single STREQUAL default)
  message(FATAL_ERROR "the defaults or the mode names draw other pictures")
endif()
if(NOT default_text MATCHES "<svg [^>]*width=\"800.00\"" OR NOT default_text MATCHES "data-shaded=\"1\"")
  message(FATAL_ERROR "the default picture is not 800 pixels wide or not shaded")
endif()
]=])
add_test(NAME host.arguments
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                 -P ${arguments_check})
set_tests_properties(host.arguments PROPERTIES FIXTURES_REQUIRED host_sample_drawing TIMEOUT 300)
