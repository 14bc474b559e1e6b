# The STEP plant is made of the module's classes, linked in; the comparison
# writes with the modelling kernel directly.
target_link_libraries(bench_exports PRIVATE velmora_module_code)
target_include_directories(bench_exports SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_exports PRIVATE ${VELMORA_OCCT_LIBS})
