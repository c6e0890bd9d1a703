# dicelane_sources(<variable> <folder>): every C++ source below the folder.
function(dicelane_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# dicelane_room(<name> [PUBLIC <library>...] [PRIVATE <library>...] [EXCLUDE <regex>]):
# the library dl_<name>, made of the sources below src/<name>.
function(dicelane_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "EXCLUDE" "PUBLIC;PRIVATE")
  dicelane_sources(sources ${name})
  if(room_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${room_EXCLUDE})
  endif()
  if(NOT sources)
    add_library(dl_${name} INTERFACE)
    target_link_libraries(dl_${name} INTERFACE ${room_PUBLIC})
    return()
  endif()
  add_library(dl_${name} STATIC ${sources})
  target_include_directories(dl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(dl_${name} PUBLIC ${room_PUBLIC} PRIVATE ${room_PRIVATE})
endfunction()
