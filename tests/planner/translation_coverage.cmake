# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Runs lupdate over the planner's sources, and the engine's and compare's marked texts, against
# a copy of the Portuguese translation and fails when any text is left unfinished or the
# translation holds texts the sources lost.
#   cmake -DLUPDATE=... -DSOURCE_DIR=<top of the tree> -DTS=<the .ts file> -DWORK=<folder>
#         -P translation_coverage.cmake
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
configure_file(${TS} ${WORK}/${name} COPYONLY)
execute_process(COMMAND ${LUPDATE} -I ${SOURCE_DIR} -no-obsolete -locations none
                        -tr-function-alias QT_TRANSLATE_NOOP+=ORVALEN_TEXT
                        ${SOURCE_DIR}/planner ${SOURCE_DIR}/compare ${SOURCE_DIR}/engine
                        -ts ${WORK}/${name}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
file(READ ${WORK}/${name} updated)
string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" left "${updated}")
list(LENGTH left count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} texts are not translated (or no longer in the sources); "
                      "run lupdate and translate them")
endif()
file(READ ${TS} kept)
if(NOT kept STREQUAL updated)
  message(FATAL_ERROR "the translation file is not as lupdate writes it for the sources")
endif()
