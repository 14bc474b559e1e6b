# No command writes over a file it reads, whatever name or link reaches it,
# and the file is left byte for byte as it was; two outputs may not share a
# file. Every command answers --help without touching the disk, and draw and
# export, like list and explode, refuse to work without the module.
set(outputs_check ${CMAKE_CURRENT_BINARY_DIR}/outputs_check.cmake)
file(WRITE ${outputs_check} [=[
set(dir ${WORK}/outputs)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(COPY_FILE ${IN} ${dir}/in.vdwg)
file(CREATE_LINK ${dir}/in.vdwg ${dir}/linked.vdwg SYMBOLIC)
file(CREATE_LINK ${dir}/in.vdwg ${dir}/hard.vdwg)
file(SHA256 ${dir}/in.vdwg before)
set(cases
  "explode|${dir}/in.vdwg|${dir}/in.vdwg"
  "explode|${dir}/in.vdwg|${dir}/linked.vdwg"
  "explode|${dir}/in.vdwg|${dir}/../outputs/in.vdwg"
  "resave|${dir}/in.vdwg|${dir}/hard.vdwg"
  "export|${dir}/in.vdwg|--step|${dir}/in.vdwg"
  "export|${dir}/in.vdwg|--stl|${dir}/linked.vdwg"
  "export|${dir}/in.vdwg|--step|${dir}/two|--stl|${dir}/two"
  "draw|${dir}/in.vdwg|--view|plan|--svg|${dir}/in.vdwg"
  "draw|${dir}/in.vdwg|--view|plan|--svg|${dir}/p.svg|--png|${dir}/hard.vdwg")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" case "${entry}")
  string(REPLACE "|" " " shown "${entry}")
  execute_process(COMMAND ${HOST} ${case} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(FATAL_ERROR "'${shown}' was taken")
  endif()
  if(NOT err MATCHES "give another output|is given for two outputs")
    message(FATAL_ERROR "'${shown}' did not say why: ${err}")
  endif()
  file(SHA256 ${dir}/in.vdwg after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "'${shown}' changed its input")
  endif()
endforeach()
if(EXISTS ${dir}/two)
  message(FATAL_ERROR "an output given twice was written")
endif()

# A failed write leaves what was at the output as it was, and no temporary
# file behind: here the output is a folder, which no file can replace.
file(WRITE ${dir}/folder/kept "kept")
foreach(entry "export|${dir}/in.vdwg|--stl|${dir}/folder"
             "draw|${dir}/in.vdwg|--view|plan|--svg|${dir}/folder")
  string(REPLACE "|" ";" case "${entry}")
  execute_process(COMMAND ${HOST} ${case} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT err MATCHES "cannot write")
    message(FATAL_ERROR "'${case}' over a folder: ${status} ${err}")
  endif()
endforeach()
file(READ ${dir}/folder/kept kept)
file(GLOB left ${dir}/.*part*)
if(NOT kept STREQUAL "kept" OR left)
  message(FATAL_ERROR "a failed write changed the output or left ${left}")
endif()

# Each command's help, asked for in a folder of its own, writes nothing.
file(MAKE_DIRECTORY ${dir}/help)
foreach(command sample list draw export explode resave)
  execute_process(COMMAND ${HOST} ${command} --help WORKING_DIRECTORY ${dir}/help
                  RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: velmora-host [^\n]*${command} ")
    message(FATAL_ERROR "${command} --help: ${status} ${out}")
  endif()
endforeach()
file(GLOB written ${dir}/help/*)
if(written)
  message(FATAL_ERROR "--help wrote ${written}")
endif()

# The program alone, without the module beside it.
file(MAKE_DIRECTORY ${dir}/alone)
file(COPY ${HOST} ${PLATFORM} DESTINATION ${dir}/alone)
get_filename_component(name ${HOST} NAME)
foreach(entry "draw|${dir}/in.vdwg|--view|plan|--svg|${dir}/alone/p.svg"
             "export|${dir}/in.vdwg|--stl|${dir}/alone/p.stl"
             "list|${dir}/in.vdwg" "explode|${dir}/in.vdwg|${dir}/alone/e.vdwg")
  string(REPLACE "|" ";" case "${entry}")
  execute_process(COMMAND ${dir}/alone/${name} ${case} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT err MATCHES "cannot load VelmoraPlant.dbx")
    message(FATAL_ERROR "'${case}' without the module: ${status} ${err}")
  endif()
endforeach()
file(GLOB written ${dir}/alone/p.* ${dir}/alone/e.*)
if(written)
  message(FATAL_ERROR "written without the module: ${written}")
endif()
]=])
add_test(NAME host.outputs
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DPLATFORM=$<TARGET_FILE:velmora_platform>
                 -DIN=${CMAKE_BINARY_DIR}/host-sample.vdwg -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                 -P ${outputs_check})
set_tests_properties(host.outputs PROPERTIES FIXTURES_REQUIRED host_sample_drawing TIMEOUT 300)

# One rule for every command's output, whatever is at its path: a link is
# followed and its file written (the link stays, the file keeps its
# permissions, a link to no file yet makes the file), "-" is standard output
# and holds the output alone, and a FIFO or a device is written to and stays
# what it was; each gives the same bytes as a plain file, and no temporary
# file is left anywhere.
set(output_kinds_check ${CMAKE_CURRENT_BINARY_DIR}/output_kinds_check.cmake)
file(WRITE ${output_kinds_check} [=[
set(dir ${WORK}/output-kinds)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/elsewhere)
set(commands
  "draw|${SOLIDS}|--view|plan|--svg|@"
  "export|${SOLIDS}|--stl|@"
  "resave|${SAMPLE}|@"
  "explode|${SAMPLE}|@"
  "sample|@")
# A picture names each entity's drawable by its address, which differs from
# run to run; the rest is compared as it is.
function(digest path name out)
  if(name STREQUAL "draw")
    file(READ ${path} text)
    string(REGEX REPLACE "data-id=\"[0-9]+\"" "" text "${text}")
    string(SHA256 sum "${text}")
  else()
    file(SHA256 ${path} sum)
  endif()
  set(${out} ${sum} PARENT_SCOPE)
endfunction()
function(kind_of path out)
  foreach(test -L -p -c -f)
    execute_process(COMMAND test ${test} ${path} RESULT_VARIABLE status)
    if(status EQUAL 0)
      set(${out} ${test} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} none PARENT_SCOPE)
endfunction()
foreach(entry IN LISTS commands)
  string(REPLACE "|" ";" template "${entry}")
  list(GET template 0 name)
  string(REPLACE "@" "${dir}/plain.${name}" args "${template}")
  execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} to a plain file: ${status} ${err}")
  endif()
  digest(${dir}/plain.${name} ${name} expected)

  # A link to a file elsewhere, and a link to no file yet.
  file(WRITE ${dir}/elsewhere/linked.${name} "earlier")
  file(CHMOD ${dir}/elsewhere/linked.${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ)
  file(CREATE_LINK elsewhere/linked.${name} ${dir}/link.${name} SYMBOLIC)
  file(CREATE_LINK elsewhere/new.${name} ${dir}/dangling.${name} SYMBOLIC)
  foreach(link link dangling)
    string(REPLACE "@" "${dir}/${link}.${name}" args "${template}")
    execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE status ERROR_VARIABLE err)
    kind_of(${dir}/${link}.${name} kind)
    if(NOT status EQUAL 0 OR NOT kind STREQUAL "-L")
      message(FATAL_ERROR "${name} through a ${link} link: ${status}, now ${kind}: ${err}")
    endif()
  endforeach()
  digest(${dir}/elsewhere/linked.${name} ${name} linked)
  digest(${dir}/elsewhere/new.${name} ${name} made)
  execute_process(COMMAND stat -c %a ${dir}/elsewhere/linked.${name} OUTPUT_VARIABLE mode
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT linked STREQUAL expected OR NOT made STREQUAL expected OR NOT mode STREQUAL "640")
    message(FATAL_ERROR "${name} through links: other bytes, or mode ${mode}")
  endif()

  # Standard output holds the output and nothing else.
  string(REPLACE "@" "-" args "${template}")
  execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE status OUTPUT_FILE ${dir}/out.${name}
                  ERROR_VARIABLE err)
  digest(${dir}/out.${name} ${name} written)
  if(NOT status EQUAL 0 OR NOT written STREQUAL expected)
    message(FATAL_ERROR "${name} to standard output: ${status}, other bytes: ${err}")
  endif()

  # A FIFO, read while the command writes it.
  execute_process(COMMAND mkfifo ${dir}/fifo.${name})
  string(REPLACE "@" "${dir}/fifo.${name}" args "${template}")
  execute_process(COMMAND sh -c "cat \"$1\" > \"$2\"" sh ${dir}/fifo.${name} ${dir}/read.${name}
                  COMMAND ${HOST} ${args} RESULTS_VARIABLE statuses OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  digest(${dir}/read.${name} ${name} read)
  kind_of(${dir}/fifo.${name} kind)
  if(NOT statuses STREQUAL "0;0" OR NOT read STREQUAL expected OR NOT kind STREQUAL "-p")
    message(FATAL_ERROR "${name} to a FIFO: ${statuses}, now ${kind}: ${err}")
  endif()

  # The null device is written to and stays the device.
  string(REPLACE "@" "/dev/null" args "${template}")
  execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE status ERROR_VARIABLE err)
  kind_of(/dev/null kind)
  if(NOT status EQUAL 0 OR NOT kind STREQUAL "-c")
    message(FATAL_ERROR "${name} to /dev/null: ${status}, now ${kind}: ${err}")
  endif()
endforeach()
file(GLOB_RECURSE left ${dir}/.* /dev/.null*)
if(left)
  message(FATAL_ERROR "temporary files left: ${left}")
endif()
]=])
add_test(NAME host.outputs.kinds
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DSAMPLE=${CMAKE_BINARY_DIR}/host-sample.vdwg
                 -DSOLIDS=${CMAKE_CURRENT_BINARY_DIR}/export/solids.dwg
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR} -P ${output_kinds_check})
set_tests_properties(host.outputs.kinds PROPERTIES
                     FIXTURES_REQUIRED "host_sample_drawing;solid_drawing" TIMEOUT 300)
