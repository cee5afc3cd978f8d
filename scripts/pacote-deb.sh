#!/usr/bin/env bash
# Builds the Debian package of ORVA2004 (Release, in build/pacote/), installs it
# with apt on this machine, starts the installed orva2002 on a virtual screen
# and orvacli in a new folder, then removes the package and checks that nothing
# of it is left. Needs root (or sudo) for apt. Not run by ./test.sh.
#   scripts/pacote-deb.sh            everything
#   scripts/pacote-deb.sh --manter   leaves the package installed
set -euo pipefail
cd "$(dirname "$0")/.."
RAIZ=$PWD
BUILD=${BUILD_DIR:-$RAIZ/build/pacote}
MANTER=0
[ "${1:-}" = --manter ] && MANTER=1
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

passo() { echo "== $*"; }
falhar() { echo "FALHOU: $*" >&2; exit 1; }

passo "Dependências de compilação"
scripts/install-deps.sh
# dpkg-dev makes the package; x11-utils' xwininfo sees the installed program's window.
for p in dpkg-dev x11-utils; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "$p"
  fi
done

passo "Compilando (Release) em $BUILD"
LANCADOR=()
command -v ccache >/dev/null && LANCADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF -DORVA_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr "${LANCADOR[@]}" \
  >"$BUILD.log" 2>&1 ||
  { tail -n 30 "$BUILD.log"; falhar "configuração"; }
cmake --build "$BUILD" -j"$(nproc)" >>"$BUILD.log" 2>&1 || { tail -n 30 "$BUILD.log"; falhar "compilação"; }

passo "Gerando o pacote"
(cd "$BUILD" && rm -f orva2004_*.deb && cpack -G DEB >>"$BUILD.log" 2>&1) || { tail -n 30 "$BUILD.log"; falhar "cpack"; }
PACOTE=$(ls "$BUILD"/orva2004_*.deb)
echo "$PACOTE"
dpkg-deb --field "$PACOTE" Package Version Architecture Depends

passo "Instalando com apt"
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq "$PACOTE" >/dev/null
dpkg -L orva2004

TRABALHO=$(mktemp -d)
chmod 755 "$TRABALHO"
mkdir -m 700 "$TRABALHO/execucao"
trap 'rm -rf "$TRABALHO"' EXIT

passo "orva2002 instalado, numa tela virtual, com uma pasta de usuário nova"
PASTA="$TRABALHO/usuario/ORVA2004"
# The installed program is started and ended once its main window is on the screen.
JANELA="$TRABALHO/janela"
(cd "$TRABALHO" && HOME="$TRABALHO/usuario" XDG_RUNTIME_DIR="$TRABALHO/execucao" QT_QPA_PLATFORM=xcb JANELA="$JANELA" \
  timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    orva2002 & programa=$!
    for _ in $(seq 90); do
      if xwininfo -root -tree | grep "\"ORVA 2004\"" >"$JANELA"; then kill "$programa"; exit 0; fi
      kill -0 "$programa" 2>/dev/null || exit 1
      sleep 1
    done
    kill "$programa"; exit 1') || falhar "orva2002 não mostrou a janela"
[ -f "$PASTA/ORVA2004.INI" ] || falhar "sem $PASTA/ORVA2004.INI"
[ -f "$PASTA/TabelasBase/UFs.txt" ] || falhar "sem as tabelas em $PASTA/TabelasBase"
[ "$(stat -c %a "$PASTA")" = 700 ] || falhar "a pasta $PASTA está aberta a outros usuários ($(stat -c %a "$PASTA"))"
echo "janela na tela: $(head -n 1 "$JANELA" | sed 's/^ *//'); pasta do usuário (só do dono):"
ls -ld "$PASTA"
ls "$PASTA"

passo "orva2002 sem tela"
codigo=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$TRABALHO/usuario" orva2002 2>"$TRABALHO/erro" || codigo=$?
[ "$codigo" -eq 1 ] || falhar "sem tela, código $codigo"
cat "$TRABALHO/erro"

passo "orvacli instalado numa pasta nova"
mkdir "$TRABALHO/contador"
cd "$TRABALHO/contador"
orvacli nova 529.982.247-25 "FULANO DE TAL"
orvacli nova 111.444.777-35 "CICLANO DA SILVA" --simplificada
orvacli listar
orvacli tabela UFs | head -n 3
codigo=0
orvacli verificar --todas || codigo=$?
echo "verificar --todas: código $codigo"
cd "$RAIZ"

if [ "$MANTER" -eq 1 ]; then
  passo "Pacote mantido instalado"
  exit 0
fi

passo "Removendo o pacote"
ARQUIVOS=$(dpkg -L orva2004 | grep -v '^/\.$')
# Purged, so that dpkg keeps no record of it either.
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get purge -y -qq orva2004 >/dev/null
if dpkg-query -W orva2004 >/dev/null 2>&1; then falhar "o dpkg ainda conhece o pacote"; fi
for f in /usr/lib/orva2004 /usr/share/orva2004 /usr/bin/orva2002 /usr/bin/orvacli /usr/share/applications/orva2004.desktop; do
  [ ! -e "$f" ] && [ ! -L "$f" ] || falhar "sobrou $f"
done
echo "removido; nenhum dos $(wc -l <<<"$ARQUIVOS") caminhos do pacote ficou."
passo "Pronto"
