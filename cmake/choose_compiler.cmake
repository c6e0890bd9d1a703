# Debian 12's default compiler is too old for us, so prefer clang 16 unless one was asked for.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(CLANG_16_CXX clang++-16)
  find_program(CLANG_16_C clang-16)
  if(CLANG_16_CXX AND CLANG_16_C)
    set(CMAKE_CXX_COMPILER ${CLANG_16_CXX})
    set(CMAKE_C_COMPILER ${CLANG_16_C})
  endif()
endif()
