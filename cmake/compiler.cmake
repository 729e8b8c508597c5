if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Quor needs clang 16 or later (g++ 12 destroys the temporaries of a co_await "
                      "expression twice). Configure with: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths, all checkouts on a machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Werror)
# Graph arithmetic rounds after every step, on every processor.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(QUOR_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(QUOR_SANITIZERS)
  add_compile_options(-fsanitize=${QUOR_SANITIZERS} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${QUOR_SANITIZERS})
endif()

option(QUOR_FUZZ "Also build the fuzzers of tests/fuzz/ (with QUOR_SANITIZERS; see the fuzz preset)" OFF)
if(QUOR_FUZZ)
  # libFuzzer's guidance, in every library that the fuzzers reach.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
