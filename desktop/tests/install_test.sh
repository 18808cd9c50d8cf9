#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the layout: programs
# and sounds in one folder, links in bin, launchers, metainfo, icons and man
# pages, and an installed program that runs and finds its sounds.
# usage: install_test.sh BUILD_DIR CMAKE
set -euo pipefail
build=$1 cmake=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest "$cmake" --install "$build" --prefix /usr >/dev/null
fail=0
need() { [ -e "$dest/$1" ] || { echo "missing: $1"; fail=1; }; }
for game in vormel dinkett lurigo; do
  Game=${game^}
  need usr/lib/arcade-trio/$game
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
need usr/lib/arcade-trio/vormel-levels.dat
need usr/lib/arcade-trio/dinkett-floors.dat
# An installed set plays: the built-in levels as a level file, headless.
"$dest/usr/bin/vormel" --headless --ticks 3 --levels "$dest/usr/lib/arcade-trio/vormel-levels.dat" >/dev/null ||
  { echo "vormel did not play its installed level file"; fail=1; }
for wav in TAK WA6 CLIA FALL JUMPING BOM3 DIE KACH STA FOOD EG KICK WIN BUY ERA ITM UTU; do
  need usr/lib/arcade-trio/$wav.WAV
done
grep -q '^Exec=/usr/local/bin/vormel --edit$\|^Exec=.*/vormel --edit$' "$dest/usr/share/applications/org.arcadetrio.Vormel.desktop" ||
  { echo "no Edit levels action"; fail=1; }
[ $fail -eq 0 ] && echo "install layout ok"
exit $fail
