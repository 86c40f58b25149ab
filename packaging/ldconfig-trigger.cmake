# Run by CPack after the packages are made (CPACK_POST_BUILD_SCRIPTS): the library package gets
# dpkg's ldconfig trigger in place of the maintainer scripts that call ldconfig, which CPack writes
# itself and which Debian's policy replaced by the trigger. CPack does not take a triggers file.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${deb} NAME)
  if(NOT name MATCHES "^libbelvrano1_")
    continue()
  endif()
  set(tree ${CPACK_TEMPORARY_DIRECTORY}/ldconfig-trigger)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
  file(WRITE ${tree}/DEBIAN/triggers "activate-noawait ldconfig\n")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
