# The baseline checksums with zlib's CRC-32.
target_link_libraries(bench_drawing_files PRIVATE ZLIB::ZLIB)
