#!/usr/bin/env bash
# Photographs of orva2002 on a virtual 1024x768 screen, saved as PNG files under
# build/screenshots/ (or the folder given as first argument). Builds what it
# needs in build/ (or $BUILD_DIR) first. With --guia the pictures that the user
# guide shows are copied into docs/imagens/ as well.
set -euo pipefail
GUIA=0
if [ "${1:-}" = --guia ]; then GUIA=1; shift; fi
cd "$(dirname "$0")/.."
RAIZ=$PWD
BUILD_DIR=${BUILD_DIR:-$RAIZ/build}
SAIDA=${1:-$BUILD_DIR/screenshots}
mkdir -p "$SAIDA"
SAIDA=$(cd "$SAIDA" && pwd)

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$RAIZ" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# The photographing programs are test code (tests/ui, tests/app).
cmake -S "$RAIZ" -B "$BUILD_DIR" -DORVA_TESTS=ON >/dev/null
cmake --build "$BUILD_DIR" --target orva2002_instrumentado FotografiasJanela FotografiasFichas FotografiasDialogos FotografiasAssistente FotografiasAR FotografiasDemonstrativos FotografiasRendaVariavel FotografiasPagtos FotografiasAjuda FotografiasResumo FotografiasRendimentos FotografiasImpressao -j2 >/dev/null

# A private folder for the program's start-up directory, runtime folder and
# lock, so that a copy already running elsewhere is not disturbed.
TRABALHO=$(mktemp -d)
chmod 700 "$TRABALHO"
trap 'rm -rf "$TRABALHO"' EXIT

TELA="-screen 0 1024x768x24 -dpi 96"
export XDG_RUNTIME_DIR=$TRABALHO TMPDIR=$TRABALHO QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0

# The program itself, as it starts (orva2002's start, photographed).
(cd "$TRABALHO" && ORVA_SCREENSHOT="$SAIDA/00-programa.png" \
  xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/orva2002_instrumentado")

# The window's states, menus and dialogs, with returns kept in memory.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasJanela" "$SAIDA")

# The fichas of the identification, the other mandatory information, the
# assets, the income from legal entities, the other income and tax paid, the
# exclusively taxed income and the tax paid (with its limit dialog), and the
# pending-issue list in its window and in the side panel.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasFichas" "$SAIDA")

# The monthly income fichas with the dependents' CPFs, and the exempt income with its capital-gains dialog.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasRendimentos" "$SAIDA")

# The rural fichas of Brazil and abroad.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasAR" "$SAIDA")

# The capital-gains and foreign-currency fichas, their pages and notices.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasDemonstrativos" "$SAIDA")
# The variable-income ficha with its notice, and the import windows of the
# companion programs' files.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasRendaVariavel" "$SAIDA")

# The summary pages of both models and the conversion's dialogs.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasResumo" "$SAIDA")

# The dialogs of the commands: welcome, tutorial, help, new, open, delete,
# writing for delivery, quotas and refund, the notice without the transmission
# program, transmission, the payment gateway's offer and the backup copy.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasDialogos" "$SAIDA")

# The income-receipt wizard, page by page, and the calculator with a tape.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasAssistente" "$SAIDA")

# The payments ficha with its limit worksheets and the lists of the persons
# its payments name, and the restore's open dialog.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasPagtos" "$SAIDA")
# The keyword search of the help, and the help window on three of its pages.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasAjuda" "$SAIDA")

# The print dialogs: the list, the whole return or its parts, the slips' quotas, the receipt,
# and the PDF file asked for where there is no printer.
(cd "$TRABALHO" && xvfb-run -a -s "$TELA" "$BUILD_DIR/bin/FotografiasImpressao" "$SAIDA")

if [ "$GUIA" -eq 1 ]; then
  for foto in $(grep -o 'imagens/[^)]*\.png' "$RAIZ/docs/guia-do-usuario.md" | sort -u); do
    cp "$SAIDA/$(basename "$foto")" "$RAIZ/docs/$foto"
  done
fi

ls -1 "$SAIDA"/*.png
