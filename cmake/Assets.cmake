# add_sprite_sheet(<target> NAMESPACE <ns> HEIGHT <h> FONT_Y <y> ART_DIR <dir>)
#
# Composes every *.txt file in ART_DIR (sorted) and the shared font into the
# game's sprite sheet with sheetc, and adds the generated C++, which defines
# <ns>::SpriteSheet(), to <target>. The sheet is remade when any art file
# changes; adding or removing one is noticed at the next build as well.
#
# Each call also gives a target <ns>_sheet_png (once per namespace) that
# writes the sheet at 4x with a cell grid to <build>/sheets/<ns>.png.
set(GAMES_FONT_FILE ${CMAKE_CURRENT_LIST_DIR}/../shell/art/font.txt)
get_filename_component(GAMES_FONT_FILE ${GAMES_FONT_FILE} ABSOLUTE)

function(add_sprite_sheet target)
  cmake_parse_arguments(S "" "NAMESPACE;HEIGHT;FONT_Y;ART_DIR" "" ${ARGN})
  foreach(arg NAMESPACE HEIGHT FONT_Y ART_DIR)
    if(NOT DEFINED S_${arg})
      message(FATAL_ERROR "add_sprite_sheet(${target}): ${arg} is missing")
    endif()
  endforeach()
  if(S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_sprite_sheet(${target}): unknown arguments ${S_UNPARSED_ARGUMENTS}")
  endif()

  file(GLOB art CONFIGURE_DEPENDS ${S_ART_DIR}/*.txt)
  list(SORT art)
  set(layout --height ${S_HEIGHT} --font-y ${S_FONT_Y} --font ${GAMES_FONT_FILE})

  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${S_NAMESPACE}_sprite_sheet.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND sheetc ${layout} --namespace ${S_NAMESPACE} --out ${out} ${art}
    DEPENDS sheetc ${GAMES_FONT_FILE} ${art}
    COMMENT "Composing ${S_NAMESPACE}'s sprite sheet"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # Only the generated file needs the repository root for sheet_image.h.
  get_filename_component(root ${GAMES_FONT_FILE}/../../.. ABSOLUTE)
  set_source_files_properties(${out} PROPERTIES INCLUDE_DIRECTORIES ${root})

  if(NOT TARGET ${S_NAMESPACE}_sheet_png)
    set(png ${PROJECT_BINARY_DIR}/sheets/${S_NAMESPACE}.png)
    add_custom_target(${S_NAMESPACE}_sheet_png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/sheets
      COMMAND sheetc ${layout} --png ${png} --scale 4 --grid ${art}
      DEPENDS ${GAMES_FONT_FILE} ${art}
      COMMENT "Drawing ${S_NAMESPACE}'s sprite sheet into ${png}"
      VERBATIM)
  endif()
endfunction()
