# The seam test: MakeTreeWithFamily.cmake copies the module's folders with
# the sleeve family added; the test program compiles the copy's factory and
# the sleeve against the copy and links the rest of the module as built, and
# the layer check runs on the copy.
set(family_fixture ${CMAKE_CURRENT_LIST_DIR})
set(family_tree ${CMAKE_CURRENT_BINARY_DIR}/tree_with_family)
file(GLOB_RECURSE family_files CONFIGURE_DEPENDS RELATIVE ${family_fixture}
     ${family_fixture}/components/*)
file(GLOB_RECURSE family_inputs CONFIGURE_DEPENDS ${family_fixture}/components/*)
# The copy holds the module's headers and tables too, so a change to one of
# them must remake it, or the test compiles against a stale copy.
set(family_module_texts "")
foreach(dir toolkit data components supports entity)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h
       ${PROJECT_SOURCE_DIR}/${dir}/*.def)
  list(APPEND family_module_texts ${texts})
endforeach()
set(family_copies "")
set(family_sources "")
foreach(file ${family_files})
  list(APPEND family_copies ${family_tree}/${file})
  if(file MATCHES "\\.cpp$")
    list(APPEND family_sources ${family_tree}/${file})
  endif()
endforeach()
set(family_factory ${family_tree}/entity/Velmora_Plant_ComponentFactory.cpp)
set(family_stamp ${CMAKE_CURRENT_BINARY_DIR}/tree_with_family.stamp)
add_custom_command(
  OUTPUT ${family_stamp}
  BYPRODUCTS ${family_factory} ${family_copies} ${family_tree}/data/ComponentGroups.def
             ${family_tree}/generated/entity/ComponentClassHeaders.h
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFIXTURE=${family_fixture}
          -DOUT=${family_tree} -DSTAMP=${family_stamp} -P
          ${family_fixture}/MakeTreeWithFamily.cmake
  DEPENDS ${module_sources} ${family_module_texts} ${family_fixture}/MakeTreeWithFamily.cmake
          ${family_fixture}/ComponentGroupsRow.def ${PROJECT_SOURCE_DIR}/cmake/ModuleLayers.cmake
          ${PROJECT_SOURCE_DIR}/cmake/ComponentClassHeaders.cmake
          ${family_inputs}
  COMMENT "Copying the module's tree with a family added"
  VERBATIM)
add_custom_target(velmora_tree_with_family DEPENDS ${family_stamp})

# The copy's headers come before the module's own, so that its factory,
# its kinds and the sleeve see the table with the added row.
add_executable(test_family_seam ${family_fixture}/FamilySeamTest.cpp ${family_factory}
                                ${family_sources})
# The copy's headers are no outputs the build knows of: its objects follow
# the copy's stamp, or they keep the layout of the headers copied before.
set_source_files_properties(${family_fixture}/FamilySeamTest.cpp ${family_factory}
                            ${family_sources} PROPERTIES OBJECT_DEPENDS ${family_stamp})
add_dependencies(test_family_seam velmora_tree_with_family)
target_include_directories(test_family_seam BEFORE PRIVATE ${family_tree}/generated ${family_tree})
target_link_libraries(test_family_seam PRIVATE velmora_test_support velmora_module_code
                      GTest::gtest GTest::gtest_main)
velmora_warnings(test_family_seam)
gtest_discover_tests(test_family_seam DISCOVERY_TIMEOUT 60
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_test(NAME module.layers.hold_with_family
         COMMAND ${CMAKE_COMMAND} -DROOT=${family_tree} -P
                 ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
