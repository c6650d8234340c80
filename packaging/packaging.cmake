# Desktop integration and the Debian package. The root CMakeLists.txt
# includes this file last, once every target exists.
include(GNUInstallDirs)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows.cmake)
  return()
endif()

if(TARGET guwen)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${GUWEN_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${GUWEN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # Debian's machine-readable copyright file: the program's MIT licence and
  # the notices of the Unicode data behind the traditional table.
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/guwen)
  # The cell font built into the program is a modified font: the licences
  # and notices of its two sources travel with it, as their packages give them.
  install(FILES ${GUWEN_CELL_FONT_PRIMARY_LICENSE}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/guwen/fonts RENAME fonts-noto-cjk.copyright)
  install(FILES ${GUWEN_CELL_FONT_FALLBACK_LICENSE}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/guwen/fonts RENAME fonts-dejavu-core.copyright)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME guwen)
set(CPACK_PACKAGE_VENDOR Tavrin)
set(CPACK_PACKAGE_CONTACT "Tavrin <tavrin@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/tavrin/guwen)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rearranges Chinese text into decorative layouts")
# Debian's long description, one paragraph; string(CONCAT) because a
# semicolon in a set() would split it into a list.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tavrin古文转换 turns a piece of Chinese text into plain-text layouts for\n"
       "signatures and nicknames: vertical columns read right to left, with\n"
       "optional traditional characters; slanted text; and a separator between\n"
       "all characters of every line. guwen-layout gives the same layouts on\n"
       "the command line, for scripts and chat bots.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the binary links come from dpkg-shlibdeps. Qt loads its
# platform plugins at run time, which shlibdeps cannot see: the X11 one comes
# with libqt6gui6, the Wayland one is its own package. Without a CJK font the
# window shows empty boxes instead of its labels.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own words (menus, message box buttons) in Chinese: the program loads
# qtbase_zh_CN.qm from Qt's translations folder. shlibdeps adds its findings
# to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")

include(CPack)
