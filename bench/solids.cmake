# The solids benchmark also builds the same bodies with the modelling kernel
# directly.
target_include_directories(bench_solids SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_solids PRIVATE ${VELMORA_OCCT_LIBS})
