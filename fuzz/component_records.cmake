velmora_fuzzer(fuzz_component_records ${CMAKE_CURRENT_LIST_DIR}/component_records.cpp
               velmora_module_whole)
