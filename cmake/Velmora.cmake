# Shared build rules. Each area of the platform and each subsystem of the
# module is a static library of its own, so that one area's tests build
# without the others; the shared platform library and the module take them
# whole.

set(VELMORA_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter)

function(velmora_warnings target)
  target_compile_options(${target} PRIVATE ${VELMORA_WARNINGS})
endfunction()

# velmora_library(NAME DIR <dir> [DEPS targets...] [SYSTEM_INCLUDES dirs...])
# Builds every .cpp in DIR (not its subfolders) into a static library NAME.
function(velmora_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS;SYSTEM_INCLUDES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(A_SYSTEM_INCLUDES)
    target_include_directories(${name} SYSTEM PUBLIC ${A_SYSTEM_INCLUDES})
  endif()
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
  velmora_warnings(${name})
endfunction()

# velmora_test(NAME DIR <dir> DEPS targets...)
# One GoogleTest program from every .cpp in DIR (not its subfolders).
function(velmora_test name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  velmora_warnings(${name})
  # A test folder may add helper targets (libraries a test loads, data it
  # makes) in an extra.cmake of its own.
  if(EXISTS ${A_DIR}/extra.cmake)
    include(${A_DIR}/extra.cmake)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                       PROPERTIES ENVIRONMENT "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# Shared libraries resolve every symbol at link time, except in the fuzzing
# build: clang leaves the sanitizer runtime to the executable.
function(velmora_no_undefined target)
  if(NOT VELMORA_FUZZ)
    target_link_options(${target} PRIVATE "-Wl,--no-undefined")
  endif()
endfunction()
