# The .cpp files that lie directly in the given folders.
function(quor_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quor_library(<name> [FOLDERS ...] [PUBLIC ...] [PRIVATE ...]) makes quor::<name> from the sources
# in FOLDERS, by default the current folder.
function(quor_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  quor_sources(sources ${arg_FOLDERS})
  add_library(quor_${name} STATIC ${sources})
  add_library(quor::${name} ALIAS quor_${name})
  target_include_directories(quor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quor_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# quor_link_modules(<folder>) puts links to the app's modules into <folder>, so that a program there finds
# them beside itself, as the app's programs do. Call it after src/ is added.
function(quor_link_modules folder)
  file(MAKE_DIRECTORY ${folder})
  file(RELATIVE_PATH programs ${folder} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  get_target_property(modules quor_modules MANUALLY_ADDED_DEPENDENCIES)
  foreach(module IN LISTS modules)
    get_target_property(name ${module} OUTPUT_NAME)
    file(CREATE_LINK ${programs}/lib${name}.so ${folder}/lib${name}.so SYMBOLIC)
  endforeach()
endfunction()

# Where the test programs go.
set(QUOR_TEST_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)

# quor_tests(<name> [FOLDERS ...] LINK ...) makes the test program <name>_tests.
function(quor_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;LINK" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  quor_sources(sources ${arg_FOLDERS})
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUOR_TEST_OUTPUT_DIRECTORY})
  target_link_libraries(${name}_tests PRIVATE quor::test_support quor_sanitizer_hooks ${arg_LINK})
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# quor_benchmarks(<name> LINK ...) adds the benchmarks in the current folder to quor-bench.
function(quor_benchmarks name)
  cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
  quor_sources(sources .)
  add_library(${name}_benchmarks OBJECT ${sources})
  target_include_directories(${name}_benchmarks PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name}_benchmarks PUBLIC dep::benchmark ${arg_LINK})
  target_link_libraries(quor-bench PRIVATE ${name}_benchmarks)
endfunction()

# Adds every folder below the current one, at any depth, that has a CMakeLists.txt.
function(quor_add_subfolders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(TRANSFORM lists REPLACE "/?CMakeLists.txt$" "")
  list(FILTER lists EXCLUDE REGEX "^$")
  list(SORT lists)
  foreach(folder IN LISTS lists)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A value of this build folder alone, made at its first configuration and kept in its cache. The app's
# modules carry it and the program that loads them checks it, so that a program never runs a module of
# another build folder: another checkout, another preset, or a copy of one of those. It does not change
# from one build of this folder to the next, so a module that this folder built at another commit passes;
# the folder's bin/ always holds programs and modules of one build, and is copied whole. Only the modules
# and their loader are compiled with it.
if(NOT QUOR_BUILD_STAMP)
  string(RANDOM LENGTH 16 ALPHABET 0123456789abcdef random)
  string(TIMESTAMP now "%s%f")
  string(SHA256 stamp "${PROJECT_BINARY_DIR} ${now} ${random}")
  string(SUBSTRING ${stamp} 0 16 stamp)
  set(QUOR_BUILD_STAMP ${stamp} CACHE INTERNAL "The stamp of this build's modules")
endif()
