#!/usr/bin/env python3
"""Counts the display texts typed both in the windows (src/ui) and below them
(src/core ... src/fachada and the use cases): string literals of 12 characters
or more, adjacent literals joined as the compiler joins them, comments and
#include lines left out.
Each such text typed twice is a caption or label that a correction in one place
would silently part from the other.

    scripts/contar-rotulos-chave.py                  # the count
    scripts/contar-rotulos-chave.py --listar         # and the texts, one a line
    scripts/contar-rotulos-chave.py --raiz OUTRA/ARVORE
"""
import argparse
import pathlib
import re
import sys

MINIMO = 12
JANELAS = ["ui"]
MOTOR = ["core", "platform", "tables", "model", "calc", "demonstratives", "pending", "files", "imports", "store",
         "fachada", "usecases"]

# A string literal (with an optional encoding prefix), a comment, or anything else.
TOKEN = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'', re.S)
ENTRE_LITERAIS = re.compile(r"\s*")


def literais(texto):
    """The source's string literals, adjacent ones joined."""
    texto = "\n".join(l for l in texto.splitlines() if not l.lstrip().startswith("#include"))
    achados = []
    atual = None
    fim_anterior = -1
    for m in TOKEN.finditer(texto):
        bruto = m.group(0)
        if bruto.startswith("//") or bruto.startswith("/*"):
            continue
        if bruto.startswith("'"):
            if atual is not None:
                achados.append(atual)
                atual = None
            continue
        conteudo = m.group(1)
        if atual is not None and ENTRE_LITERAIS.fullmatch(texto, fim_anterior, m.start()):
            atual += conteudo
        else:
            if atual is not None:
                achados.append(atual)
            atual = conteudo
        fim_anterior = m.end()
    if atual is not None:
        achados.append(atual)
    return achados


def textos(raiz, pastas):
    encontrados = set()
    for pasta in pastas:
        for arquivo in sorted((raiz / "src" / pasta).rglob("*")):
            if arquivo.suffix not in (".cpp", ".hpp", ".h"):
                continue
            for literal in literais(arquivo.read_text(encoding="utf-8", errors="replace")):
                if len(literal) >= MINIMO:
                    encontrados.add(literal)
    return encontrados


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("--raiz", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path,
                            help="the repository's folder (by default the one of this script)")
    argumentos.add_argument("--listar", action="store_true", help="print the texts typed in both places")
    opcoes = argumentos.parse_args()
    if not (opcoes.raiz / "src" / "ui").is_dir():
        print(f"{opcoes.raiz}: não é a pasta do ORVA2004 (falta src/ui)", file=sys.stderr)
        return 2
    comuns = sorted(textos(opcoes.raiz, JANELAS) & textos(opcoes.raiz, MOTOR))
    if opcoes.listar:
        for texto in comuns:
            print(texto)
    print(len(comuns))
    return 0


if __name__ == "__main__":
    sys.exit(main())
