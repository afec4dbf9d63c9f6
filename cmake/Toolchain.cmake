if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} frees a temporary of a co_await expression twice. "
                      "Use clang 19: cmake --preset default")
endif()

option(ZAVROSK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Float arithmetic is never fused, so that a seed gives the same match everywhere.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -gline-tables-only)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Lets ccache reuse what was compiled against a precompiled header.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # The stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
  add_compile_options(-Wno-deprecated-declarations)
endif()

if(ZAVROSK_SANITIZE)
  set(ZAVROSK_OPTIMISE -O1)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  set(ZAVROSK_OPTIMISE -O2)
endif()
string(APPEND CMAKE_CXX_FLAGS " ${ZAVROSK_OPTIMISE}")
