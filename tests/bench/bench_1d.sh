#!/bin/sh
# Times co2flood on decks of 10, 50 and 100 copies of the sample
# one-dimensional case (the first case of examples/co2flood.dat) and prints
# the time per case of each: the three should agree, the run staying linear
# in the number of cases.
#
# Usage: sh tests/bench/bench_1d.sh [BUILD_DIR]   (default build/release)
set -e
build=${1:-build/release}
top=$(pwd)
exe="$top/$build/co2flood/co2flood"
if [ ! -x "$exe" ]; then
  echo "bench_1d: no co2flood in $build (build it first: make all)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
# The sample case: its cards up to and including its first END card.
awk '{ print } /^END/ { exit }' "$top/examples/co2flood.dat" > "$work/case.dat"
now() { date +%s.%N; }
for copies in 10 50 100; do
  deck="$work/deck$copies.dat"
  : > "$deck"
  i=0
  while [ $i -lt $copies ]; do
    cat "$work/case.dat" >> "$deck"
    i=$((i + 1))
  done
  rm -f "$work/report$copies.out"
  start=$(now)
  (cd "$work" && printf '%s\n' "deck$copies.dat" "report$copies.out" | "$exe" > /dev/null)
  end=$(now)
  cases=$(grep -c '^  1D SUMMARY' "$work/report$copies.out")
  if [ "$cases" -ne "$copies" ]; then
    echo "bench_1d: $cases of $copies cases printed their 1D summary" >&2
    exit 1
  fi
  awk -v s="$start" -v e="$end" -v n="$copies" \
    'BEGIN { t = e - s; printf "%4d cases  %8.3f s  %8.3f ms per case\n", n, t, 1000 * t / n }'
done
