#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the layout: programs
# and sounds in one folder, links in bin, launchers, metainfo, icons and man
# pages, and an installed program that runs and finds its sounds: every WAV
# file its cue table names lies beside it, where it looks for them.
# usage: install_test.sh BUILD_DIR CMAKE CUE_FILES
#   CUE_FILES prints "<game> <file>" for every cue of the three games.
set -euo pipefail
build=$1 cmake=$2 cue_files=$3
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest "$cmake" --install "$build" --prefix /usr >/dev/null
fail=0
need() { [ -e "$dest/$1" ] || { echo "missing: $1"; fail=1; }; }
app=usr/lib/arcade-trio
for game in vormel dinkett lurigo; do
  Game=${game^}
  need $app/$game
  need usr/bin/$game
  need usr/share/applications/org.arcadetrio.$Game.desktop
  need usr/share/metainfo/org.arcadetrio.$Game.metainfo.xml
  need usr/share/man/man6/$game.6
  for size in 16 32 48 64 128 256; do need usr/share/icons/hicolor/${size}x${size}/apps/org.arcadetrio.$Game.png; done
  [ "$(readlink "$dest/usr/bin/$game")" = "../lib/arcade-trio/$game" ] || { echo "bad link for $game"; fail=1; }
  # The installed copy runs, through its link, headless.
  out=$("$dest/usr/bin/$game" --headless --ticks 3 --dump) || { echo "$game did not run"; fail=1; }
  case $out in *"\"game\":\"$game\""*) ;; *) echo "$game printed: $out"; fail=1 ;; esac
done

# A program looks for its cue files in the folder it really lies in, which
# its link in bin leads to.
cues=$("$cue_files")
[ -n "$cues" ] || { echo "no cue files listed"; fail=1; }
while read -r game wav; do
  folder=$(dirname "$(readlink -f "$dest/usr/bin/$game")")
  [ -f "$folder/$wav" ] || { echo "$game plays $wav, which is not beside it in $folder"; fail=1; }
done <<<"$cues"
# That folder holds the programs, their sounds and the built-in level files,
# nothing else.
for file in "$dest/$app"/*; do
  name=$(basename "$file")
  case " vormel dinkett lurigo vormel-levels.dat dinkett-floors.dat " in *" $name "*) continue ;; esac
  grep -q " $name\$" <<<"$cues" || { echo "$app/$name is neither a program nor a sound any game plays"; fail=1; }
done

need usr/lib/arcade-trio/vormel-levels.dat
need usr/lib/arcade-trio/dinkett-floors.dat
# An installed set plays: the built-in levels as a level file, headless.
"$dest/usr/bin/vormel" --headless --ticks 3 --levels "$dest/usr/lib/arcade-trio/vormel-levels.dat" >/dev/null ||
  { echo "vormel did not play its installed level file"; fail=1; }

# Vormel's and Dinkett's launchers offer the level editor; Lurigo has none.
for game in vormel dinkett lurigo; do
  launcher=$dest/usr/share/applications/org.arcadetrio.${game^}.desktop
  if grep -q "^Exec=/.*/$game --edit\$" "$launcher"; then has_edit=yes; else has_edit=no; fi
  want=yes
  [ $game = lurigo ] && want=no
  [ $has_edit = $want ] || { echo "$game's launcher: Edit levels action $has_edit, expected $want"; fail=1; }
done
[ $fail -eq 0 ] && echo "install layout ok"
exit $fail
