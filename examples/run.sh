#!/bin/sh
# Runs each program that is built on its sample deck, in out/ as the working
# directory, answering its prompts on standard input, and says where its
# files are. Before it runs it removes only the files that it writes itself
# (those of $outputs): every other file in out/ stays.
#
#   sh examples/run.sh BUILD     runs the programs of the build folder BUILD
#   sh examples/run.sh --clean   removes those files, and out/ when it is
#                                left empty
set -e
outputs="co2flood.out co2flood.plt CO2.XFR insitu.out insitu.plt"
if [ "$1" = "--clean" ]; then
  if [ -d out ]; then
    (cd out && rm -f $outputs)
    rmdir out 2>/dev/null || true
  fi
  exit 0
fi
build=$1
top=$(pwd)
mkdir -p out
cd out
rm -f $outputs
if [ -x "$top/$build/co2flood/co2flood" ]; then
  echo "== co2flood examples/co2flood.dat -> out/co2flood.out"
  printf '%s\n' ../examples/co2flood.dat co2flood.out co2flood.plt | "$top/$build/co2flood/co2flood"
fi
if [ -x "$top/$build/co2plot/co2plot" ] && [ -f CO2.XFR ]; then
  echo "== co2plot CO2.XFR -> out/co2flood.plt"
  "$top/$build/co2plot/co2plot" </dev/null
fi
if [ -x "$top/$build/insitu/insitu" ]; then
  echo "== insitu examples/insitu.dat -> out/insitu.out"
  printf '%s\n' ../examples/insitu.dat insitu.out insitu.plt | "$top/$build/insitu/insitu"
fi
made=""
for file in $outputs; do
  if [ -e "$file" ]; then made="$made $file"; fi
done
echo "== written in $top/out:$made"
