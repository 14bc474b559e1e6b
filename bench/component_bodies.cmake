# Opening components runs the module's code, linked in; the comparison
# builds the same bodies with the modelling kernel directly.
target_link_libraries(bench_component_bodies PRIVATE velmora_module_code)
target_include_directories(bench_component_bodies SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_component_bodies PRIVATE ${VELMORA_OCCT_LIBS})
