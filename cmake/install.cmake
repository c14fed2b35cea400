# The program finds its content beside itself, so an installation can be moved to any folder.
install(TARGETS nubba DESTINATION bin)
install(DIRECTORY content DESTINATION share/nubba REGEX "(\\.svg|\\.md|/sounds|/parts)$" EXCLUDE)
install(DIRECTORY ${NUBBA_SHARE_DIR}/baked DESTINATION share/nubba PATTERN *.d EXCLUDE)
install(FILES packaging/nubba.desktop DESTINATION share/applications)
install(FILES packaging/nubba.png DESTINATION share/icons/hicolor/256x256/apps)

# The software centre's page.
nubba_metainfo(${PROJECT_BINARY_DIR}/org.nubba.game.metainfo.xml "${NUBBA_SCREENSHOTS_URL}")
install(FILES ${PROJECT_BINARY_DIR}/org.nubba.game.metainfo.xml DESTINATION share/metainfo)
