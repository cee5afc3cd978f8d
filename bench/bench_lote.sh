#!/usr/bin/env bash
# orvacli on many returns: 1,000 generated returns (N, default 1000) verified
# and written for delivery in one run each (verificar --todas, gravar --todas),
# beside the same 1,000 returns written by 1,000 separate `orvacli gravar` runs.
# Target: the two runs over all returns together under 3 s. Builds in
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

segundos() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b - a) / 1e9 }'; }

inicio=$(date +%s%N)
"${CLI[@]}" verificar --todas >verificar.txt 2>/dev/null || true
meio=$(date +%s%N)
"${CLI[@]}" gravar --todas --pasta lote >gravar.txt 2>/dev/null
fim=$(date +%s%N)
escritos=$(ls lote/*.DEC | wc -l)
[ "$escritos" -eq "$N" ] || { echo "gravar --todas escreveu $escritos de $N arquivos" >&2; exit 1; }

mapfile -t cpfs < <(cut -f1 gravar.txt)
inicioSeparadas=$(date +%s%N)
for cpf in "${cpfs[@]}"; do "${SEPARADAS[@]}" gravar "$cpf" --pasta separadas >/dev/null 2>&1; done
fimSeparadas=$(date +%s%N)
cmp -s <(cd lote && cat *.DEC) <(cd separadas && cat *.DEC) || { echo "os arquivos das duas formas diferem" >&2; exit 1; }

echo "declarações: $N"
echo "verificar --todas:            $(segundos "$inicio" "$meio") s"
echo "gravar --todas:               $(segundos "$meio" "$fim") s"
echo "verificar + gravar --todas:   $(segundos "$inicio" "$fim") s   (meta: menos de 3 s)"
echo "$N execuções de orvacli gravar: $(segundos "$inicioSeparadas" "$fimSeparadas") s"
