#!/usr/bin/env bash
# Installs the stand-in for the transmission program (libNAVIRO21.so, built as
# the target NAVIRO21) for the current user, so that ORVA2004 finds it:
#   - the library is copied into its folder (default ~/.local/share/volpexa);
#   - "Vol-pex.ini" is written in the configuration folder that ORVA2004 looks
#     in (default $XDG_CONFIG_HOME, else ~/.config) with Path, versao and Origem;
#   - "NAVIRO21.INI" beside the library sets whether receipts offer the gateway.
#
# Usage: scripts/instalar-transmissor.sh [--biblioteca ARQ] [--pasta DIR] [--config DIR]
#                                         [--versao AAAAMM] [--origem X] [--gateway 0|1]
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
biblioteca=""
pasta="${HOME}/.local/share/volpexa"
config="${XDG_CONFIG_HOME:-${HOME}/.config}"
versao="200403"
origem="A"
gateway="1"

while [ $# -gt 0 ]; do
  case "$1" in
    --biblioteca) biblioteca="$2"; shift 2 ;;
    --pasta) pasta="$2"; shift 2 ;;
    --config) config="$2"; shift 2 ;;
    --versao) versao="$2"; shift 2 ;;
    --origem) origem="$2"; shift 2 ;;
    --gateway) gateway="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) echo "Opção desconhecida: $1" >&2; exit 2 ;;
  esac
done

if [ -z "$biblioteca" ]; then
  for candidata in "$raiz"/build/*/bin/transmissor/libNAVIRO21.so; do
    if [ -f "$candidata" ]; then biblioteca="$candidata"; break; fi
  done
fi
if [ -z "$biblioteca" ] || [ ! -f "$biblioteca" ]; then
  echo "Biblioteca libNAVIRO21.so não encontrada: construa o alvo NAVIRO21 ou indique --biblioteca." >&2
  exit 1
fi

# Every file goes in whole or not at all: written beside its place, then renamed.
gravar() {
  local destino="$1" temporario
  temporario="$(mktemp "${destino}.XXXXXX")"
  cat > "$temporario"
  sync "$temporario" 2>/dev/null || true
  mv -f "$temporario" "$destino"
}

mkdir -p "$pasta" "$config"
pasta="$(cd "$pasta" && pwd)"
gravar "$pasta/libNAVIRO21.so" < "$biblioteca"
chmod 0755 "$pasta/libNAVIRO21.so"
printf '[Transmissor]\nGateway=%s\n' "$gateway" | gravar "$pasta/NAVIRO21.INI"
printf '[Vol-Pex]\nPath=%s\nversao=%s\nOrigem=%s\n' "$pasta" "$versao" "$origem" | gravar "$config/Vol-pex.ini"

echo "Transmissor instalado em $pasta; configuração em $config/Vol-pex.ini"
