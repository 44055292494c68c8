# The program finds its resources at ../share/lanternfall, so the prefix can be moved.
install(TARGETS lanternfall DESTINATION bin)
install(DIRECTORY ${LANTERNFALL_ASSET_DIR}/ DESTINATION share/lanternfall)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lanternfall.desktop DESTINATION share/applications)
install(FILES ${LANTERNFALL_ASSET_DIR}/Art/Kit/WindowIcon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME lanternfall.png)
