# Compiler and linker settings. Our own targets link `strict` to get them.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(strict INTERFACE)
target_compile_options(strict INTERFACE
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers  # designated initialisers leave out what has a default
  -Wno-restrict                    # g++ 12 sees overlaps in plain string concatenation
  -ffp-contract=off)               # prices and damage depend on strict 32-bit floats

if(QUILLON_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(strict INTERFACE ${sanitizers} -Wno-maybe-uninitialized)
  target_compile_definitions(strict INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(strict INTERFACE ${sanitizers})
endif()
