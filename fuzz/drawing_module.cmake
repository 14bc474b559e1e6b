# The module's classes register in the shared platform library's registry,
# so this target uses that library rather than the areas' static ones.
velmora_fuzzer(fuzz_drawing_module ${CMAKE_CURRENT_LIST_DIR}/drawing_module.cpp velmora_platform)
add_dependencies(fuzz_drawing_module VelmoraPlant)
