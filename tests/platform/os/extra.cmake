# A stand-in for the host's dimension-extension library, under its real file
# name in the host folder (build/bin), for the tests that load it by name.
add_library(fake_AcDimX24 MODULE ${CMAKE_CURRENT_LIST_DIR}/fake/FakeDimExtension.cpp)
set_target_properties(fake_AcDimX24 PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME "AcDimX24.dll")
velmora_warnings(fake_AcDimX24)
add_dependencies(test_platform_os fake_AcDimX24)
