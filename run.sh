#!/usr/bin/env bash
# Sets up the machine, builds the programs and starts the desktop program
# orva2002 in its folder ($ORVA_PASTA, by default ~/ORVA2004: configuration,
# returns, written files and the reference tables shipped in data/TabelasBase).
# Arguments, when given, go to the command-line program orvacli instead, run
# in the current directory (./run.sh --help lists its commands).
set -euo pipefail
cd "$(dirname "$0")"
RAIZ=$PWD
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
if [ $# -gt 0 ]; then
  exec build/bin/orvacli "$@"
fi
PASTA=${ORVA_PASTA:-$HOME/ORVA2004}
mkdir -p "$PASTA/TabelasBase"
cp -ru "$RAIZ/data/TabelasBase/." "$PASTA/TabelasBase/"
cd "$PASTA"
exec "$RAIZ/build/bin/orva2002"
