# Debian's default compiler may be too old for us, so prefer the newest clang from 16 on, unless one
# was asked for. tools/setup installs the same one.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  foreach(version RANGE 40 16 -1)
    find_program(CLANG_${version}_CXX clang++-${version} NO_CACHE)
    find_program(CLANG_${version}_C clang-${version} NO_CACHE)
    if(CLANG_${version}_CXX AND CLANG_${version}_C)
      set(CMAKE_CXX_COMPILER ${CLANG_${version}_CXX})
      set(CMAKE_C_COMPILER ${CLANG_${version}_C})
      break()
    endif()
  endforeach()
endif()
