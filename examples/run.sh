#!/bin/sh
# Runs each program that is built on its sample deck, in out/ as the working
# directory, answering its prompts on standard input. out/ is emptied first.
set -e
build=$1
top=$(pwd)
rm -rf out
mkdir -p out
cd out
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
