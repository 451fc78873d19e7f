#!/bin/sh
# Builds the fuzz targets with clang and runs them all at once, each for the
# given time, seeded with the game's own files:
#   tests/fuzz/run.sh [seconds]   (default 20)
# A crash, leak or undefined behaviour fails the run and prints its report;
# the input that caused it is kept in build-fuzz/findings/.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
secs=${1:-20}
build="$top/build-fuzz"
"$top/tools/need-packages" clang-14 libclang-rt-14-dev
CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$top" -B "$build" -G Ninja \
  -DTROTAMAPA_FUZZ=ON -DTROTAMAPA_TESTS=OFF -DTROTAMAPA_BENCH=OFF >/dev/null
cmake --build "$build" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$build/findings"
mkdir -p "$findings"

# The seeds of each target: files of assets/ (a: prefix), or of the tree.
seeds() {
  case "$1" in
    config_fuzz) echo a:CONFIG.DAT ;;
    country_database_fuzz) echo a:PAISES.DBF ;;
    country_index_fuzz) echo a:PAISES.NDX ;;
    cp850_fuzz) echo a:MANUAL.DOC a:PAISES.NDX ;;
    gif_fuzz) echo a:INTRO.000 a:QX7LOGO.000 a:PLANISF.000 a:ZQ.000 ;;
    list_input_fuzz) echo a:PAISES.NDX a:CONFIG.DAT a:RECORDS.DAT ;;
    palette_font_fuzz) echo a:PANEL.PAL a:LETRAS.SET ;;
    records_manual_fuzz) echo a:RECORDS.DAT a:MANUAL.DOC ;;
    sprite_bundle_fuzz) echo a:GRAFICOS.DBG a:AVIONES.DBG flag ;;
    replay_script_fuzz) echo tests/fuzz/seeds/replay_script.txt; ls "$top"/tests/replays/*.txt 2>/dev/null || true ;;
    voice_fuzz) echo a:BOTON.VOC a:SALIDA.VOC ;;
    music_fuzz) echo a:TOY.CMF ;;
    saved_journey_fuzz) echo tests/fuzz/seeds/saved_journey.txt ;;
  esac
}

pids=""
for t in "$build"/tests/fuzz/*_fuzz; do
  n=$(basename "$t")
  corpus="$work/$n"
  mkdir -p "$corpus"
  for s in $(seeds "$n"); do
    case "$s" in
      a:*) cp "$top/assets/${s#a:}" "$corpus/" ;;
      flag) head -c 3846 "$top/assets/BANDERAS.DBG" >"$corpus/flag1" ;;
      /*) cp "$s" "$corpus/" ;;
      *) cp "$top/$s" "$corpus/" ;;
    esac
  done
  "$t" "$corpus" -max_total_time="$secs" -max_len=32768 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$findings/$n-" -print_final_stats=1 >"$work/$n.log" 2>&1 &
  pids="$pids $!:$n"
done
failed=0
for p in $pids; do
  if wait "${p%%:*}"; then
    n=${p#*:}
    echo "$n: $(grep -m1 'stat::number_of_executed_units' "$work/$n.log" | awk '{print $2}') runs, no finding"
  else
    n=${p#*:}
    echo "== $n failed:" >&2
    tail -60 "$work/$n.log" >&2
    failed=1
  fi
done
exit $failed
