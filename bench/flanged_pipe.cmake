# The flanged pipe benchmark builds through the module's toolkit and with the
# modelling kernel directly.
target_link_libraries(bench_flanged_pipe PRIVATE velmora_module_code ${VELMORA_OCCT_LIBS})
target_include_directories(bench_flanged_pipe SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
