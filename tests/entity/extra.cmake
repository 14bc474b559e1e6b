# The module loaded as the host loads it: a program of its own that links
# only the shared platform (the module code must not be in it twice), with
# the module and stand-ins for the libraries it names in a host folder of
# their own.
set(module_host_dir ${CMAKE_BINARY_DIR}/bin/module-host)
file(GLOB loading_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/loading/*.cpp)
add_executable(test_module_loading ${loading_srcs})
target_link_libraries(test_module_loading PRIVATE velmora_platform GTest::gtest GTest::gtest_main)
target_include_directories(test_module_loading PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
velmora_warnings(test_module_loading)

add_library(module_host_dim_extension MODULE ${CMAKE_CURRENT_LIST_DIR}/loading/fake/FakeDimExtension.cpp)
target_link_libraries(module_host_dim_extension PRIVATE velmora_platform)
set_target_properties(module_host_dim_extension PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME "AcDimX24.dll"
                      LIBRARY_OUTPUT_DIRECTORY ${module_host_dir} BUILD_RPATH "$ORIGIN/..")
velmora_warnings(module_host_dim_extension)

add_library(module_host_design_application MODULE
            ${CMAKE_CURRENT_LIST_DIR}/loading/fake/FakeDesignApplication.cpp)
target_link_libraries(module_host_design_application PRIVATE velmora_platform)
target_include_directories(module_host_design_application PRIVATE ${PROJECT_SOURCE_DIR}/tests)
set_target_properties(module_host_design_application PROPERTIES PREFIX "" SUFFIX ""
                      OUTPUT_NAME "VelmoraPlant.arx" LIBRARY_OUTPUT_DIRECTORY ${module_host_dir}
                      BUILD_RPATH "$ORIGIN/..")
velmora_warnings(module_host_design_application)

# Runs on every build, so the host folder always holds the module just built.
add_custom_target(module_host_module ALL
                  COMMAND ${CMAKE_COMMAND} -E make_directory ${module_host_dir}
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:VelmoraPlant> ${module_host_dir}/)
add_dependencies(module_host_module VelmoraPlant)
add_dependencies(test_module_loading module_host_module module_host_dim_extension
                 module_host_design_application)
gtest_discover_tests(test_module_loading DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The module code linked into the entity tests reports grip moves to the
# design application's stand-in.
add_dependencies(${name} module_host_design_application)

# The drawing the loading test asks the exports about, written by the module
# code itself so that every record is the module's own.
add_executable(make_query_drawing ${CMAKE_CURRENT_LIST_DIR}/loading/drawing/MakeQueryDrawing.cpp)
target_link_libraries(make_query_drawing PRIVATE velmora_module_code)
target_include_directories(make_query_drawing PRIVATE ${PROJECT_SOURCE_DIR})
velmora_warnings(make_query_drawing)
set(query_drawing ${module_host_dir}/query-drawing.vpd)
add_custom_command(OUTPUT ${query_drawing} ${query_drawing}.handles
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${module_host_dir}
                   COMMAND make_query_drawing ${query_drawing} ${query_drawing}.handles
                   DEPENDS make_query_drawing VERBATIM)
add_custom_target(module_host_query_drawing DEPENDS ${query_drawing})
add_dependencies(test_module_loading module_host_query_drawing)
