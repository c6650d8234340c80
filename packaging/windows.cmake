# The Windows packages: a 64-bit NSIS installer and a portable .zip. Both hold
# the program, guwen-layout and guwen-picture beside it, and exactly the DLLs
# they load: Qt's, the platform (the window's and the offscreen one that
# guwen-picture draws on), GIF and style plugins, and the MinGW runtime,
# stripped, and Qt's Simplified Chinese translation. libjpeg is linked in statically. guwen-layout needs only Qt Core
# and the runtime. Included from packaging.cmake in the Windows build.

if(TARGET guwen)
  set(qt_plugins
      Qt6::QWindowsIntegrationPlugin platforms
      Qt6::QOffscreenIntegrationPlugin platforms
      Qt6::QGifPlugin imageformats
      Qt6::QWindowsVistaStylePlugin styles)
  install(FILES $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          DESTINATION ${CMAKE_INSTALL_BINDIR})
  while(qt_plugins)
    list(POP_FRONT qt_plugins plugin folder)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
  endwhile()
  # Qt's own words in Chinese, which the program loads from beside it.
  install(FILES ${GUWEN_QT_TRANSLATION_FILE} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endif()

if(TARGET guwen OR TARGET guwen-layout)
  install(FILES $<TARGET_FILE:Qt6::Core> DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Unstripped, libstdc++ alone is 24 MB of debug information.
  set(runtime_dir ${PROJECT_BINARY_DIR}/mingw-runtime)
  file(MAKE_DIRECTORY ${runtime_dir})
  foreach(dll ${GUWEN_MINGW_RUNTIME_DLLS})
    get_filename_component(name ${dll} NAME)
    execute_process(COMMAND x86_64-w64-mingw32-strip --strip-unneeded -o ${runtime_dir}/${name} ${dll}
                    COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${runtime_dir}/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endforeach()

  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME guwen)
set(CPACK_PACKAGE_VENDOR Tavrin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rearranges Chinese text into decorative layouts")
set(CPACK_PACKAGE_FILE_NAME guwen-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY guwen)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The Start-menu entry, under the program's own name.
set(CPACK_PACKAGE_EXECUTABLES guwen "Tavrin古文转换")
set(CPACK_NSIS_DISPLAY_NAME "Tavrin古文转换")
set(CPACK_NSIS_PACKAGE_NAME "Tavrin古文转换")
set(CPACK_NSIS_INSTALLED_ICON_NAME ${CMAKE_INSTALL_BINDIR}/guwen.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
# makensis builds a 32-bit installer by default, which installs into the
# 32-bit Program Files and does not run where only 64-bit Windows programs
# do. The generated script is UTF-8 (the Chinese names).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The portable archive unpacks into one folder of its own.
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

include(CPack)
