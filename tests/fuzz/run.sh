#!/bin/sh
# Builds the fuzz targets with clang and runs each for a short time:
#   tests/fuzz/run.sh [seconds]   (default 20)
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
secs=${1:-20}
build="$top/build-fuzz"
CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$top" -B "$build" -G Ninja \
  -DTROTAMAPA_FUZZ=ON -DTROTAMAPA_TESTS=OFF -DTROTAMAPA_BENCH=OFF >/dev/null
cmake --build "$build" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in "$build"/tests/fuzz/*_fuzz; do
  n=$(basename "$t")
  mkdir -p "$work/$n"
  echo "== $n"
  "$t" "$work/$n" -max_total_time="$secs" -max_len=20000 -rss_limit_mb=2048 2>"$work/$n.log" ||
    { tail -40 "$work/$n.log"; exit 1; }
  grep DONE "$work/$n.log" | tail -1
done
