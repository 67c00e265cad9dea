# Run by cpack after it has made a package. CPack's zip holds its files in the order the folder
# lists them, with the builder's user and group ids and a local time; it is written again from
# the staged files in name order, with fixed modes and the SOURCE_DATE_EPOCH time. The .deb's
# ar members carry the modes the umask gave their temporary files; they get dpkg's 0644.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND ${CPACK_ZARVO_PYTHON} ${CPACK_ZARVO_ARCHIVE_WRITER}
            zip ${package} ${CPACK_TEMPORARY_DIRECTORY} $ENV{SOURCE_DATE_EPOCH}
            COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "\\.deb$")
        execute_process(COMMAND ${CPACK_ZARVO_PYTHON} ${CPACK_ZARVO_ARCHIVE_WRITER} deb ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
