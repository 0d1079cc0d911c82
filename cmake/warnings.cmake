# Warnings for our own targets. Third-party headers come in as SYSTEM.
# BREVANT_WERROR makes them errors: on in developers' and CI builds (scripts/test.sh), off by
# default, so a player's or packager's build never fails on a newer compiler's new warning.
option(BREVANT_WERROR "Treat compiler warnings as errors (developers and CI)" OFF)

function(brevant_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual -Wconversion -Wno-sign-conversion
    -Wdouble-promotion -Wformat=2)
  if(BREVANT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # At -O3, GCC 12 reports false positives inside libstdc++: -Wrestrict, -Wstringop-overflow and
  # -Warray-bounds in std::string's copies (GCC PR 105329, PR 105651, PR 107852) and
  # -Wmaybe-uninitialized on std::optional (PR 80635).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release>:-Wno-restrict> $<$<CONFIG:Release>:-Wno-stringop-overflow>
      $<$<CONFIG:Release>:-Wno-array-bounds> $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
  endif()
endfunction()
