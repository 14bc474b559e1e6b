# The module VelmoraPlant.dbx. Its code is gathered in one static library,
# velmora_module_code, which the tests link directly; the module itself takes
# it whole. Both use the shared platform library, so a host that loads the
# module shares one class registry with it.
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
target_link_libraries(velmora_module_code PUBLIC velmora_platform)
velmora_warnings(velmora_module_code)

add_library(VelmoraPlant MODULE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
set_target_properties(VelmoraPlant PROPERTIES PREFIX "" SUFFIX ".dbx" OUTPUT_NAME VelmoraPlant)
add_dependencies(VelmoraPlant velmora_module_code)
target_link_libraries(VelmoraPlant PRIVATE
  -Wl,--whole-archive $<TARGET_FILE:velmora_module_code> -Wl,--no-whole-archive
  velmora_platform)
velmora_no_undefined(VelmoraPlant)
