# velmora-host export: solids of a drawing to STEP and STL.
add_executable(make_solid_drawing
               ${PROJECT_SOURCE_DIR}/tests/platform/solid/fixtures/MakeSolidDrawing.cpp)
target_link_libraries(make_solid_drawing PRIVATE velmora_platform)
velmora_warnings(make_solid_drawing)

set(export_dir ${CMAKE_CURRENT_BINARY_DIR}/export)
add_test(NAME host.export.make_drawing
         COMMAND make_solid_drawing ${export_dir}/solids.dwg)
add_test(NAME host.export.make_drawing_dir COMMAND ${CMAKE_COMMAND} -E make_directory ${export_dir})
set_tests_properties(host.export.make_drawing_dir PROPERTIES FIXTURES_SETUP solid_drawing_dir)
set_tests_properties(host.export.make_drawing PROPERTIES FIXTURES_SETUP solid_drawing
                     FIXTURES_REQUIRED solid_drawing_dir)

add_test(NAME host.export.stl
         COMMAND velmora-host export ${export_dir}/solids.dwg --stl ${export_dir}/solids.stl)
add_test(NAME host.export.step
         COMMAND velmora-host export ${export_dir}/solids.dwg --step ${export_dir}/solids.step)
set_tests_properties(host.export.stl host.export.step PROPERTIES
                     FIXTURES_REQUIRED solid_drawing PASS_REGULAR_EXPRESSION "Exported 2 solid")
# The kernel's STEP writer keeps session tables until exit.
set_tests_properties(host.export.step PROPERTIES ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")

add_test(NAME host.export.missing_drawing
         COMMAND velmora-host export ${export_dir}/absent.dwg --stl ${export_dir}/absent.stl)
add_test(NAME host.export.no_output COMMAND velmora-host export ${export_dir}/solids.dwg)
set_tests_properties(host.export.missing_drawing host.export.no_output PROPERTIES WILL_FAIL TRUE)
# An output given twice is refused rather than one path silently dropped.
add_test(NAME host.export.repeated_output
         COMMAND velmora-host export ${export_dir}/solids.dwg --step ${export_dir}/first.step
                 --step ${export_dir}/second.step)
set_tests_properties(host.export.repeated_output PROPERTIES FIXTURES_REQUIRED solid_drawing
                     PASS_REGULAR_EXPRESSION "--step is given twice\n")
add_test(NAME host.export.missing_module
         COMMAND velmora-host --module ${export_dir}/absent.dbx export ${export_dir}/solids.dwg
                 --stl ${export_dir}/unwritten.stl)
set_tests_properties(host.export.missing_module PROPERTIES WILL_FAIL TRUE
                     FIXTURES_REQUIRED solid_drawing)

# The sample drawing's components are solids when the module reads them;
# bodies it has not built are skipped and the files are still written.
add_test(NAME host.export.sample
         COMMAND velmora-host export ${CMAKE_BINARY_DIR}/host-sample.vdwg
                 --step ${export_dir}/sample.step --stl ${export_dir}/sample.stl)
set_tests_properties(host.export.sample PROPERTIES
                     FIXTURES_REQUIRED "host_sample_drawing;solid_drawing_dir"
                     PASS_REGULAR_EXPRESSION "Exported [0-9]+ solid" ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")

# Components with solids beside their bodies: the export writes their
# insulation and topworks too, the STEP file reads back with their volume
# (an annulus of 7 and 4 across, 30 long, and a box of 24) and the STL is
# closed. The two components hold no body of their own, so only those two
# solids are written and counted.
add_executable(make_component_drawing
               ${PROJECT_SOURCE_DIR}/tests/host/fixtures/MakeComponentDrawing.cpp)
target_link_libraries(make_component_drawing PRIVATE velmora_module_code velmora_platform)
velmora_warnings(make_component_drawing)
add_executable(check_exchange_files
               ${PROJECT_SOURCE_DIR}/tests/host/fixtures/CheckExchangeFiles.cpp)
target_include_directories(check_exchange_files SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
target_include_directories(check_exchange_files PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(check_exchange_files PRIVATE ${VELMORA_OCCT_LIBS})
velmora_warnings(check_exchange_files)

add_test(NAME host.export.make_component_drawing
         COMMAND make_component_drawing ${export_dir}/components.vdwg)
set_tests_properties(host.export.make_component_drawing PROPERTIES
                     FIXTURES_SETUP component_drawing FIXTURES_REQUIRED solid_drawing_dir)
add_test(NAME host.export.components
         COMMAND velmora-host export ${export_dir}/components.vdwg
                 --step ${export_dir}/components.step --stl ${export_dir}/components.stl)
set_tests_properties(host.export.components PROPERTIES FIXTURES_REQUIRED component_drawing
                     FIXTURES_SETUP component_exchange_files
                     PASS_REGULAR_EXPRESSION "Exported 2 solid" ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")
# 3.14159265358979 x (3.5^2 - 2^2) x 30 + 24 cubic inches (the components
# keep no measure system, so are imperial), in cubic millimetres.
add_test(NAME host.export.components_read_back
         COMMAND check_exchange_files ${export_dir}/components.step ${export_dir}/components.stl
                 13134955.78)
set_tests_properties(host.export.components_read_back PROPERTIES
                     FIXTURES_REQUIRED component_exchange_files ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")

# export --mode enhanced: bodies saved plain are built again with their
# bores, so the same drawing exports less material than as saved.
add_test(NAME host.export.sample_enhanced
         COMMAND velmora-host export ${CMAKE_BINARY_DIR}/host-sample.vdwg --mode enhanced
                 --step ${export_dir}/sample-enhanced.step)
set_tests_properties(host.export.sample_enhanced PROPERTIES
                     FIXTURES_REQUIRED "host_sample_drawing;solid_drawing_dir"
                     FIXTURES_SETUP sample_enhanced_step
                     PASS_REGULAR_EXPRESSION "Exported [0-9]+ solid" ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")
set_tests_properties(host.export.sample PROPERTIES FIXTURES_SETUP sample_step)
add_test(NAME host.export.enhanced_bodies_are_bored
         COMMAND check_exchange_files --less ${export_dir}/sample.step
                 ${export_dir}/sample-enhanced.step)
set_tests_properties(host.export.enhanced_bodies_are_bored PROPERTIES
                     FIXTURES_REQUIRED "sample_step;sample_enhanced_step" ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")
add_test(NAME host.export.unknown_mode
         COMMAND velmora-host export ${CMAKE_BINARY_DIR}/host-sample.vdwg --mode iso
                 --stl ${export_dir}/never.stl)
set_tests_properties(host.export.unknown_mode PROPERTIES WILL_FAIL TRUE
                     FIXTURES_REQUIRED host_sample_drawing)

# Each STEP product but the assembly of them all is named by the kind and
# handle of the first component whose body it is, the insulation and
# topworks beside it by the same name and what they are.
set(step_names_check ${CMAKE_CURRENT_BINARY_DIR}/step_names_check.cmake)
file(WRITE ${step_names_check} [=[
file(READ ${STEP} step)
string(REGEX MATCHALL "PRODUCT\\('[^']*'" products "${step}")
list(LENGTH products count)
if(count LESS 10)
  message(FATAL_ERROR "only ${count} products")
endif()
set(seen)
list(REMOVE_ITEM products "PRODUCT('Solids'")
foreach(product IN LISTS products)
  string(REGEX REPLACE "^PRODUCT\\('([^']*)'$" "\\1" name "${product}")
  if(NOT name MATCHES "^[A-Z][A-Za-z]+ [0-9A-F]+( insulation| topworks)?$")
    message(FATAL_ERROR "product named '${name}'")
  endif()
  list(FIND seen "${name}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "two products named '${name}'")
  endif()
  list(APPEND seen "${name}")
endforeach()
if(NOT step MATCHES "PRODUCT\\('Pipe [0-9A-F]+'" OR NOT step MATCHES "PRODUCT\\('Elbows [0-9A-F]+'")
  message(FATAL_ERROR "no pipe or elbow among ${seen}")
endif()
]=])
add_test(NAME host.export.step_products_named
         COMMAND ${CMAKE_COMMAND} -DSTEP=${export_dir}/sample.step -P ${step_names_check})
set_tests_properties(host.export.step_products_named PROPERTIES FIXTURES_REQUIRED sample_step)

# A component whose body is not written is named with the reason.
add_test(NAME host.export.names_what_it_leaves_out
         COMMAND velmora-host export ${export_dir}/components.vdwg
                 --stl ${export_dir}/components-left-out.stl)
set_tests_properties(host.export.names_what_it_leaves_out PROPERTIES
                     FIXTURES_REQUIRED component_drawing
                     PASS_REGULAR_EXPRESSION "left out: it has no body.*2 solid\\(s\\) left out")

# The sample reads back as an assembly of its components, names and
# placements kept, its first 4" pipe (9 long) 114.3 mm across.
add_test(NAME host.export.sample_step_read_back
         COMMAND check_exchange_files --placed ${export_dir}/sample.step +10
                 "Pipe 16" 228.6 114.3 114.3)
set_tests_properties(host.export.sample_step_read_back PROPERTIES FIXTURES_REQUIRED sample_step
                     ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")

# Components that share their bodies, one of each kind unplaced: every one is
# written, each distinct body once, at its true size in millimetres: the
# imperial 4" pipe 24 long, the metric one 100 long.
add_executable(make_repeated_component_drawing
               ${PROJECT_SOURCE_DIR}/tests/host/fixtures/MakeRepeatedComponentDrawing.cpp)
target_link_libraries(make_repeated_component_drawing PRIVATE velmora_module_code velmora_platform)
velmora_warnings(make_repeated_component_drawing)
add_test(NAME host.export.make_repeated_drawing
         COMMAND make_repeated_component_drawing ${export_dir}/repeated.vdwg 3 --metric)
set_tests_properties(host.export.make_repeated_drawing PROPERTIES
                     FIXTURES_SETUP repeated_drawing FIXTURES_REQUIRED solid_drawing_dir)
add_test(NAME host.export.repeated
         COMMAND velmora-host export ${export_dir}/repeated.vdwg --step ${export_dir}/repeated.step)
set_tests_properties(host.export.repeated PROPERTIES FIXTURES_REQUIRED repeated_drawing
                     FIXTURES_SETUP repeated_step PASS_REGULAR_EXPRESSION "Exported 13 solid"
                     ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")
add_test(NAME host.export.repeated_read_back
         COMMAND check_exchange_files --placed ${export_dir}/repeated.step 13
                 "Pipe 16" 609.6 114.3 114.3 "Pipe 22" 114.3 114.3 100)
set_tests_properties(host.export.repeated_read_back PROPERTIES FIXTURES_REQUIRED repeated_step
                     ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/solid/occt-step.supp")
# Written once each: a pipe, a gasket, and (sharing theirs too) the valves,
# and the metric pipe.
set(step_shared_check ${CMAKE_CURRENT_BINARY_DIR}/step_shared_check.cmake)
file(WRITE ${step_shared_check} [=[
file(READ ${STEP} step)
string(REGEX MATCHALL "MANIFOLD_SOLID_BREP\\(" bodies "${step}")
list(LENGTH bodies count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "${count} bodies written")
endif()
]=])
add_test(NAME host.export.repeated_bodies_written_once
         COMMAND ${CMAKE_COMMAND} -DSTEP=${export_dir}/repeated.step -P ${step_shared_check})
set_tests_properties(host.export.repeated_bodies_written_once PROPERTIES
                     FIXTURES_REQUIRED repeated_step)

# An export that would write no solid writes nothing, fails and says why;
# the file already at the output is kept: components that hold no body
# (every solid left out) and a drawing of no solid at all.
add_test(NAME host.export.make_bare_component_drawing
         COMMAND make_component_drawing --bare ${export_dir}/bare-components.vdwg)
set_tests_properties(host.export.make_bare_component_drawing PROPERTIES
                     FIXTURES_SETUP bare_component_drawing FIXTURES_REQUIRED solid_drawing_dir)
set(export_nothing_check ${CMAKE_CURRENT_BINARY_DIR}/export_nothing_check.cmake)
file(WRITE ${export_nothing_check} [=[
set(cases "${BARE}|every solid was left out"
          "${ENTITIES}|model space holds no solid")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" case "${entry}")
  list(GET case 0 drawing)
  list(GET case 1 why)
  foreach(option --step --stl)
    set(out ${WORK}/nothing${option})
    file(WRITE ${out} "earlier")
    execute_process(COMMAND ${HOST} export ${drawing} ${option} ${out}
                    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
    file(READ ${out} kept)
    file(GLOB left ${WORK}/.nothing*)
    if(status EQUAL 0 OR NOT err MATCHES "nothing written: ${why}\n" OR printed MATCHES "Exported"
       OR NOT kept STREQUAL "earlier" OR left)
      message(FATAL_ERROR "${drawing} ${option}: ${status} '${kept}' ${left} ${printed} ${err}")
    endif()
  endforeach()
endforeach()
]=])
add_test(NAME host.export.nothing_to_write
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:velmora-host>
                 -DBARE=${export_dir}/bare-components.vdwg
                 -DENTITIES=${PROJECT_SOURCE_DIR}/fuzz/seeds/drawing_reader/entities.dwg
                 -DWORK=${export_dir} -P ${export_nothing_check})
set_tests_properties(host.export.nothing_to_write PROPERTIES
                     FIXTURES_REQUIRED bare_component_drawing)
