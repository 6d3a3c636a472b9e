# kor_apply_unity(<target>)
#   With KOR_UNITY, compiles the target's sources KOR_UNITY_BATCH_SIZE at a time as one translation unit
#   (0: all of them at once, which shows every clash of file-local names). File-local names must
#   therefore be unique within a library or test executable.
function(kor_apply_unity target)
  if(NOT KOR_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KOR_UNITY_BATCH_SIZE})
  # Every source is an included file of its batch: GCC would warn of each test fixture of an anonymous
  # namespace, as if it were declared in a header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# kor_include_folders(<variable> <include folder>)
#   The folder and every folder under it: exported headers sit in module folders and are included by
#   file name alone. The glob is checked again at build time, so a new module folder is seen.
function(kor_include_folders variable folder)
  set(folders)
  if(IS_DIRECTORY ${folder})
    set(folders ${folder})
    file(GLOB_RECURSE entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${folder}/*)
    foreach(entry ${entries})
      if(IS_DIRECTORY ${entry})
        list(APPEND folders ${entry})
      endif()
    endforeach()
  endif()
  set(${variable} ${folders} PARENT_SCOPE)
endfunction()

# kor_add_library(<name> DIR <folder> [DEPS <libs...>] [NO_FUZZ_COVERAGE] [OPTIMIZED])
#   One shared library per deliverable: every source under <folder>/src, exported headers in the
#   module folders of <folder>/include. NO_FUZZ_COVERAGE: a library no fuzzer links, left without the
#   fuzzer's coverage instrumentation. OPTIMIZED: a library whose code the tests spend most of their time
#   in (evaluation of curves and surfaces, the mathematics under it), optimised in the sanitized build.
function(kor_add_library name)
  cmake_parse_arguments(ARG "NO_FUZZ_COVERAGE;OPTIMIZED" "DIR" "DEPS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/src/*.cpp)
  add_library(${name} SHARED ${sources} ${ARG_SOURCES})
  kor_include_folders(includes ${ARG_DIR}/include)
  target_include_directories(${name} PUBLIC ${includes} PRIVATE ${ARG_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Calls between the functions of one library need not go through its symbol table: they may be
  # bound and inlined at build time.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  endif()
  if(ARG_OPTIMIZED)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Sanitize>:${KOR_SANITIZE_OPTIMIZED_FLAGS}>)
  endif()
  if(KOR_FUZZ_ENABLED AND NOT ARG_NO_FUZZ_COVERAGE)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  kor_apply_unity(${name})
endfunction()

# The GeometricObjectsTOV test support, linked whole: its stream test classes register themselves
# when loaded, and a program may name none of them.
set(KOR_TOV_TEST_SUPPORT "$<LINK_LIBRARY:WHOLE_ARCHIVE,KORTOVTestSupport>")

# kor_add_tests(<name> DIRS <folders...> DEPS <libs...> [COST <seconds>])
#   One GoogleTest executable per framework, made of <folder>/tests/*.cpp of every folder given. DEPS
#   names the test support of the framework's layer (TestSupport/); the Platform one is always there.
#   COST: about how many seconds each of its shards runs sanitized at two shards, so that a first ctest run (CI's,
#   without the times of a former run) starts the longest first and does not end on one of them alone.
function(kor_add_tests name)
  if(NOT KOR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "COST" "DIRS;DEPS" ${ARGN})
  set(sources)
  set(includes)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
    list(APPEND sources ${found})
    list(APPEND includes ${dir}/tests ${dir}/src)
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${includes})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} KORPlatformTestSupport GTest::gtest GTest::gtest_main)
  # The sanitized build optimises and instruments the libraries only: test sources are mostly GoogleTest's
  # expanded macros, which take twice as long to compile at -O1 and run no faster for it, and instrumenting
  # them more than doubles their compile time again while the faults sought are in the libraries they call.
  # Nor do they need line tables (a tenth of their compile time): GoogleTest's messages carry file and line.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Sanitize>:-O0 -g0>)
  if(KOR_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=all)
  endif()
  kor_apply_unity(${name})
  # GoogleTest and the standard headers most tests use, parsed once per executable rather than once per
  # batch: a third of a test batch's compile time. Unity builds only, so that a plain build still shows a
  # missing include.
  if(KOR_UNITY)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <algorithm> <cmath> <functional> <limits> <memory>
                              <numbers> <sstream> <string> <vector>)
    # Without its time stamp the header's build is the same each time, which ccache can reuse.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endif()
  kor_add_test_shards(${name} "${ARG_COST}")
endfunction()

# kor_add_test_shards(<executable> <cost>)
#   The executable runs as KOR_TEST_SHARDS processes, each a share of its tests (GoogleTest's own
#   sharding), so that ctest starts a few processes rather than one per test and spreads them over the
#   cores. A failure shows the shard's whole output: the failed test, what it printed, and the last test
#   started when a process dies.
function(kor_add_test_shards name cost)
  if(cost STREQUAL "")
    set(cost 0)
  endif()
  # LeakSanitizer leaves alone what the off-screen renderer's libraries keep until exit.
  set(lsan "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan-suppressions.txt:print_suppressions=0")
  if(KOR_TEST_SHARDS LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    math(EXPR cost "${cost} * 2")
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200 COST ${cost} ENVIRONMENT "${lsan}")
    return()
  endif()
  math(EXPR cost "${cost} * 2 / ${KOR_TEST_SHARDS}")
  math(EXPR last "${KOR_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.${shard} COMMAND ${name})
    set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 1200 COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${KOR_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};${lsan}")
  endforeach()
endfunction()

# kor_generate_interfaces(<target> FRAMEWORK <name> HEADER_DIR <dir>)
#   Runs the interface generator over the headers under <dir> that declare interfaces, adds the generated
#   source to <target> and exports the directory of the generated adapter headers.
function(kor_generate_interfaces target)
  cmake_parse_arguments(ARG "" "FRAMEWORK;HEADER_DIR" "SEARCH_DIRS" ${ARGN})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ARG_HEADER_DIR}/*.h)
  set(out ${CMAKE_BINARY_DIR}/generated/${ARG_FRAMEWORK})
  set(source ${out}/${ARG_FRAMEWORK}Interfaces.cpp)
  set(byproducts ${source})
  set(interface_headers)
  foreach(header ${headers})
    file(STRINGS ${header} declarations REGEX "KORDeclareInterface\\([A-Za-z0-9_]+\\)")
    if(declarations)
      list(APPEND interface_headers ${header})
    endif()
    foreach(declaration ${declarations})
      string(REGEX MATCH "KORDeclareInterface\\(([A-Za-z0-9_]+)\\)" matched "${declaration}")
      list(APPEND byproducts ${out}/include/TIE_${CMAKE_MATCH_1}.h)
    endforeach()
  endforeach()
  set(stamp ${out}/interfaces.stamp)
  set(search_arguments)
  set(search_dirs)
  foreach(dir ${ARG_HEADER_DIR} ${ARG_SEARCH_DIRS})
    kor_include_folders(folders ${dir})
    list(APPEND search_dirs ${folders})
  endforeach()
  foreach(dir ${search_dirs})
    list(APPEND search_arguments --search-dir ${dir})
  endforeach()
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${byproducts}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/kor_interface_gen.py
            --framework ${ARG_FRAMEWORK} --out ${out} --stamp ${stamp} ${search_arguments}
            ${interface_headers}
    DEPENDS ${interface_headers} ${PROJECT_SOURCE_DIR}/tools/kor_interface_gen.py
    COMMENT "Generating the interfaces of ${ARG_FRAMEWORK}")
  add_custom_target(${target}Interfaces DEPENDS ${stamp})
  add_dependencies(${target} ${target}Interfaces)
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PUBLIC ${out}/include)
endfunction()
