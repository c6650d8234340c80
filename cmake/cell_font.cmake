# The cell font of the text boxes, derived at build time from two packaged
# fonts by tools/gen_cell_font.py (see there why). The command runs again only
# when the script or a source font changes. Gives:
#   GUWEN_CELL_FONT_OTF     the font, for the program's resources
#   GUWEN_CELL_FONT_WOFF2   the same font for web pages
#   GUWEN_CELL_FONT_PRIMARY_LICENSE, GUWEN_CELL_FONT_FALLBACK_LICENSE
#                           the source fonts' copyright files, shipped with it
#   targets guwen_cell_font (the .otf) and guwen_cell_font_woff2, the
#   dependencies for those who use them

set(GUWEN_CELL_FONT_PRIMARY /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
    CACHE FILEPATH "Font collection holding Noto Sans Mono CJK SC (Debian fonts-noto-cjk)")
set(GUWEN_CELL_FONT_FALLBACK /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    CACHE FILEPATH "DejaVu Sans Mono (Debian fonts-dejavu-core), for what Noto lacks")
set(GUWEN_CELL_FONT_PRIMARY_LICENSE /usr/share/doc/fonts-noto-cjk/copyright CACHE INTERNAL "")
set(GUWEN_CELL_FONT_FALLBACK_LICENSE /usr/share/doc/fonts-dejavu-core/copyright CACHE INTERNAL "")

# The system interpreter first: that is where Debian's python3-fonttools is.
find_program(GUWEN_FONT_PYTHON NAMES python3 HINTS /usr/bin NO_DEFAULT_PATH)
if(NOT GUWEN_FONT_PYTHON)
  find_program(GUWEN_FONT_PYTHON NAMES python3 REQUIRED)
endif()
execute_process(COMMAND ${GUWEN_FONT_PYTHON} -c "import fontTools, brotli"
                RESULT_VARIABLE font_tools_missing OUTPUT_QUIET ERROR_QUIET)
foreach(input IN ITEMS ${GUWEN_CELL_FONT_PRIMARY} ${GUWEN_CELL_FONT_FALLBACK}
                      ${GUWEN_CELL_FONT_PRIMARY_LICENSE} ${GUWEN_CELL_FONT_FALLBACK_LICENSE})
  if(NOT EXISTS ${input})
    set(font_tools_missing "${input}")
  endif()
endforeach()
if(font_tools_missing)
  message(FATAL_ERROR "The cell font cannot be made (${font_tools_missing}): run scripts/install-deps.sh "
                      "(fonts-noto-cjk, fonts-dejavu-core, python3-fonttools, python3-brotli)")
endif()

# In the cache, so that tests and other folders find the files too.
set(GUWEN_CELL_FONT_OTF ${PROJECT_BINARY_DIR}/fonts/GuwenCell-Regular.otf CACHE INTERNAL "")
set(GUWEN_CELL_FONT_WOFF2 ${PROJECT_BINARY_DIR}/fonts/GuwenCell-Regular.woff2 CACHE INTERNAL "")
set(gen_cell_font ${PROJECT_SOURCE_DIR}/tools/gen_cell_font.py)
add_custom_command(
  OUTPUT ${GUWEN_CELL_FONT_OTF}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/fonts
  COMMAND ${GUWEN_FONT_PYTHON} ${gen_cell_font}
          --primary ${GUWEN_CELL_FONT_PRIMARY} "Noto Sans Mono CJK SC" fonts-noto-cjk
          --fallback ${GUWEN_CELL_FONT_FALLBACK} "DejaVu Sans Mono" fonts-dejavu-core
          --otf ${GUWEN_CELL_FONT_OTF}
  DEPENDS ${gen_cell_font} ${GUWEN_CELL_FONT_PRIMARY} ${GUWEN_CELL_FONT_FALLBACK}
  COMMENT "Deriving the cell font (about half a minute)"
  VERBATIM)
# Brotli at its best takes as long again; the program does not wait for it.
add_custom_command(
  OUTPUT ${GUWEN_CELL_FONT_WOFF2}
  COMMAND ${GUWEN_FONT_PYTHON} -m fontTools.ttLib.woff2 compress -q
          -o ${GUWEN_CELL_FONT_WOFF2} ${GUWEN_CELL_FONT_OTF}
  DEPENDS ${GUWEN_CELL_FONT_OTF}
  COMMENT "Compressing the cell font for web pages"
  VERBATIM)
# Targets that use the font depend on guwen_cell_font, so that the font is
# made once, before any of them looks at it.
add_custom_target(guwen_cell_font DEPENDS ${GUWEN_CELL_FONT_OTF})
add_custom_target(guwen_cell_font_woff2 ALL DEPENDS ${GUWEN_CELL_FONT_WOFF2})
add_dependencies(guwen_cell_font_woff2 guwen_cell_font)
