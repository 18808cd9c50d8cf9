# add_level_maps(<target> LEGEND <file> MAPS <files or globs...> COLUMNS <n> ROWS <n> OUTPUT <name.inc>
#                [LEVEL_FILE <path.dat> LEVEL_FILE_BYTES <n>])
#
# Reads a game's built-in level maps (the files MAPS names, sorted) with its
# legend through mapc, and writes their cell codes, one map after another,
# and the legend as C++ arrays into <name.inc>, which <target>'s sources
# #include (kMapCells and kLegendEntries). A malformed map or legend stops
# the build with its file, line and character. The include is made again
# when a map or the legend changes; adding or removing a map is noticed at
# the next build as well.
function(add_level_maps target)
  cmake_parse_arguments(M "" "LEGEND;COLUMNS;ROWS;OUTPUT;LEVEL_FILE;LEVEL_FILE_BYTES" "MAPS" ${ARGN})
  foreach(arg LEGEND MAPS COLUMNS ROWS OUTPUT)
    if(NOT DEFINED M_${arg})
      message(FATAL_ERROR "add_level_maps(${target}): ${arg} is missing")
    endif()
  endforeach()
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_level_maps(${target}): unknown arguments ${M_UNPARSED_ARGUMENTS}")
  endif()

  file(GLOB maps CONFIGURE_DEPENDS ${M_MAPS})
  list(SORT maps)
  if(NOT maps)
    message(FATAL_ERROR "add_level_maps(${target}): no map matches ${M_MAPS}")
  endif()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/level_maps)
  set(out ${dir}/${M_OUTPUT})
  set(outputs ${out})
  set(level_file_args)
  if(M_LEVEL_FILE)
    if(NOT M_LEVEL_FILE_BYTES)
      message(FATAL_ERROR "add_level_maps(${target}): LEVEL_FILE needs LEVEL_FILE_BYTES")
    endif()
    get_filename_component(level_file_dir ${M_LEVEL_FILE} DIRECTORY)
    list(APPEND outputs ${M_LEVEL_FILE})
    set(level_file_args --level-file ${M_LEVEL_FILE} --level-file-bytes ${M_LEVEL_FILE_BYTES})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir} ${level_file_dir}
    COMMAND mapc --columns ${M_COLUMNS} --rows ${M_ROWS} --legend ${M_LEGEND} --out ${out} ${level_file_args} ${maps}
    DEPENDS mapc ${M_LEGEND} ${maps}
    COMMENT "Reading the level maps beside ${M_LEGEND}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
