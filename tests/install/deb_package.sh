#!/usr/bin/env bash
# The Debian package: cpack makes it from the build folder; it names its
# libraries, passes lintian, desktop-file-validate and appstreamcli; dpkg
# installs it into a scratch root, the installed game plays a whole game
# from tests/replays headless and leaves the same screens as the native
# goldens, its intro's music is replayed from the songs' samples in the
# package (nothing synthesised and kept), and dpkg removes it again leaving
# nothing but its own database.
# Usage: deb_package.sh BUILD_DIR SOURCE_DIR [SONG_SAMPLES: ON or OFF]
set -euo pipefail
build=$1 source=$2 samples=${3:-ON}
[ "$(id -u)" = 0 ] || { echo "needs root for dpkg --root"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.txt" 2>&1 || { cat "$work/cpack.txt"; fail cpack; }
deb=$(ls "$work"/pkg/trotamapa_*_amd64.deb)
version=$(sed -n 's/^project(trotamapa VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$(basename "$deb")" = "trotamapa_${version}_amd64.deb" ] || fail "package named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libadplug libbinio libgif7 libpng16 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# The checkers Debian itself runs, on the files as packed.
dpkg-deb -x "$deb" "$work/x"
desktop-file-validate "$work/x/usr/share/applications/trotamapa.desktop" | grep -v ': hint: ' && fail desktop entry
appstreamcli validate --no-net --pedantic "$work"/x/usr/share/metainfo/*.metainfo.xml >"$work/as.txt" 2>&1 ||
  { cat "$work/as.txt"; fail metainfo; }
grep -q '^[EWIP]:' "$work/as.txt" && { cat "$work/as.txt"; fail metainfo; }
LC_ALL=C.UTF-8 man --warnings -L es -l "$work/x/usr/share/man/es/man6/trotamapa.6.gz" 2>&1 >/dev/null | grep . && fail manual page
lintian --tag-display-limit 0 "$deb" 2>/dev/null | grep -E '^[EW]: ' && fail lintian

# Installed into a scratch root with its own dpkg database.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.txt" 2>&1 ||
  { cat "$work/dpkg.txt"; fail "dpkg -i"; }
exe="$root/usr/games/trotamapa"
[ -x "$exe" ] || fail "no $exe"
[ -f "$root/usr/share/trotamapa/PAISES.NDX" ] || fail "no data in /usr/share/trotamapa"
if [ "$samples" = ON ]; then
  ls "$root"/usr/share/trotamapa/song-*.samples >/dev/null 2>&1 || fail "no song samples in /usr/share/trotamapa"
fi

script="$source/tests/replays/two_travellers.txt"
seed=$(sed -n 's/^# seed //p' "$script")
mkdir "$work/run"
(cd "$work/run" && "$exe" --headless --seed "$seed" --script "$script" --user-dir "$work/user" >out.txt 2>err.txt) ||
  { cat "$work/run/err.txt"; fail "the installed game failed"; }
[ -s "$work/run/err.txt" ] && { cat "$work/run/err.txt"; fail "the installed game wrote errors"; }
# The intro's whole song heard: replayed from the package's samples, so
# nothing synthesised is kept in the cache folder.
if [ "$samples" = ON ]; then
  echo "wait 2500" >"$work/intro.txt"
  XDG_CACHE_HOME="$work/cache" "$exe" --headless --script "$work/intro.txt" --user-dir "$work/user" \
    --audio-out "$work/intro.wav" >/dev/null 2>"$work/run/err.txt" || { cat "$work/run/err.txt"; fail "the intro"; }
  [ -s "$work/run/err.txt" ] && { cat "$work/run/err.txt"; fail "the intro wrote errors"; }
  [ -e "$work/cache/trotamapa" ] && fail "the installed game synthesised its song: $(ls "$work/cache/trotamapa")"
fi
for shot in ana_panel ana_records beto_turn3 beto_records; do
  cmp -s "$work/run/$shot.png" "$source/tests/golden/replays/two_travellers_$shot.png" || fail "$shot.png differs from its golden"
done

dpkg --root="$root" --force-script-chrootless --purge trotamapa >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "left behind: $left"
echo "the package installs, plays and goes away: $(basename "$deb")"
