# Run by CPack on the staged files before each package is made (CPACK_PRE_BUILD_SCRIPTS):
# after CPACK_STRIP_FILES, also drop the .comment and .note sections that only name the
# compiler, as Debian's own packaging tools do. A static library keeps its symbols and
# index (only debugging information goes), or nothing could link it.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/*")
file(GLOB_RECURSE archives LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*.a")
file(GLOB_RECURSE libraries LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*.so.*")
foreach(file IN LISTS programs archives libraries)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  set(options --remove-section=.comment --remove-section=.note)
  if(file MATCHES "\\.a$")
    list(APPEND options --strip-debug --enable-deterministic-archives)
  endif()
  execute_process(COMMAND strip ${options} ${file} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip failed on ${file}")
  endif()
endforeach()
