#!/usr/bin/env bash
# orvacli on many returns: 1,000 generated returns (N, default 1000) verified
# and written for delivery in one run each (verificar --todas, gravar --todas),
# beside the same 1,000 returns written by 1,000 separate `orvacli gravar` runs.
# Target: the two runs over all returns together under 3 s. Each figure is the
# wall-clock time and, beside it, the processor time (user + system): on a
# machine shared with other work the wall clock mostly measures the wait for
# the processor and for the disk's fsync of every file written. Builds in
# build/bench (Release) or $BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
RAIZ=$PWD
BUILD_DIR=${BUILD_DIR:-$RAIZ/build/bench}
N=${N:-1000}
LANCADOR=()
command -v ccache >/dev/null && LANCADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$RAIZ" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DORVA_BENCH=ON -DORVA_TESTS=OFF "${LANCADOR[@]}" >/dev/null
cmake --build "$BUILD_DIR" --target orvacli gerar_declaracoes -j2 >/dev/null

TRABALHO=$(mktemp -d)
trap 'rm -rf "$TRABALHO"' EXIT
cd "$TRABALHO"
"$BUILD_DIR/bin/gerar_declaracoes" "$N" "$TRABALHO/Dados" >/dev/null
# The separate runs start from the same returns, not yet written.
cp -r Dados DadosSeparadas
CLI=("$BUILD_DIR/bin/orvacli" --dados "$TRABALHO/Dados/" --tabelas "$RAIZ/data/TabelasBase/")
SEPARADAS=("$BUILD_DIR/bin/orvacli" --dados "$TRABALHO/DadosSeparadas/" --tabelas "$RAIZ/data/TabelasBase/")
mkdir -p lote separadas

# Runs a command; prints "wall s (processor s)".
TIMEFORMAT='%R %U %S'
medir() {
  local t
  t=$( { time "$@" >/dev/null 2>&1; } 2>&1 ) || true
  awk '{ printf "%.2f s (processador %.2f s)", $1, $2 + $3 }' <<<"$t"
}

verificar=$(medir "${CLI[@]}" verificar --todas)
"${CLI[@]}" listar | cut -f1 >cpfs.txt
gravar=$(medir "${CLI[@]}" gravar --todas --pasta lote)
escritos=$(ls lote/*.DEC | wc -l)
[ "$escritos" -eq "$N" ] || { echo "gravar --todas escreveu $escritos de $N arquivos" >&2; exit 1; }

separadas() { while read -r cpf; do "${SEPARADAS[@]}" gravar "$cpf" --pasta separadas >/dev/null 2>&1; done <cpfs.txt; }
emSeparado=$(medir separadas)
# The same bytes whichever way they were written.
cmp -s <(cd lote && cat *.DEC) <(cd separadas && cat *.DEC) || { echo "os arquivos das duas formas diferem" >&2; exit 1; }

echo "declarações: $N"
echo "verificar --todas:               $verificar"
echo "gravar --todas:                  $gravar   (meta dos dois: menos de 3 s)"
echo "$N execuções de orvacli gravar:  $emSeparado"
