# The module VelmoraPlant.dbx. Its code is gathered in static libraries,
# velmora_module_code and the expression engine's velmora_expression, which
# the tests link directly; the module itself takes them whole. All of them use
# the shared platform library, so a host that loads the module shares one
# class registry with it.
set(VELMORA_MODULE_DIRS entity data toolkit components/inline components/elbow
    components/flange components/branch components/valve components/sanitary supports)

set(module_srcs "")
foreach(dir ${VELMORA_MODULE_DIRS})
  file(GLOB dir_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND module_srcs ${dir_srcs})
endforeach()
if(NOT module_srcs)
  set(module_srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
endif()
add_library(velmora_module_code STATIC ${module_srcs})
target_include_directories(velmora_module_code PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmora_module_code PUBLIC velmora_expression velmora_platform)
velmora_warnings(velmora_module_code)

add_library(VelmoraPlant MODULE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
set_target_properties(VelmoraPlant PROPERTIES PREFIX "" SUFFIX ".dbx" OUTPUT_NAME VelmoraPlant)
add_dependencies(VelmoraPlant velmora_module_code velmora_expression)
target_link_libraries(VelmoraPlant PRIVATE
  -Wl,--whole-archive $<TARGET_FILE:velmora_module_code> $<TARGET_FILE:velmora_expression>
  -Wl,--no-whole-archive
  velmora_platform)
velmora_no_undefined(VelmoraPlant)
