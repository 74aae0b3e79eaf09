#!/usr/bin/env bash
# Runs every benchmark of bench/ and prints its results.
set -euo pipefail
build=$1
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b"
done
