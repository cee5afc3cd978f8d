#!/usr/bin/env bash
# The desktop program's start and the opening of a large return, on a virtual
# screen (xvfb-run, 1024x768):
#   - cold start of orva2002 until its main window is painted, beside an empty
#     Qt Widgets window (bench/janela_vazia) started the same way in the same
#     run; target: within twice the empty window's time;
#   - opening a complete return with 5,000 assets until its first ficha
#     ("Identificação do Contribuinte") is painted; target: under 100 ms.
# Each figure is the median of VEZES runs (default 10). Builds in build/
# (Release), or in $BUILD_DIR; the program measured is orva2002_instrumentado,
# orva2002's own start with the measurement added (tests/app), linked statically
# as orva2002 is shipped.
set -euo pipefail
cd "$(dirname "$0")/.."
RAIZ=$PWD
BUILD_DIR=${BUILD_DIR:-$RAIZ/build}
VEZES=${VEZES:-10}
CPF=11144477735

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$RAIZ" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake -S "$RAIZ" -B "$BUILD_DIR" -DORVA_TESTS=ON -DORVA_COMPARTILHADAS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target orva2002_instrumentado orvacli -j2 >/dev/null
cmake -S "$RAIZ/bench/janela_vazia" -B "$BUILD_DIR/janela_vazia" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR/janela_vazia" -j2 >/dev/null

# A private folder: the program's start-up directory (tables, store), its
# runtime folder and lock, so that a copy running elsewhere is not disturbed.
TRABALHO=$(mktemp -d)
chmod 700 "$TRABALHO"
trap 'rm -rf "$TRABALHO"' EXIT
cp -r "$RAIZ/data/TabelasBase" "$TRABALHO/"
export XDG_RUNTIME_DIR=$TRABALHO TMPDIR=$TRABALHO ASAN_OPTIONS=detect_leaks=0

# The large return: a new one exported, given 5,000 assets and imported back.
(
  cd "$TRABALHO"
  "$BUILD_DIR/bin/orvacli" nova "$CPF" "CONTRIBUINTE DE TESTE" >/dev/null
  "$BUILD_DIR/bin/orvacli" exportar-xml "$CPF" vazia.xml >/dev/null
  python3 - <<'PY'
texto = open("vazia.xml", encoding="utf-8").read()
bens = "".join(
    f'<Bem Discriminacao="Apartamento {i} na Rua das Flores, matrícula {1000 + i}" Codigo="11" '
    f'Localizacao="0" CodigoPais="105" ValorAnoAnterior="{1000 + i},50" ValorAnoAtual="{1100 + i},25" />\n'
    for i in range(5000))
assert "<Bens />" in texto
open("grande.xml", "w", encoding="utf-8").write(texto.replace("<Bens />", "<Bens>\n" + bens + "</Bens>", 1))
PY
  "$BUILD_DIR/bin/orvacli" importar-xml grande.xml >/dev/null
)

cat >"$TRABALHO/medir.sh" <<'SH'
#!/usr/bin/env bash
# Runs inside the virtual screen; prints one "name milliseconds" line per run.
set -euo pipefail
ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
cd "$TRABALHO"
for _ in $(seq "$VEZES"); do
  t=$(date +%s%N); "$BUILD_DIR/janela_vazia/janela_vazia"; echo "vazia $(ms "$t")"
  t=$(date +%s%N); ORVA_MEDIR_INICIO=1 "$BUILD_DIR/bin/orva2002_instrumentado" >/dev/null; echo "orva2002 $(ms "$t")"
done
for _ in $(seq "$VEZES"); do
  ORVA_MEDIR_INICIO=1 ORVA_MEDIR_ABERTURA="$CPF" "$BUILD_DIR/bin/orva2002_instrumentado" | sed -n 's/^abertura_ms=/abertura /p'
done
SH
chmod +x "$TRABALHO/medir.sh"
export TRABALHO BUILD_DIR VEZES CPF QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$TRABALHO/medir.sh" >"$TRABALHO/tempos.txt" 2>/dev/null

python3 - "$TRABALHO/tempos.txt" <<'PY'
import statistics, sys
tempos = {}
for linha in open(sys.argv[1]):
    nome, valor = linha.split()
    tempos.setdefault(nome, []).append(float(valor))
def mediana(nome):
    return statistics.median(tempos[nome]) if nome in tempos else float("nan")
vazia, orva, abertura = mediana("vazia"), mediana("orva2002"), mediana("abertura")
n = len(tempos.get("vazia", []))
print(f"início, mediana de {n}: janela vazia {vazia:.0f} ms, orva2002 {orva:.0f} ms "
      f"-> {orva / vazia:.2f}x (meta: até 2x) {'OK' if orva <= 2 * vazia else 'ACIMA DA META'}")
print(f"abertura de declaração com 5.000 bens até a primeira ficha, mediana: {abertura:.1f} ms "
      f"(meta: < 100 ms) {'OK' if abertura < 100 else 'ACIMA DA META'}")
PY
