# Run by "cmake --install" and CPack. The desktop entry's action and Debian's documentation
# index name the installed answer sheet by its full path, and only now is the prefix known
# (--prefix, or /usr in the package).
set(sheet "${CMAKE_INSTALL_PREFIX}/${DRILL_SHEET}")
file(READ "${DRILL_PACKAGING}/${DRILL_APP_ID}.desktop.in" entry)
if(DRILL_SHEET)
  string(REPLACE "@SHEET@" "${sheet}" entry "${entry}")
else()
  # A bank without its basis has no sheet, so no action to open it.
  string(REGEX REPLACE "Actions=[^\n]*\n" "" entry "${entry}")
  string(REGEX REPLACE "\n\\[Desktop Action answers\\].*" "" entry "${entry}")
endif()
file(WRITE "${DRILL_STAGE}/${DRILL_APP_ID}.desktop" "${entry}")
file(INSTALL "${DRILL_STAGE}/${DRILL_APP_ID}.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${DRILL_DATADIR}/applications")

if(DRILL_SHEET)
  file(READ "${DRILL_PACKAGING}/doc-base.in" entry)
  string(REPLACE "@SHEET@" "${sheet}" entry "${entry}")
  file(WRITE "${DRILL_STAGE}/${DRILL_COMMAND}-answers" "${entry}")
  file(INSTALL "${DRILL_STAGE}/${DRILL_COMMAND}-answers"
       DESTINATION "${CMAKE_INSTALL_PREFIX}/${DRILL_DATADIR}/doc-base")
endif()
