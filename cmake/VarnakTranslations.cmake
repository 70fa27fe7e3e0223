# The window's translations: translations/varnak-analyzer_LANG.ts (Qt Linguist's format,
# kept in the repository), compiled by lrelease at build time and built into the target as
# resources under :/i18n/. The tools are the build machine's (Debian's qt6-l10n-tools),
# also for the Windows build: the Qt made for Windows has none, and its .qm files are the
# same bytes.
set(VARNAK_TRANSLATION_LANGUAGES ru)
set(VARNAK_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
# What lupdate reads: every text the window marks or translates (src/ui marks with
# QT_TRANSLATE_NOOP, and the parser names the sections a damage warning shows).
set(VARNAK_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/src/ui ${PROJECT_SOURCE_DIR}/src/parser)

set(hints /usr/lib/qt6/bin)
if(QT_HOST_PATH)
  list(PREPEND hints ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin)
endif()
find_program(VARNAK_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${hints} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(VARNAK_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${hints} NO_CMAKE_FIND_ROOT_PATH)

# varnak_add_translations(TARGET): the compiled translations as TARGET's resources.
function(varnak_add_translations target)
  set(qms)
  foreach(language ${VARNAK_TRANSLATION_LANGUAGES})
    set(ts ${VARNAK_TRANSLATIONS_DIR}/varnak-analyzer_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/varnak-analyzer_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
      COMMAND ${VARNAK_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} COMMENT "Compiling the ${language} translation")
    list(APPEND qms ${qm})
  endforeach()
  qt_add_resources(${target} varnak_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qms})
endfunction()

# update-translations: brings the .ts files in the sources up to date with the texts of
# the code (new ones come in unfinished, for a translator to fill in).
set(VARNAK_TRANSLATION_FILES)
foreach(language ${VARNAK_TRANSLATION_LANGUAGES})
  list(APPEND VARNAK_TRANSLATION_FILES ${VARNAK_TRANSLATIONS_DIR}/varnak-analyzer_${language}.ts)
endforeach()
if(VARNAK_LUPDATE)
  add_custom_target(update-translations
    COMMAND ${VARNAK_LUPDATE} -extensions cpp,h -locations none ${VARNAK_TRANSLATED_SOURCES}
            -ts ${VARNAK_TRANSLATION_FILES}
    COMMENT "Updating translations/ from the sources" VERBATIM)
endif()
