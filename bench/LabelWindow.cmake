# The one-label yardstick (LabelWindow.cpp), in the game's font from the game's own code for the
# platform: built in the benchmark's tree on Linux and in the Windows and browser builds, beside
# the game it is held against.
set(zarvoRepository ${CMAKE_CURRENT_LIST_DIR}/..)
qt_add_executable(label_window ${CMAKE_CURRENT_LIST_DIR}/LabelWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LayoutArguments.h
    ${zarvoRepository}/ui/platform/WindowFont.cpp)
if(WIN32 OR EMSCRIPTEN)
    if(WIN32)
        set(platformRoom windows)
        set_target_properties(label_window PROPERTIES WIN32_EXECUTABLE TRUE)
    else()
        set(platformRoom web)
    endif()
    target_sources(label_window PRIVATE
        ${zarvoRepository}/ui/platform/${platformRoom}/FontChoice.cpp
        ${zarvoRepository}/ui/platform/ShippedTypeface.cpp)
    set_source_files_properties(${ZARVO_SHIPPED_FONT} PROPERTIES
        QT_RESOURCE_ALIAS LiberationSans-Regular.ttf)
    qt_add_resources(label_window label_window_font PREFIX /fonts FILES ${ZARVO_SHIPPED_FONT})
else()
    target_sources(label_window PRIVATE ${zarvoRepository}/ui/platform/linux/FontChoice.cpp)
endif()
target_include_directories(label_window PRIVATE ${zarvoRepository})
target_link_libraries(label_window PRIVATE Qt6::Widgets zarvo_warnings)
