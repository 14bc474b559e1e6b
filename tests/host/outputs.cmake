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
