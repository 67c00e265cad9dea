# Run by cpack once the files are staged: each staged file and folder gets the time of
# SOURCE_DATE_EPOCH, which the NSIS installer stores and gives the files it installs.
file(GLOB_RECURSE zarvoStaged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(zarvoStaged)
    execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${zarvoStaged}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
