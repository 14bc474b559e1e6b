# The bodies are built through the module's classes, linked in; the
# comparison builds the same shapes with the modelling kernel directly.
target_link_libraries(bench_valve_and_branch_bodies PRIVATE velmora_module_code)
target_include_directories(bench_valve_and_branch_bodies SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(bench_valve_and_branch_bodies PRIVATE ${VELMORA_OCCT_LIBS})
target_include_directories(bench_valve_and_branch_bodies PRIVATE ${PROJECT_SOURCE_DIR}/tests)
