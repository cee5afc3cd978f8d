#!/usr/bin/env bash
# Measures the build on a fresh clone of this repository and prints a table:
#   run.sh       ./run.sh --help on the fresh clone (the programs' Release build)
#   test.sh      ./test.sh on the fresh clone, to the first test and to the last
#   ficha        one ficha's .cpp touched, the test configuration rebuilt
#   fachada      src/model/IFachadaORVA.hpp touched: the units and programs that
#                depend on it (and, with --refazer-fachada, the time to rebuild them)
#   headers      lines of header parsed by each build, read from the compiler's
#                .d dependency files (standard library, Qt, own, other)
# The packages are expected present (scripts/install-deps.sh); ccache, when the
# build uses it, starts empty, as on a fresh machine.
#
#   scripts/medir-compilacao.sh [--revisao REV] [--pasta DIR] [--refazer-fachada]
#                               [--sem-testes] [--saida FILE]
#   scripts/medir-compilacao.sh --so-headers DIR
#
# --revisao measures another commit (default HEAD); --pasta keeps the clone and
# its builds in DIR (default a temporary folder, removed at the end); --sem-testes
# measures the run.sh build alone; --saida also writes the table to FILE;
# --so-headers reads the header lines again from the builds kept in DIR.
set -euo pipefail
RAIZ=$(cd "$(dirname "$0")/.." && pwd)

REVISAO=HEAD
PASTA=
REFAZER_FACHADA=0
TESTES=1
SAIDA=
SO_HEADERS=
while [ $# -gt 0 ]; do
  case "$1" in
    --revisao) REVISAO=$2; shift 2 ;;
    --pasta) PASTA=$2; shift 2 ;;
    --refazer-fachada) REFAZER_FACHADA=1; shift ;;
    --sem-testes) TESTES=0; shift ;;
    --saida) SAIDA=$2; shift 2 ;;
    --so-headers) SO_HEADERS=$2; shift 2 ;;
    -h|--help) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "argumento desconhecido: $1" >&2; exit 2 ;;
  esac
done

agora() { date +%s.%N; }
segundos() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", b - a }'; }
mmss() { awk -v s="$1" 'BEGIN { printf "%d min %02d s", s / 60, s % 60 }'; }

# What each unit of a build folder read, one "n<TAB>unit<TAB>file" line per file
# read, the unit's source first: from Ninja's record of the compiler's .d files
# (Ninja keeps them in .ninja_deps and removes them), or from the .d files that
# the Makefiles keep.
dependencias() {
  local pasta=$1
  if [ -f "$pasta/.ninja_deps" ]; then
    (cd "$pasta" && ninja -t deps) | awk -v pasta="$pasta" '
      /#deps/ { n++; unidade = $1; sub(/:$/, "", unidade); next }
      NF == 1 { print n "\t" pasta "/" unidade ".d\t" $1 }'
  else
    # A build folder inside this one (build/test in build) is another build.
    find "$pasta" -mindepth 1 -type d -exec test -f '{}/CMakeCache.txt' \; -prune -o \
      \( -name '*.o.d' -o -name '*.gch.d' \) -print0 |
      xargs -0 -r awk '
        FNR == 1 { n++ }
        {
          gsub(/\\$/, "")
          for (i = 1; i <= NF; i++) {
            t = $i
            if (t ~ /:$/) continue
            print n "\t" FILENAME "\t" t
          }
        }'
  fi
}

# Lines of header parsed by one build folder's compilations: the compiler's
# dependency record lists what each unit read. A unit built on a precompiled header
# lists none of what the header holds (it did not parse it again); the header
# itself was parsed once, and its .gch.d counts once.
linhas_headers() {
  local pasta=$1
  dependencias "$pasta" >"$LOG/deps.tsv"
  cut -f3 "$LOG/deps.tsv" | sort -u | grep -v '^$' >"$LOG/arquivos.txt"
  tr '\n' '\0' <"$LOG/arquivos.txt" | xargs -0 -r wc -l 2>/dev/null | grep -v ' total$' |
    awk '{ n = $1; $1 = ""; sub(/^ /, ""); print $0 "\t" n }' >"$LOG/linhas.tsv"
  awk -F'\t' -v raiz="$CLONE" '
    FNR == NR { linhas[$1] = $2; next }
    function categoria(f) {
      if (f ~ /\/include\/c\+\+\// || f ~ /\/usr\/include\/[^\/]+\.h$/ || f ~ /\/usr\/include\/(x86_64-linux-gnu\/)?(bits|sys|gnu|asm|linux|asm-generic)\//) return "std"
      if (f ~ /qt6/) return "qt"
      if (index(f, raiz) == 1 || f !~ /^\//) return "proprio"
      return "outro"
    }
    {
      unidade = $2; f = $3
      if (!(unidade in primeiro)) { primeiro[unidade] = f; next }   # the unit itself
      if (f ~ /\.(cpp|cxx|cc|c)$/) next                        # sources a unity batch pulls in
      c = categoria(f)
      l = linhas[f] + 0
      soma[unidade, c] += l; cont[unidade] += 1
    }
    END {
      nu = 0
      for (u in cont) {
        total_std += soma[u, "std"]; total_qt += soma[u, "qt"]
        total_prop += soma[u, "proprio"]; total_outro += soma[u, "outro"]
        if (u !~ /\.gch\.d$/) { nu++; hs[nu] = cont[u] }
      }
      # median number of headers a unit reads
      for (i = 1; i <= nu; i++) for (j = i + 1; j <= nu; j++) if (hs[j] < hs[i]) { t = hs[i]; hs[i] = hs[j]; hs[j] = t }
      med = nu ? hs[int((nu + 1) / 2)] : 0
      total = total_std + total_qt + total_prop + total_outro
      printf "%d\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%d\n", nu, total / 1e6, total_std / 1e6, total_qt / 1e6, total_prop / 1e6, total_outro / 1e6, med
    }' "$LOG/linhas.tsv" "$LOG/deps.tsv"
}

if [ -n "$SO_HEADERS" ]; then
  CLONE=$(cd "$SO_HEADERS" && pwd)/orva
  LOG=$(mktemp -d)
  for pasta in build build/test; do
    [ -d "$CLONE/$pasta" ] || continue
    IFS=$'\t' read -r nu total std qt prop outro med < <(cd "$CLONE" && linhas_headers "$pasta")
    printf '| %-44s | %s |\n' "headers lidos, $pasta ($nu unidades)" "${total} M linhas (std ${std} M, Qt ${qt} M, próprios ${prop} M, outros ${outro} M); mediana ${med} headers/unidade"
  done
  rm -rf "$LOG"
  exit 0
fi

APAGAR=0
if [ -z "$PASTA" ]; then
  PASTA=$(mktemp -d)
  APAGAR=1
fi
mkdir -p "$PASTA"
PASTA=$(cd "$PASTA" && pwd)
CLONE=$PASTA/orva
if [ "$APAGAR" = 1 ]; then
  trap 'rm -rf "$PASTA"' EXIT
fi
rm -rf "$CLONE"
git clone -q --no-local "$RAIZ" "$CLONE"
git -C "$CLONE" checkout -q "$(git -C "$RAIZ" rev-parse "$REVISAO")"
COMMIT=$(git -C "$CLONE" rev-parse --short HEAD)
# ccache, where the build uses it, starts as a fresh machine's: empty.
export CCACHE_DIR=$PASTA/ccache
rm -rf "$CCACHE_DIR"
LOG=$PASTA/log
mkdir -p "$LOG"

declare -a LINHAS=()
linha() { LINHAS+=("$(printf '| %-44s | %s |' "$1" "$2")"); echo "  $1: $2" >&2; }

cd "$CLONE"
echo "Medindo $COMMIT em $CLONE ($(nproc) núcleos)" >&2

# 1. The programs' build, as a user's first ./run.sh.
t0=$(agora)
./run.sh --help >"$LOG/run.out" 2>"$LOG/run.err"
t1=$(agora)
linha "./run.sh --help, clone novo" "$(mmss "$(segundos "$t0" "$t1")")"

if [ "$TESTES" = 1 ]; then
  # 2. The test configuration, to the first test and to the last.
  t0=$(agora)
  primeiro=
  set +e
  ./test.sh >"$LOG/test.out" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if [ -z "$primeiro" ] && grep -q '^Test project' "$LOG/test.out" 2>/dev/null; then
      primeiro=$(agora)
    fi
    sleep 1
  done
  wait "$pid"
  rc=$?
  set -e
  t1=$(agora)
  [ -n "$primeiro" ] || primeiro=$t1
  resumo=$(grep -E 'tests passed|tests failed' "$LOG/test.out" | tail -n 1)
  linha "./test.sh, compilação (até o 1º teste)" "$(mmss "$(segundos "$t0" "$primeiro")")"
  linha "./test.sh, clone novo, até o último teste" "$(mmss "$(segundos "$t0" "$t1")") (saída $rc; $resumo)"

  # 3. One ficha's source touched, the test configuration rebuilt.
  FICHA=src/ui/fichas/TfmBens.cpp
  touch "$FICHA"
  t0=$(agora)
  cmake --build build/test -j"$(nproc)" >"$LOG/ficha.out" 2>&1
  t1=$(agora)
  linha "ficha tocada ($(basename $FICHA)), build/test" "$(segundos "$t0" "$t1") s"

  # 4. The facade's interface touched: what depends on it.
  FACHADA=src/model/IFachadaORVA.hpp
  # The include roots may reach the header through a link of the build folder.
  dependencias build/test >"$LOG/deps-test.tsv"
  unidades=$(awk -F'\t' -v h="${FACHADA#src/}" 'index($3, h) { print $2 }' "$LOG/deps-test.tsv" | sort -u | wc -l)
  total_unidades=$(awk -F'\t' '$2 !~ /\.gch\.d$/ { print $2 }' "$LOG/deps-test.tsv" | sort -u | wc -l)
  texto="$unidades de $total_unidades unidades"
  if [ "$REFAZER_FACHADA" = 1 ]; then
    touch "$FACHADA"
    t0=$(agora)
    cmake --build build/test -j"$(nproc)" >"$LOG/fachada.out" 2>&1
    t1=$(agora)
    texto="$texto; $(mmss "$(segundos "$t0" "$t1")")"
  fi
  linha "IFachadaORVA.hpp tocado, build/test" "$texto"
fi

# 5. Lines of header parsed.
for pasta in build build/test; do
  [ -d "$pasta" ] || continue
  IFS=$'\t' read -r nu total std qt prop outro med < <(linhas_headers "$pasta")
  linha "headers lidos, $pasta ($nu unidades)" "${total} M linhas (std ${std} M, Qt ${qt} M, próprios ${prop} M, outros ${outro} M); mediana ${med} headers/unidade"
done

{
  echo "Compilação de $COMMIT, $(nproc) núcleos, $(date '+%Y-%m-%d %H:%M'); carga média ao fim: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "ccache: $(command -v ccache >/dev/null && echo instalado || echo ausente); mold: $(command -v mold >/dev/null && echo instalado || echo ausente)"
  echo
  printf '| %-44s | %s |\n' "medida" "valor"
  printf '|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "-------"
  printf '%s\n' "${LINHAS[@]}"
} | tee ${SAIDA:+"$SAIDA"}
