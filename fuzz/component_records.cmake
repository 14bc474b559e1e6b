velmora_fuzzer(fuzz_component_records ${CMAKE_CURRENT_LIST_DIR}/component_records.cpp
               velmora_module_whole)
# The host's sample runs and their writer (with the outputs it writes
# through) are compiled in: the target starts from the sample's records as
# well as from nothing.
file(GLOB sample_runs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/Sample*.cpp)
target_sources(fuzz_component_records PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SampleRecords.cpp
               ${sample_runs} ${PROJECT_SOURCE_DIR}/host/cmd_sample.cpp
               ${PROJECT_SOURCE_DIR}/host/OutputFiles.cpp ${PROJECT_SOURCE_DIR}/host/DrawingOutput.cpp)
