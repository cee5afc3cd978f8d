#!/usr/bin/env bash
# orva2002 started where there is no screen: one Portuguese line pointing to
# orvacli and exit code 1, never Qt's abort in its platform plugin (the cases
# with a display or a platform chosen on purpose are in TesteSessaoGrafica).
set -uo pipefail
BIN=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cd "$T"
falhar() { echo "FALHOU: $*" >&2; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY= "$BIN/orva2002" >"$T/saida" 2>"$T/erros"
codigo=$?
[ "$codigo" -eq 1 ] || falhar "código $codigo: $(cat "$T/erros")"
[ "$(wc -l <"$T/erros")" -eq 1 ] || falhar "esperada uma linha: $(cat "$T/erros")"
grep -q "^O orva2002 precisa de uma sessão gráfica .*orvacli" "$T/erros" || falhar "mensagem: $(cat "$T/erros")"
[ ! -s "$T/saida" ] || falhar "saída inesperada: $(cat "$T/saida")"

echo "ok"
