# Helpers shared by every folder of the project.

# The demo database of the tests (nrw_test's DEMO), made once a CTest run by
# the host's fixture.
set(NRW_DEMO_DB ${CMAKE_BINARY_DIR}/demo-teste.db)

# nrw_familia(SAIDA FOLDER): the family of the tests made in FOLDER, its top
# folder under the sources (platform, host, frame, components, books,
# statements, totals), their CTest label: ctest -L books.
function(nrw_familia saida pasta)
  file(RELATIVE_PATH relativa ${CMAKE_SOURCE_DIR} ${pasta})
  string(REGEX REPLACE "/.*$" "" familia "${relativa}")
  set(${saida} ${familia} PARENT_SCOPE)
endfunction()

# nrw_pastas([PADRAO glob] [SAIDA var]): the folders under this one that hold
# a CMakeLists.txt, found at every build (a folder added later is built):
# `common` first, when there is one, then the others matching PADRAO
# (default: any) in name order. SAIDA gets those others' names, set before
# `common` is added, so that common's tests can run on every one of them.
function(nrw_pastas)
  cmake_parse_arguments(A "" "PADRAO;SAIDA" "" ${ARGN})
  if(NOT A_PADRAO)
    set(A_PADRAO "*")
  endif()
  file(GLOB arquivos RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${A_PADRAO}/CMakeLists.txt)
  list(SORT arquivos)
  set(pastas)
  foreach(arquivo IN LISTS arquivos)
    get_filename_component(pasta ${arquivo} DIRECTORY)
    if(NOT pasta STREQUAL "common")
      list(APPEND pastas ${pasta})
    endif()
  endforeach()
  if(A_SAIDA)
    set(${A_SAIDA} ${pastas})
    set(${A_SAIDA} ${pastas} PARENT_SCOPE)
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/common/CMakeLists.txt)
    add_subdirectory(common)
  endif()
  foreach(pasta IN LISTS pastas)
    add_subdirectory(${pasta})
  endforeach()
endfunction()

# nrw_platform_library(NAME SOURCES... [LINK libs...])
# One package of the platform as a shared library with default visibility, so
# that the host and every plug-in see one set of types and registries.
function(nrw_platform_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK;PRIVATE" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_LINK)
    target_link_libraries(${name} PUBLIC ${A_LINK})
  endif()
  if(A_PRIVATE)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE})
  endif()
endfunction()

# nrw_sanitizer_defaults(TARGET): the sanitizers' options built into an executable.
function(nrw_sanitizer_defaults target)
  if(NRW_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  endif()
endfunction()

# nrw_test(NAME SOURCES... [LINK libs...] [DEPENDS targets...] [ENVIRONMENT VAR=value...] [COST seconds]
#          [DEMO] [ISOLADOS patterns...])
# A GoogleTest executable beside what it tests, run through CTest. DEPENDS
# names what it runs (plug-ins, the host) so that it is built first;
# ENVIRONMENT is set for each of its tests; COST, the seconds its longest
# entry takes, starts its entries among the first when they run in parallel.
# CTest runs one entry a suite (see NrwTestesGTest.cmake); ISOLADOS names the
# cases (GoogleTest patterns) that run in a process of their own: those that
# need one, or that wait long enough to hold up the rest of their suite. DEMO
# gives its tests the demo database, made once a CTest run (NRW_DEMO_DB): a
# test copies it and fails when it is missing. Each test is labelled with its
# family (nrw_familia).
function(nrw_test name)
  if(NOT NRW_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "DEMO" "COST" "SOURCES;LINK;DEPENDS;ENVIRONMENT;ISOLADOS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  target_link_libraries(${name} PRIVATE ${A_LINK} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    NRW_PLUGIN_DIR="${NRW_PLUGIN_DIR}"
    NRW_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    NRW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  nrw_sanitizer_defaults(${name})

  nrw_familia(familia ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY NRW_FAMILIA ${familia})
  set(ambiente ${A_ENVIRONMENT})
  set(propriedades "LABELS ${familia}")
  if(A_DEMO)
    add_dependencies(${name} nrwhost)
    list(APPEND ambiente "NRW_DEMO_DB=${NRW_DEMO_DB}")
    string(APPEND propriedades " FIXTURES_REQUIRED nrw_demo")
  endif()
  if(ambiente)
    string(APPEND propriedades " ENVIRONMENT [=[${ambiente}]=]")
  endif()
  if(A_COST)
    string(APPEND propriedades " COST ${A_COST}")
  endif()
  set(saida ${CMAKE_CURRENT_BINARY_DIR}/${name}_entradas.cmake)
  set(incluir ${CMAKE_CURRENT_BINARY_DIR}/${name}_incluir.cmake)
  set(script ${CMAKE_SOURCE_DIR}/cmake/NrwTestesGTest.cmake)
  file(GENERATE OUTPUT ${incluir} CONTENT "\
set(PROGRAMA [==[$<TARGET_FILE:${name}>]==])
set(NOME [==[${name}]==])
set(SAIDA [==[${saida}]==])
set(ISOLADOS [==[${A_ISOLADOS}]==])
set(PROPRIEDADES [==[${propriedades}]==])
set(ANTES [==[]==])
if(EXISTS \"\${PROGRAMA}\")
  if(NOT EXISTS \"\${SAIDA}\" OR \"\${PROGRAMA}\" IS_NEWER_THAN \"\${SAIDA}\"
     OR \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${SAIDA}\" OR [==[${script}]==] IS_NEWER_THAN \"\${SAIDA}\")
    include([==[${script}]==])
  endif()
  include(\"\${SAIDA}\")
else()
  add_test([==[${name}_NAO_CONSTRUIDO]==] [==[${name}_NAO_CONSTRUIDO]==])
  set_tests_properties([==[${name}_NAO_CONSTRUIDO]==] PROPERTIES LABELS ${familia})
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${incluir})
endfunction()

# nrw_report_plugin(NAME SOURCES... [LINK libs...] [TEST_LINK libs...] [DIR folder] [DEMO])
# A report plug-in: one shared library named after it, with its report
# definition (NAME.report.json, beside the sources) and its demo runs
# (NAME.demo.json, see scripts/demos.py) copied next to it. Only the
# two exports are visible. DIR puts it elsewhere than the plug-in folder (the
# host's test fixtures). Its test, NAME_test.cpp beside it when there is one,
# runs the built plug-in through the test host (and TEST_LINK); DEMO, when it
# also prints on the demo database through nrwhost.
function(nrw_report_plugin name)
  cmake_parse_arguments(A "DEMO" "DIR" "SOURCES;LINK;TEST_LINK" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${NRW_PLUGIN_DIR})
    set_property(GLOBAL APPEND PROPERTY NRW_PLUGINS ${name})
  endif()
  add_library(${name} MODULE ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${A_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN/../lib")
  target_link_libraries(${name} PRIVATE nrwframe ${A_LINK})
  set(def ${CMAKE_CURRENT_SOURCE_DIR}/${name}.report.json)
  if(NOT EXISTS ${def})
    message(FATAL_ERROR "${name}: missing report definition ${def}")
  endif()
  # The definition follows its source whenever it changes, not only when the
  # library relinks.
  set(out ${A_DIR}/${name}.report.json)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${def} ${out}
    DEPENDS ${def} VERBATIM)
  # Its demo runs (NAME.demo.json, nrwhost exemplos), beside it too; looked
  # for at every build, like the test.
  file(GLOB demo CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.demo.json)
  if(demo)
    add_custom_command(OUTPUT ${A_DIR}/${name}.demo.json
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${demo} ${A_DIR}/${name}.demo.json
      DEPENDS ${demo} VERBATIM)
    list(APPEND out ${A_DIR}/${name}.demo.json)
  endif()
  add_custom_target(${name}_definicao DEPENDS ${out})
  add_dependencies(${name} ${name}_definicao nrw_fragmentos)

  if(NRW_TESTS)
    # Looked for at every build, so that a test added later is built.
    file(GLOB teste CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}_test.cpp)
    if(teste)
      set(demo)
      if(A_DEMO)
        set(demo DEMO)
      endif()
      nrw_test(${name}_test SOURCES ${teste} LINK nrwtesthost ${A_TEST_LINK} DEPENDS ${name} ${demo})
    endif()
  endif()
endfunction()

# nrw_definition_fragment(NAME)
# A fragment that report definitions include ("include": ["NAME"]):
# NAME.fragment.json, beside the sources, copied beside the plug-ins.
function(nrw_definition_fragment name)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${name}.fragment.json)
  set(out ${NRW_PLUGIN_DIR}/${name}.fragment.json)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src} VERBATIM)
  add_custom_target(${name}_fragmento DEPENDS ${out})
  add_dependencies(nrw_fragmentos ${name}_fragmento)
endfunction()
