# Run by CPack on the staged files before each package is made (CPACK_PRE_BUILD_SCRIPTS):
# after CPACK_STRIP_FILES, also drop the .comment and .note sections that only name the
# compiler, as Debian's own packaging tools do.
file(GLOB_RECURSE staged LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/*" "${CPACK_TEMPORARY_DIRECTORY}/*.a"
     "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(file IN LISTS staged)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${file}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip failed on ${file}")
  endif()
endforeach()
