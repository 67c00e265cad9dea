# What ships is the same bit for bit from any clone of one commit, wherever and whenever it is
# built: every time inside comes from SOURCE_DATE_EPOCH, by default the time of the last commit,
# and no path of the building machine gets in.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZARVO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE ZARVO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE zarvoGitResult ERROR_QUIET)
    if(zarvoGitResult EQUAL 0)
        # A new commit or checkout moves the time, so it configures the tree again.
        execute_process(COMMAND git rev-parse --path-format=absolute --git-path logs/HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE zarvoGitLog OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${zarvoGitLog}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zarvoGitLog})
        endif()
    else()
        # An unpacked source archive keeps the times its files were packed with.
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt ZARVO_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()
if(NOT ZARVO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${ZARVO_SOURCE_DATE_EPOCH}', not seconds since 1970")
endif()

# Qt's resource compiler writes each file's time into the program unless SOURCE_DATE_EPOCH
# names one; the build runs every custom command with it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZARVO_SOURCE_DATE_EPOCH}")

# Paths in debug information and __FILE__ are written from the top of the clone, as Debian's
# builds do; the debug builds keep full paths for the debugger.
add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/>"
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>")

# The folders an install makes are open to all whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# MinGW's linker stamps the build time into the PE header and the export table.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# Called before include(CPack): the packages take their times from the same SOURCE_DATE_EPOCH,
# their folders are open to all whatever the umask, and the archives are written in a fixed
# order with fixed modes.
function(zarvo_reproducible_packages)
    find_program(ZARVO_PYTHON python3 REQUIRED)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/ReproducibleCPackConfig.cmake.in
        ${CMAKE_CURRENT_BINARY_DIR}/ReproducibleCPackConfig.cmake @ONLY)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/ReproducibleCPackConfig.cmake
        PARENT_SCOPE)
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReproducibleStaging.cmake PARENT_SCOPE)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReproducibleArchives.cmake
        PARENT_SCOPE)
    set(CPACK_ZARVO_PYTHON ${ZARVO_PYTHON} PARENT_SCOPE)
    set(CPACK_ZARVO_ARCHIVE_WRITER ${PROJECT_SOURCE_DIR}/cmake/reproducible-archive.py
        PARENT_SCOPE)
endfunction()
