option(WARNINGS_AS_ERRORS "Fail the build on any warning" OFF)
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees an overlapping copy in every "literal" + std::string.
  add_compile_options(-Wno-restrict)
endif()
if(WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# The same input must give the same bytes everywhere, so no fused multiply-add; and the
# floating-point status flags must mean something, so no speculative arithmetic.
add_compile_options(-ffp-contract=off -ftrapping-math)

# The time goes into short inner loops along the line and across matrix rows.
add_compile_options($<$<CONFIG:Release>:-funroll-loops>)

if(SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -g -O1 -fno-omit-frame-pointer)
  # The instrumentation makes GCC suspect the standard library's own headers.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
