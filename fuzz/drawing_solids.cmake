velmora_fuzzer(fuzz_drawing_solids ${CMAKE_CURRENT_LIST_DIR}/drawing_solids.cpp platform_db)
