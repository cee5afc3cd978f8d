#!/usr/bin/env bash
# ./run.sh builds only what it runs (orva2002, orvacli and the payment-slip
# library), with the tests off, and says on standard error what it is doing
# before each long step; orvacli's own output stays alone on standard output.
# run.sh is run from a copy, with install-deps.sh and cmake replaced by stubs
# that record what they were asked.
set -euo pipefail
RAIZ=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/raiz/scripts" "$T/bin"
cp "$RAIZ/run.sh" "$T/raiz/run.sh"
cat >"$T/raiz/scripts/install-deps.sh" <<'X'
#!/usr/bin/env bash
echo "Instalando pacotes ausentes: pacote-fingido"
X
cat >"$T/bin/cmake" <<'X'
#!/usr/bin/env bash
echo "$*" >>"$REGISTRO_CMAKE"
if [ "$1" = --build ]; then
  mkdir -p build/bin
  printf '#!/bin/sh\necho "orvacli $*"\n' >build/bin/orvacli
  chmod +x build/bin/orvacli
fi
X
chmod +x "$T/raiz/run.sh" "$T/raiz/scripts/install-deps.sh" "$T/bin/cmake"

falhar() { echo "FALHOU: $*" >&2; exit 1; }

REGISTRO_CMAKE="$T/cmake.log" PATH="$T/bin:$PATH" "$T/raiz/run.sh" listar >"$T/saida" 2>"$T/erros" ||
  falhar "run.sh terminou com erro: $(cat "$T/erros")"

configuracao=$(grep -- "-S . -B build" "$T/cmake.log") || falhar "cmake não foi configurado"
[[ " $configuracao " == *" -DORVA_TESTS=OFF "* ]] || falhar "testes não desligados: $configuracao"
compilacao=$(grep -- "--build" "$T/cmake.log") || falhar "nada foi compilado"
alvos=$(sed -n 's/.*--target //p' <<<"$compilacao")
[ "$alvos" = "orva2002 orvacli guiabar" ] || falhar "alvos compilados: '$alvos' ($compilacao)"

[ "$(cat "$T/saida")" = "orvacli listar" ] || falhar "saída do orvacli misturada: $(cat "$T/saida")"
mapfile -t linhas <"$T/erros"
[ "${#linhas[@]}" -eq 2 ] || falhar "esperadas duas linhas de andamento: $(cat "$T/erros")"
[[ "${linhas[0]}" == Instalando* ]] || falhar "primeira linha: ${linhas[0]}"
[[ "${linhas[1]}" == Compilando* ]] || falhar "segunda linha: ${linhas[1]}"

# Without a screen the desktop program is not built nor started: one line says
# why and points to orvacli, and the exit code is 1.
rm -f "$T/cmake.log"
codigo=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM REGISTRO_CMAKE="$T/cmake.log" PATH="$T/bin:$PATH" \
  "$T/raiz/run.sh" >"$T/saida" 2>"$T/erros" || codigo=$?
[ "$codigo" -eq 1 ] || falhar "sem tela, código $codigo: $(cat "$T/erros")"
[ "$(wc -l <"$T/erros")" -eq 1 ] || falhar "sem tela, esperada uma linha: $(cat "$T/erros")"
grep -q "sessão gráfica.*orvacli" "$T/erros" || falhar "sem tela: $(cat "$T/erros")"
[ ! -e "$T/cmake.log" ] || falhar "sem tela, compilou assim mesmo: $(cat "$T/cmake.log")"
echo "ok"
