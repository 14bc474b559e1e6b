# A small drawing for the host program's draw cases.
add_executable(gi_draw_sample ${CMAKE_CURRENT_LIST_DIR}/sample/DrawSample.cpp)
target_link_libraries(gi_draw_sample PRIVATE velmora_platform)
velmora_warnings(gi_draw_sample)
