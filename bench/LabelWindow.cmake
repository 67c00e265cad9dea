# The one-label yardstick (LabelWindow.cpp), in the game's font and meeting the session bus with
# the game's own code for the platform: built in the benchmark's tree on Linux and in the Windows
# and browser builds, beside the game it is held against. The benchmark's other yardsticks that
# start as it does take the same code (zarvoYardstickSources).
set(zarvoRepository ${CMAKE_CURRENT_LIST_DIR}/..)
set(zarvoYardstickSources ${CMAKE_CURRENT_LIST_DIR}/LayoutArguments.h
    ${CMAKE_CURRENT_LIST_DIR}/YardstickToolkit.h
    ${zarvoRepository}/ui/platform/WindowFont.cpp)
if(WIN32 OR EMSCRIPTEN)
    if(WIN32)
        set(platformRoom windows)
    else()
        set(platformRoom web)
    endif()
    list(APPEND zarvoYardstickSources
        ${zarvoRepository}/ui/platform/${platformRoom}/FontChoice.cpp
        ${zarvoRepository}/ui/platform/${platformRoom}/SessionBus.cpp
        ${zarvoRepository}/ui/platform/ShippedTypeface.cpp)
else()
    list(APPEND zarvoYardstickSources ${zarvoRepository}/ui/platform/linux/FontChoice.cpp
        ${zarvoRepository}/ui/platform/linux/SessionBus.cpp
        ${zarvoRepository}/ui/platform/linux/ProbeSocket.cpp)
endif()
qt_add_executable(label_window ${CMAKE_CURRENT_LIST_DIR}/LabelWindow.cpp ${zarvoYardstickSources})
if(WIN32 OR EMSCRIPTEN)
    if(WIN32)
        set_target_properties(label_window PROPERTIES WIN32_EXECUTABLE TRUE)
    endif()
    set_source_files_properties(${ZARVO_SHIPPED_FONT} PROPERTIES
        QT_RESOURCE_ALIAS LiberationSans-Regular.ttf)
    qt_add_resources(label_window label_window_font PREFIX /fonts FILES ${ZARVO_SHIPPED_FONT})
endif()
target_include_directories(label_window PRIVATE ${zarvoRepository})
target_link_libraries(label_window PRIVATE Qt6::Widgets zarvo_warnings)
