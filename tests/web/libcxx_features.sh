#!/usr/bin/env bash
# The browser edition is compiled with Debian 12's emscripten, whose C++
# library (libc++ 13) lacks std::format, the ranges algorithms and views,
# std::bit_cast, std::make_unique_for_overwrite and <source_location>: the
# game's code must do without them, or the browser build breaks while every
# native test passes.
# Usage: libcxx_features.sh SOURCE_DIR
set -euo pipefail
cd "$1"
found=$(grep -rnE '#include <(format|ranges|source_location)>|std::(format|ranges|views|bit_cast|source_location|make_unique_for_overwrite)\b' \
  --include='*.cpp' --include='*.h' platform data toolkit travel quiz game options shell 2>/dev/null || true)
if [ -n "$found" ]; then
  echo "not in Debian 12's emscripten (libc++ 13):"
  echo "$found"
  exit 1
fi
