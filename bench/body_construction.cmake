# The bodies are built through the module's classes, linked in; the
# comparison builds the same shapes with the modelling kernel directly.
target_link_libraries(bench_body_construction PRIVATE velmora_module_code)
target_include_directories(bench_body_construction SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_body_construction PRIVATE ${VELMORA_OCCT_LIBS})
target_include_directories(bench_body_construction PRIVATE ${PROJECT_SOURCE_DIR}/tests)
