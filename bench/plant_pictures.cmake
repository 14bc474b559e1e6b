# The plant is made of the module's classes, linked in; the comparison
# meshes with the modelling kernel directly.
target_link_libraries(bench_plant_pictures PRIVATE velmora_module_code)
target_include_directories(bench_plant_pictures SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_plant_pictures PRIVATE ${VELMORA_OCCT_LIBS})
