# Opening a plant runs the module's code, linked in; the floor places a
# shape with the modelling kernel directly.
target_link_libraries(bench_plant_commands PRIVATE velmora_module_code)
target_include_directories(bench_plant_commands SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_plant_commands PRIVATE ${VELMORA_OCCT_LIBS})
