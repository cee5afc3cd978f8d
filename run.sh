#!/usr/bin/env bash
# Sets up the machine, builds the programs and starts the desktop program
# orva2002 in its folder ($ORVA_PASTA, by default ~/ORVA2004: configuration,
# returns, written files and the reference tables shipped in data/TabelasBase).
# Arguments, when given, go to the command-line program orvacli instead, run
# in the current directory (./run.sh --help lists its commands).
# Only what runs is built: the two programs and the payment-slip library that
# orva2002 loads when it prints a slip, never the tests (./test.sh builds those).
# What it is doing goes to standard error, so that orvacli's output stays its own.
set -euo pipefail
cd "$(dirname "$0")"
RAIZ=$PWD
# The desktop program needs a screen: without one, say so before building anything.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "O orva2002 precisa de uma sessão gráfica (DISPLAY ou WAYLAND_DISPLAY); sem ela use o orvacli, cujos comandos orvacli --help (ou ./run.sh --help) lista." >&2
  exit 1
fi
scripts/install-deps.sh >&2
echo "Compilando orva2002 e orvacli em build/ (a primeira vez leva alguns minutos)..." >&2
mkdir -p build
# Ninja for a new build folder; one made earlier keeps the generator it has.
GERADOR=()
[ -f build/CMakeCache.txt ] || GERADOR=(-G Ninja)
if ! { cmake -S . -B build "${GERADOR[@]}" -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF &&
       cmake --build build -j"$(nproc)" --target orva2002 orvacli guiabar; } >build/compilacao.log 2>&1; then
  tail -n 30 build/compilacao.log >&2
  echo "A compilação falhou; a saída completa está em build/compilacao.log." >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  exec build/bin/orvacli "$@"
fi
PASTA=${ORVA_PASTA:-$HOME/ORVA2004}
# The program's folder holds taxpayers' data: the user's alone.
umask 077
mkdir -p "$PASTA/TabelasBase"
cp -ru "$RAIZ/data/TabelasBase/." "$PASTA/TabelasBase/"
cd "$PASTA"
exec "$RAIZ/build/bin/orva2002"
