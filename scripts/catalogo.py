#!/usr/bin/env python3
"""Writes docs/CATALOGO.md, the catalogue of every report: its title (from
its definition, PLUGIN.report.json), what it prints and the commands of its
demo runs (from PLUGIN.demo.json, as `nrwhost exemplos PLUGIN` prints them).

    scripts/catalogo.py [--host build/bin/nrwhost]             writes it
    scripts/catalogo.py [--host build/bin/nrwhost] --conferir  fails when the file differs

The commands name the host as build/bin/nrwhost, whichever build runs them."""
import argparse
import difflib
import json
import os
import subprocess
import sys

import demos

PROGRAMA = "build/bin/nrwhost"
ARQUIVO = os.path.join(demos.RAIZ, "docs", "CATALOGO.md")

CABECALHO = """# Catalogue of the reports

Every report of the repository, with what it prints and the commands of its
demo runs. Made by `scripts/catalogo.py` from each plug-in's definition
(`PLUGIN.report.json`) and demo runs (`PLUGIN.demo.json`, beside it); do not
edit it by hand: `python3 scripts/catalogo.py --host build/bin/nrwhost` makes
it again, and the test `nrw_catalogo` fails while it differs from what the
script makes.

The commands print on the demo database, made first by
`build/bin/nrwhost demo-db demo.db`; `build/bin/nrwhost exemplos PLUGIN` prints
a report's commands, ready to paste. A book prints in its graphic model
(`-p ReportFor=1`); `-p ReportFor=0` gives the text model, and
`-p pAtualizarControleLivro=1 --yes` writes its numbering back.
"""


def celula(texto):
    return texto.replace("|", "\\|")


def fazer(host):
    execucoes = demos.ler()
    por_plugin = {}
    for e in execucoes:
        por_plugin.setdefault(e.plugin, []).append(e)
    plugins = sorted(por_plugin, key=lambda p: (por_plugin[p][0].pasta, p))
    # A report without demo runs would be missing here unseen.
    for definicao in demos.arquivos(".report.json"):
        plugin = os.path.basename(definicao)[: -len(".report.json")]
        if plugin not in por_plugin:
            raise SystemExit(f"{definicao}: o relatório não declara execuções de demonstração ({plugin}.demo.json)")
    linhas = [CABECALHO, "| Report | Title | What it prints |", "|---|---|---|"]
    secoes = []
    familia = None
    for p in plugins:
        pasta = por_plugin[p][0].pasta
        with open(os.path.join(demos.RAIZ, pasta, p + ".report.json"), encoding="utf-8") as f:
            titulo = json.load(f).get("title", "")
        linhas.append(f"| [{p}](#{p.lower()}) | {celula(titulo)} | {celula(por_plugin[p][0].nota)} |")
        if os.path.dirname(pasta) != familia:
            familia = os.path.dirname(pasta)
            secoes += [f"## {familia}", ""]
        r = subprocess.run([PROGRAMA, "exemplos", p], executable=host, capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit(f"nrwhost exemplos {p} falhou:\n{r.stdout}{r.stderr}")
        secoes += [f"### {p}", "", f"{titulo} (`{pasta}`)", "", "```sh", r.stdout.rstrip("\n"), "```", ""]
    return "\n".join(linhas) + "\n\n" + "\n".join(secoes)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--host", default=PROGRAMA)
    ap.add_argument("--conferir", action="store_true", help="só compara o arquivo com o que o script faz")
    a = ap.parse_args()
    texto = fazer(os.path.abspath(a.host))
    if not a.conferir:
        with open(ARQUIVO, "w", encoding="utf-8") as f:
            f.write(texto)
        print("gravado", ARQUIVO)
        return 0
    atual = open(ARQUIVO, encoding="utf-8").read() if os.path.exists(ARQUIVO) else ""
    if atual == texto:
        return 0
    for linha in list(difflib.unified_diff(atual.splitlines(), texto.splitlines(), "docs/CATALOGO.md", "o script",
                                           lineterm="", n=1))[:40]:
        print(linha)
    print("docs/CATALOGO.md não é o que scripts/catalogo.py faz: rode python3 scripts/catalogo.py --host "
          "build/bin/nrwhost e grave o resultado")
    return 1


if __name__ == "__main__":
    sys.exit(main())
