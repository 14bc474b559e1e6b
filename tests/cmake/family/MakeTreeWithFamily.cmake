# Makes OUT a copy of the module's folders under ROOT with one family added
# the way a new one is: its folder (FIXTURE/components/<family>) and its row
# (FIXTURE/ComponentGroupsRow.def) at the end of the group table, and the
# factory's class headers made from that table by the module's own rule.
# Nothing else of the copy is touched; the seam test builds its factory and
# the layer check runs on it.
#   cmake -DROOT=<source dir> -DFIXTURE=<this folder> -DOUT=<dir> [-DSTAMP=<file>] -P ...
cmake_policy(SET CMP0057 NEW) # IN_LIST
include(${ROOT}/cmake/ModuleLayers.cmake)
include(${ROOT}/cmake/ComponentClassHeaders.cmake)

file(REMOVE_RECURSE ${OUT})
foreach(layer ${VELMORA_MODULE_LAYERS})
  file(COPY ${ROOT}/${layer} DESTINATION ${OUT})
endforeach()
file(COPY ${FIXTURE}/components DESTINATION ${OUT})

set(table ${OUT}/data/ComponentGroups.def)
file(READ ${table} rows)
file(READ ${FIXTURE}/ComponentGroupsRow.def row)
string(FIND "${rows}" "#undef COMPONENT_GROUP" end)
if(end LESS 0)
  message(FATAL_ERROR "${table} does not end its rows with #undef COMPONENT_GROUP")
endif()
string(SUBSTRING "${rows}" 0 ${end} head)
string(SUBSTRING "${rows}" ${end} -1 tail)
file(WRITE ${table} "${head}${row}${tail}")

# The folders the build makes family libraries and test programs of.
file(GLOB added LIST_DIRECTORIES true RELATIVE ${FIXTURE} ${FIXTURE}/components/*)
velmora_layer_dirs(${OUT} components families)
foreach(family ${added})
  if(NOT family IN_LIST families)
    message(FATAL_ERROR "${family} is not taken as a family of the copy: ${families}")
  endif()
endforeach()

velmora_component_class_headers(${OUT} ${OUT}/generated/entity/ComponentClassHeaders.h)
if(STAMP)
  file(TOUCH ${STAMP})
endif()
