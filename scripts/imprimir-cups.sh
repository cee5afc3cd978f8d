#!/usr/bin/env bash
# Tries the program's real printer path against a private CUPS server: starts a
# cupsd of its own (own configuration folder, own port, nothing of the system's
# CUPS touched) with a PDF printer as its default queue, prints through it with
# orvacli (no --pdf: the default printer, as the desktop program does), and
# checks the PDF files that come out with pdftotext.
#
# The printer is a queue that keeps what it receives: Qt hands CUPS the pages
# as PDF, and the queue's backend (a small script of this run, in the server's
# own folder of programs) writes each job unchanged into a file of its own. The return printed is a complete one with tax to pay in three quotas,
# made in a data folder of the run.
#
# Usage: scripts/imprimir-cups.sh [--bin PASTA] [--porta N] [--manter]
#   --bin    folder of orvacli (default build/test/bin)
#   --porta  port of the private server (default 8631)
#   --manter keep the run's folder (PDF files, server log) instead of removing it
# Exits 0 when every check passed. Not run by ./test.sh.
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
bin="$raiz/build/test/bin"
porta=8631
manter=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin="$2"; shift 2 ;;
    --porta) porta="$2"; shift 2 ;;
    --manter) manter=1; shift ;;
    *) echo "opção desconhecida: $1" >&2; exit 2 ;;
  esac
done

# The server and its tools: Debian's cups-daemon and cups-client.
if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
  echo "Instalando cups-daemon e cups-client"
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends cups-daemon cups-client
fi
command -v pdftotext >/dev/null || { echo "falta pdftotext (poppler-utils)" >&2; exit 2; }
[ -x "$bin/orvacli" ] || { echo "falta $bin/orvacli" >&2; exit 2; }

pasta="$(mktemp -d /tmp/orva-cups-XXXXXX)"
chmod 0755 "$pasta"
conf="$pasta/conf"; saida="$pasta/saida"; dados="$pasta/dados"
mkdir -p "$conf/ppd" "$conf/ssl" "$pasta/spool/tmp" "$pasta/cache" "$pasta/state" "$pasta/log" "$saida" "$dados" \
  "$pasta/bin/backend"
# The filters and the device run as the server's user, who writes the output file.
chmod 0777 "$saida" "$pasta/spool" "$pasta/spool/tmp" "$pasta/cache" "$pasta/state"
pid=""
terminar() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ "$manter" -eq 0 ]; then rm -rf "$pasta"; else echo "Pasta da execução: $pasta"; fi
}
trap terminar EXIT

# The server's programs are the system's, but for the backend of the PDF printer.
for d in /usr/lib/cups/*; do [ "$(basename "$d")" = backend ] || ln -s "$d" "$pasta/bin/"; done
cat > "$pasta/bin/backend/orvapdf" <<'BACKEND'
#!/bin/sh
# orvapdf:/FOLDER - job-id user title copies options [file]: the job's PDF into FOLDER/job-ID.pdf.
[ $# -eq 0 ] && { echo 'direct orvapdf "Unknown" "Impressora PDF do ORVA"'; exit 0; }
pasta="${DEVICE_URI#orvapdf:}"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$pasta/job-$1.pdf.tmp" && mv "$pasta/job-$1.pdf.tmp" "$pasta/job-$1.pdf"
BACKEND
chmod 0755 "$pasta/bin/backend/orvapdf"

usuario="$(id -un)"; grupo="$(id -gn)"
if [ "$(id -u)" -eq 0 ]; then usuario=lp; grupo=lp; fi
cat > "$conf/cups-files.conf" <<CONF
ServerRoot $conf
ServerBin $pasta/bin
RequestRoot $pasta/spool
TempDir $pasta/spool/tmp
CacheDir $pasta/cache
StateDir $pasta/state
AccessLog $pasta/log/access_log
ErrorLog $pasta/log/error_log
PageLog $pasta/log/page_log
Printcap $pasta/printcap
User $usuario
Group $grupo
SystemGroup $(id -gn)
Sandboxing Relaxed
CONF
cat > "$conf/cupsd.conf" <<CONF
Listen 127.0.0.1:$porta
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

cupsd -f -c "$conf/cupsd.conf" -s "$conf/cups-files.conf" &
pid=$!
export CUPS_SERVER="127.0.0.1:$porta"
for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
lpstat -r

lpadmin -p ORVA-PDF -E -v "orvapdf:$saida" -m raw -D "Impressora PDF do ORVA" 2>/dev/null
lpadmin -d ORVA-PDF
echo "Impressora padrão: $(lpstat -d)"

# Waits for the queue to empty, then names the last job's file.
guardar() {
  for _ in $(seq 150); do [ -z "$(lpstat -o ORVA-PDF 2>/dev/null)" ] && break; sleep 0.2; done
  local ultimo; ultimo="$(ls -t "$saida"/job-*.pdf 2>/dev/null | head -1)"
  [ -s "$ultimo" ] || { echo "FALHOU: nada saiu da impressora para $1" >&2; tail -20 "$pasta/log/error_log" >&2 || true; exit 1; }
  mv "$ultimo" "$saida/$1"
}

falhas=0
conferir() {  # arquivo, textos esperados...
  local arquivo="$saida/$1"; shift
  local texto; texto="$(pdftotext -raw -enc UTF-8 "$arquivo" - | tr -s ' \n' '  ')"
  for t in "$@"; do
    if [[ "$texto" != *"$t"* ]]; then echo "FALHOU: $(basename "$arquivo") não contém \"$t\""; falhas=$((falhas + 1)); fi
  done
  echo "$(basename "$arquivo"): $(pdfinfo "$arquivo" | awk '/^Pages:/ {print $2}') página(s), título \"$(pdfinfo "$arquivo" | sed -n 's/^Title: *//p')\""
}

orva() { "$bin/orvacli" --dados "$dados" --tabelas "$raiz/data/TabelasBase/" "$@"; }
cpf=52998224725
# A new return given R$ 40.000,00 received from individuals in January, through
# its exchange file, and its tax to pay split in three quotas.
orva nova "$cpf" "CONTRIBUINTE DA IMPRESSORA" >/dev/null
orva exportar-xml "$cpf" "$pasta/declaracao.xml"
sed -i '0,/Mes="1" RendPF="0"/s//Mes="1" RendPF="40000"/' "$pasta/declaracao.xml"
orva importar-xml "$pasta/declaracao.xml" >/dev/null
orva quotas "$cpf" 3 >/dev/null

orva imprimir declaracao "$cpf"
guardar declaracao.pdf
conferir declaracao.pdf "IMPOSTO DE RENDA - PESSOA FÍSICA" "DECLARAÇÃO DE AJUSTE ANUAL" "IDENTIFICAÇÃO DO CONTRIBUINTE" \
  "CONTRIBUINTE DA IMPRESSORA" "529.982.247-25" "JAN 40.000,00" "RESUMO" "Página 1 de"

orva imprimir darf "$cpf" --quotas 2
guardar darf.pdf
conferir darf.pdf "MINISTÉRIO DA VALDIVO" "DARF" "0211" "31/05/2004" "2ª quota do ORVA 2004" "529.982.247-25"

# The bar-code slip of the first quota, printed by the payment-slip library.
orva imprimir darf-codigo-barras "$cpf"
guardar darf-codigo-barras.pdf
conferir darf-codigo-barras.pdf "30/04/2004" "0211" "529.982.247-25" "Quota 1"

if [ "$falhas" -gt 0 ]; then echo "$falhas verificação(ões) falharam"; exit 1; fi
echo "Impressão pela impressora padrão conferida."
