velmora_fuzzer(fuzz_drawing_reader ${CMAKE_CURRENT_LIST_DIR}/drawing_reader.cpp platform_db)
