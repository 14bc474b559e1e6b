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
