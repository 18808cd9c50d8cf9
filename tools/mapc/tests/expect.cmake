# cmake -DMAPC=<tool> -DDIR=<this folder> -DOUT=<file.inc> -P expect.cmake
# A good map is written out; a bad one stops the build (a failing exit
# status, no output) and names its file, line and character.
execute_process(COMMAND ${MAPC} --columns 4 --rows 2 --legend ${DIR}/legend.txt --out ${OUT} ${DIR}/good_map.txt
                RESULT_VARIABLE status ERROR_VARIABLE errors)
file(READ ${OUT} written)
if(NOT status EQUAL 0 OR NOT written MATCHES "// good_map.txt\n    1, 1, 1, 1,\n    1, 0, 0, 1,\n")
  message(FATAL_ERROR "the good map: status ${status}, ${errors}\n${written}")
endif()

file(REMOVE ${OUT})
execute_process(COMMAND ${MAPC} --columns 4 --rows 2 --legend ${DIR}/legend.txt --out ${OUT} ${DIR}/good_map.txt
                        ${DIR}/bad_map.txt
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR EXISTS ${OUT})
  message(FATAL_ERROR "the bad map did not stop mapc (status ${status})")
endif()
if(NOT errors MATCHES "bad_map.txt:3:3: 'x' is not in the legend")
  message(FATAL_ERROR "the bad map's message does not name it: ${errors}")
endif()

# With a level file: the map's codes, then zeros up to the file's size; a
# file too small for the maps stops the build.
set(LEVELS ${OUT}.dat)
execute_process(COMMAND ${MAPC} --columns 4 --rows 2 --legend ${DIR}/legend.txt --out ${OUT} --level-file ${LEVELS}
                        --level-file-bytes 12 ${DIR}/good_map.txt
                RESULT_VARIABLE status ERROR_VARIABLE errors)
file(READ ${LEVELS} bytes HEX)
if(NOT status EQUAL 0 OR NOT bytes STREQUAL "010101010100000100000000")
  message(FATAL_ERROR "the level file: status ${status}, ${errors}, bytes ${bytes}")
endif()
execute_process(COMMAND ${MAPC} --columns 4 --rows 2 --legend ${DIR}/legend.txt --out ${OUT} --level-file ${LEVELS}
                        --level-file-bytes 12 ${DIR}/good_map.txt ${DIR}/good_map.txt
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "2 maps do not fit a level file of 12 bytes")
  message(FATAL_ERROR "two maps in a 12-byte level file: status ${status}, ${errors}")
endif()
