# Fails when a text the window translates has no finished translation: lupdate reads the
# sources into a copy of each .ts (a new tr() text or mark comes in unfinished), lrelease
# compiles the copy, and every unfinished text is named.
#   cmake -DLUPDATE=... -DLRELEASE=... -DWORK=DIR -DTS="a.ts;b.ts" -DSOURCES="dir;dir" -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK})
set(failed FALSE)
foreach(ts ${TS})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -extensions cpp,h -locations none ${SOURCES} -ts ${copy}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${errors}")
  endif()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm RESULT_VARIABLE result
                  OUTPUT_VARIABLE said ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${name}:\n${said}${errors}")
  endif()
  message(STATUS "${name}: ${said}")
  file(READ ${copy} content)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\""
         unfinished "${content}")
  foreach(entry ${unfinished})
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
    message("${name}: no finished translation of \"${text}\"")
    set(failed TRUE)
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Translate the texts above: cmake --build BUILD --target update-translations, "
                      "then fill them in (Qt Linguist or any editor) and mark them finished.")
endif()
