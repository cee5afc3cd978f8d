#!/usr/bin/env bash
# The include arrows between the folders of src/ui, against the floors the
# window is built in: a folder includes only folders on floors below its own.
# Folders on the same floor (the frames) do not include one another either.
#
#     scripts/setas-ui.sh              # this tree
#     scripts/setas-ui.sh OUTRA/ARVORE # another checkout
#
# Prints one line per arrow (from -> to, how many includes, which files), marks
# with "SOBE" an arrow that climbs a floor and with "LADO" one between folders
# of the same floor, and exits 1 when there is any such arrow or a folder that
# is on no floor.
set -euo pipefail

# Bottom to top; folders on one line share a floor.
ANDARES=(
    "base"
    "dialogos"
    "fichas demonstrativos resumo impressao"
    "importacao"
    "principal"
)

raiz=${1:-$(cd "$(dirname "$0")/.." && pwd)}
ui="$raiz/src/ui"
if [[ ! -d $ui ]]; then
    echo "setas-ui: $ui não existe" >&2
    exit 2
fi

declare -A andar
for i in "${!ANDARES[@]}"; do
    for pasta in ${ANDARES[$i]}; do
        andar[$pasta]=$i
    done
done

falhas=0
for dir in "$ui"/*/; do
    pasta=$(basename "$dir")
    if [[ -z ${andar[$pasta]+x} ]]; then
        echo "setas-ui: src/ui/$pasta não está em nenhum andar (ANDARES em scripts/setas-ui.sh)"
        falhas=1
    fi
done

# "from to file" for every include of another folder of src/ui.
setas=$(
    cd "$ui"
    for f in */*.hpp */*.cpp; do
        [[ -f $f ]] || continue
        de=${f%%/*}
        sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/\([A-Za-z0-9_]*\)/.*"|\1|p' "$f" |
            while read -r para; do
                if [[ $para != "$de" ]]; then echo "$de $para $(basename "$f")"; fi
            done
    done | sort -u
)

while read -r de para; do
    [[ -n $de ]] || continue
    arquivos=$(awk -v d="$de" -v p="$para" '$1 == d && $2 == p { print $3 }' <<<"$setas" | tr '\n' ' ')
    n=$(wc -w <<<"$arquivos")
    marca="    "
    if [[ -n ${andar[$de]+x} && -n ${andar[$para]+x} ]]; then
        if ((andar[$para] > andar[$de])); then
            marca="SOBE"
            falhas=1
        elif ((andar[$para] == andar[$de])); then
            marca="LADO"
            falhas=1
        fi
    fi
    printf '%s %-14s -> %-14s %3d  %s\n' "$marca" "$de" "$para" "$n" "${arquivos% }"
done < <(awk '{ print $1, $2 }' <<<"$setas" | sort -u)

exit $falhas
