# The module VelmoraPlant.dbx. Each layer of its code (cmake/ModuleLayers.cmake)
# is a static library that links only the layers below it: velmora_toolkit,
# velmora_data, one velmora_family_<folder> per folder of components/,
# velmora_supports and velmora_entity. velmora_module_code stands for all of
# them (the tests link it); the module takes them whole. All of them use the
# shared platform library, so a host that loads the module shares one class
# registry with it.
#
# Before any of them is compiled the layer check runs: an include that runs
# back up a layer, or from one family into another, fails the build.
include(${CMAKE_CURRENT_LIST_DIR}/ModuleLayers.cmake)

set(module_sources "")
foreach(layer ${VELMORA_MODULE_LAYERS})
  velmora_layer_dirs(${PROJECT_SOURCE_DIR} ${layer} dirs)
  foreach(dir ${dirs})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h
         ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.def)
    list(APPEND module_sources ${dir_sources})
  endforeach()
endforeach()
set(layer_stamp ${CMAKE_BINARY_DIR}/module-layers.stamp)
add_custom_command(
  OUTPUT ${layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${layer_stamp} -P
          ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  DEPENDS ${module_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
          ${PROJECT_SOURCE_DIR}/cmake/ModuleLayers.cmake
  COMMENT "Checking the module's layers"
  VERBATIM)
add_custom_target(velmora_module_layers DEPENDS ${layer_stamp})

# velmora_module_layer(NAME DIR <dir> DEPS <targets>)
function(velmora_module_layer name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  velmora_library(${name} DIR ${PROJECT_SOURCE_DIR}/${A_DIR} DEPS ${A_DEPS})
  add_dependencies(${name} velmora_module_layers)
endfunction()

velmora_module_layer(velmora_toolkit DIR toolkit DEPS velmora_platform)
velmora_module_layer(velmora_data DIR data DEPS velmora_toolkit)
velmora_layer_dirs(${PROJECT_SOURCE_DIR} components family_dirs)
set(family_libs "")
foreach(dir ${family_dirs})
  get_filename_component(family ${dir} NAME)
  velmora_module_layer(velmora_family_${family} DIR ${dir} DEPS velmora_data)
  list(APPEND family_libs velmora_family_${family})
endforeach()
velmora_module_layer(velmora_supports DIR supports DEPS ${family_libs} velmora_data velmora_expression)
velmora_module_layer(velmora_entity DIR entity DEPS velmora_supports ${family_libs} velmora_data)

# The entity's factory makes the class of each row of the group table (and
# of the valve table); the headers those rows name are gathered here, so
# that a new kind is its folder and its row.
include(${CMAKE_CURRENT_LIST_DIR}/ComponentClassHeaders.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/data/ComponentGroups.def ${PROJECT_SOURCE_DIR}/data/ValveTypes.def)
velmora_component_class_headers(${PROJECT_SOURCE_DIR}
                                ${CMAKE_BINARY_DIR}/generated/entity/ComponentClassHeaders.h)
target_include_directories(velmora_entity PRIVATE ${CMAKE_BINARY_DIR}/generated)

set(module_libs velmora_entity velmora_supports ${family_libs} velmora_data velmora_toolkit)
add_library(velmora_module_code INTERFACE)
target_link_libraries(velmora_module_code INTERFACE ${module_libs} velmora_expression
                      velmora_platform)

set(whole_archives "")
foreach(lib ${module_libs} velmora_expression)
  list(APPEND whole_archives $<TARGET_FILE:${lib}>)
endforeach()
add_library(VelmoraPlant MODULE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
set_target_properties(VelmoraPlant PROPERTIES PREFIX "" SUFFIX ".dbx" OUTPUT_NAME VelmoraPlant)
add_dependencies(VelmoraPlant ${module_libs} velmora_expression)
target_link_libraries(VelmoraPlant PRIVATE -Wl,--whole-archive ${whole_archives}
                      -Wl,--no-whole-archive velmora_platform)
velmora_no_undefined(VelmoraPlant)
