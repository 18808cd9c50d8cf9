# cmake -DLEVELS_DIR=<dir> -DOUT=<file.inc> -P embed_levels.cmake
# Wraps the maps level01.txt to level10.txt in raw strings, so the game reads
# them while it compiles.
set(text "// Made at build time from the level maps; do not edit.\nconstexpr std::string_view kLevelTexts[] = {\n")
foreach(n RANGE 1 10)
  if(n LESS 10)
    set(n "0${n}")
  endif()
  file(READ "${LEVELS_DIR}/level${n}.txt" content)
  string(APPEND text "R\"vormel_map(${content})vormel_map\",\n")
endforeach()
string(APPEND text "};\n")
file(WRITE "${OUT}" "${text}")
