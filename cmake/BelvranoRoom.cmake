# belvrano_room_headers(target)
# The room of the calling CMakeLists.txt (its folder) exposes its own headers,
# included as "room/name.h", and nothing else of the tree: the target and what
# links it find them through a folder of the build that holds the room alone
# (a link named after the room). A file that includes the header of a room its
# target does not link, an arrow the house does not have, fails to compile.
function(belvrano_room_headers target)
  get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/rooms/${room})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${room} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()
