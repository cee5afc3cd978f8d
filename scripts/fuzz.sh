#!/usr/bin/env bash
# Fuzzes the readers with the sanitizers on: builds the libFuzzer targets with
# clang (build/fuzz), runs each target for RUNS executions (default 10^6) over a
# working copy of its corpus, then merges into the corpus under tests/ only the
# new inputs that add coverage. Two targets run at a time (JOBS). Prints one
# line per target: executions, executions a second, peak memory, and what was
# found. A failure leaves its input in build/fuzz/trabalho/<target>/ and the
# script's exit code is 1.
#
#   scripts/fuzz.sh [target...]          (default: every target)
#   RUNS=100000 JOBS=1 scripts/fuzz.sh recibo tabelas
set -euo pipefail
cd "$(dirname "$0")/.."
RAIZ=$PWD
RUNS=${RUNS:-1000000}
JOBS=${JOBS:-2}
BUILD=$RAIZ/build/fuzz
TRABALHO=$BUILD/trabalho

# target name, then its corpus under tests/
ALVOS=(
  "recibo tests/files/corpus-recibo"
  "importacao_carne_leao tests/imports/corpus/carne_leao"
  "importacao_atividade_rural tests/imports/corpus/atividade_rural"
  "importacao_ganho_capital tests/imports/corpus/ganho_capital"
  "importacao_variacao_cambial tests/imports/corpus/variacao_cambial"
  "importacao_exercicio_anterior tests/imports/corpus/exercicio_anterior"
  "tabelas tests/tables/corpus-tabelas"
  "declaracao_xml tests/store/corpus-declaracao_xml"
  "documento_txt tests/files/corpus"
  "leitura_arquivo tests/files/corpus-leitura_arquivo"
)

escolhidos=()
for alvo in "${ALVOS[@]}"; do
  nome=${alvo%% *}
  if [ $# -eq 0 ] || printf '%s\n' "$@" | grep -qx "$nome"; then escolhidos+=("$alvo"); fi
done
[ ${#escolhidos[@]} -gt 0 ] || { echo "Nenhum alvo com esse nome." >&2; exit 2; }

command -v clang++ >/dev/null || { echo "O fuzzing precisa do clang (scripts/install-deps.sh instala)." >&2; exit 2; }
LANCADOR=()
command -v ccache >/dev/null && LANCADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$RAIZ" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_FUZZ=ON \
  -DORVA_SANITIZE=ON -DORVA_GUI=OFF -DORVA_TESTS=ON "${LANCADOR[@]}" >/dev/null
alvosBuild=()
for alvo in "${escolhidos[@]}"; do alvosBuild+=("fuzz_${alvo%% *}"); done
cmake --build "$BUILD" -j2 --target "${alvosBuild[@]}" >/dev/null

# Small allocation stacks and quarantine keep the sanitizers' checks and make a
# run several times faster; a failure found is replayed with the full defaults.
export ASAN_OPTIONS=detect_leaks=0:malloc_context_size=0:quarantine_size_mb=16:max_malloc_fill_size=0
OPCOES=(-entropic=0 -detect_leaks=0 -rss_limit_mb=4096 -print_final_stats=1)

fuzzar() {
  local nome=$1 corpus=$2
  local pasta=$TRABALHO/$nome
  rm -rf "$pasta"
  mkdir -p "$pasta/corpus"
  cp "$RAIZ/$corpus"/* "$pasta/corpus/"
  local inicio=$SECONDS status=0
  "$BUILD/bin/fuzz_$nome" -runs="$RUNS" -artifact_prefix="$pasta/" "${OPCOES[@]}" "$pasta/corpus" \
    >"$pasta/log" 2>&1 || status=$?
  local execucoes rss achado="nada encontrado"
  execucoes=$(grep -ao 'number_of_executed_units: *[0-9]*' "$pasta/log" | grep -o '[0-9]*$' || echo 0)
  rss=$(grep -ao 'peak_rss_mb: *[0-9]*' "$pasta/log" | grep -o '[0-9]*$' || echo '?')
  if [ "$status" -ne 0 ]; then
    achado="FALHA: $(ls "$pasta" | grep -E '^(crash|leak|timeout|oom)-' | head -1)"
  else
    # Only the inputs that add coverage go back into the corpus kept in the repository.
    "$BUILD/bin/fuzz_$nome" -merge=1 "${OPCOES[@]}" "$RAIZ/$corpus" "$pasta/corpus" >"$pasta/merge.log" 2>&1
  fi
  local segundos=$((SECONDS - inicio))
  printf '%-32s %9s execuções  %6s exec/s  %5s MB  %s\n' "fuzz_$nome" "$execucoes" \
    "$((execucoes / (segundos > 0 ? segundos : 1)))" "$rss" "$achado"
  [ "$status" -eq 0 ]
}

falhas=0
ativos=0
for alvo in "${escolhidos[@]}"; do
  fuzzar ${alvo} &
  ativos=$((ativos + 1))
  if [ "$ativos" -ge "$JOBS" ]; then
    wait -n || falhas=1
    ativos=$((ativos - 1))
  fi
done
while [ "$ativos" -gt 0 ]; do
  wait -n || falhas=1
  ativos=$((ativos - 1))
done
exit $falhas
