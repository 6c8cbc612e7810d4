#!/usr/bin/env python3
"""Prints every plug-in on the demo database, as text and as trace, and
compares two such sets: a change to the shared code must leave what every
report prints as it was.

    scripts/saidas-demo.py gravar PASTA [--host build/bin/nrwhost] [--banco sqlite|firebird] [--ordem-invertida]
                                [--tarefas N]
    scripts/saidas-demo.py comparar PASTA_ANTES PASTA_DEPOIS
    scripts/saidas-demo.py bancos [--host build/bin/nrwhost] [--tarefas N]
    scripts/saidas-demo.py conferir [--host build/bin/nrwhost] [--readme README.md] [--so EXPRESSAO]

The runs are those each plug-in declares beside its definition
(PLUGIN.demo.json, read by demos.py), but those it keeps out of the record.
Books print in both print models and once more writing their numbering back
(on a copy of the database). The printing date is replaced by a fixed text,
so that two sets made on different days compare. --banco firebird prints
them on the demo database made as a Firebird file, --ordem-invertida on
SQLite reading its tables the other way round (the rows a query leaves in no
order come reversed); bancos prints the three sets and compares them: a
report prints the same from either backend, whatever order the engine gives
the rows its query leaves in no order.

conferir prints every demo run (books in both models) and the README's runs of
the demo database, and fails on any text the writer cut that its label does
not allow to be cut, and on two texts of one line closer than a blank, naming
the report, band and labels."""
import argparse
import concurrent.futures
import datetime
import difflib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

import demos

# Every plug-in's demo runs, from the PLUGIN.demo.json beside its definition.
EXECUCOES = demos.ler()


def gravar(pasta, host, tipo="sqlite", tarefas=1, invertida=False, todos=True):
    os.makedirs(pasta, exist_ok=True)
    ambiente = dict(os.environ)
    if invertida:
        ambiente["NRW_SQLITE_ORDEM_INVERTIDA"] = "1"
    # The demo database of either backend: the host takes a .fdb file as Firebird.
    ext_banco = ".fdb" if tipo == "firebird" else ".db"
    trabalho = tempfile.mkdtemp(prefix="gravar-", dir=pasta)
    try:
        return gravar_em(pasta, trabalho, host, ext_banco, tarefas, ambiente, todos)
    finally:
        # Not left among the outputs, whatever stopped the runs.
        shutil.rmtree(trabalho, ignore_errors=True)


def gravar_em(pasta, trabalho, host, ext_banco, tarefas, ambiente, todos):
    banco = os.path.join(trabalho, "demo" + ext_banco)
    subprocess.run([host, "demo-db", banco], check=True, stdout=subprocess.DEVNULL)
    # The runs that write their numbering back each get a copy of a file no run
    # opens: a Firebird file copied while in use may be caught mid-write.
    intacto = os.path.join(trabalho, "intacto" + ext_banco)
    shutil.copyfile(banco, intacto)
    dia = datetime.date.today()
    hoje = dia.strftime("%d/%m/%Y")
    # The date written out ("31 de março de 2025"), as the closing blocks print it.
    meses = ["janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
             "novembro", "dezembro"]
    extenso = f"{dia:%d} de {meses[dia.month - 1]} de {dia:%Y}"
    trabalhos = []
    vistos = {}
    for e in EXECUCOES:
        if not e.registrar:
            continue
        plugin = e.plugin
        variantes = [("", [])]
        if e.livro:
            variantes = [("-0", ["-p", "ReportFor=0"]), ("-1", ["-p", "ReportFor=1"]),
                         ("-gravado", ["-p", "ReportFor=1", "-p", "pAtualizarControleLivro=1", "--yes"])]
        elif e.modelo_fixo:
            variantes = [("", []), ("-gravado", ["-p", "pAtualizarControleLivro=1", "--yes"])]
        n = vistos.get(plugin, 0)
        vistos[plugin] = n + 1
        base = plugin + ("" if n == 0 else "." + str(n))
        for sufixo, extra in variantes:
            trabalhos.append((plugin, base + sufixo, e.argumentos() + extra, sufixo == "-gravado"))

    def rodar(k):
        plugin, nome, args, copia = trabalhos[k]
        db = banco
        if copia:
            db = os.path.join(trabalho, f"copia{k}" + ext_banco)
            shutil.copyfile(intacto, db)
        falhas = []
        # Text then trace, on one file: the trace of a run that writes back
        # shows the numbering the text's run left.
        for ext in ("txt", "json"):
            saida = os.path.join(pasta, nome + "." + ext)
            cmd = [host, "run", plugin, "--db", db] + args + ["-o", saida]
            r = subprocess.run(cmd, capture_output=True, text=True, env=ambiente)
            log = r.stdout + r.stderr
            if r.returncode != 0:
                falhas.append("falhou: " + " ".join(cmd) + "\n" + log)
            if os.path.exists(saida):
                with open(saida, encoding="utf-8") as f:
                    texto = f.read().replace(hoje, "<hoje>").replace(extenso, "<hoje>")
                with open(saida, "w", encoding="utf-8") as f:
                    f.write(texto)
            # The database's own name and folder differ between the two backends.
            log = log.replace(db, "<banco>").replace(trabalho, "<pasta>").replace(pasta, "<pasta>")
            with open(os.path.join(pasta, nome + "." + ext + ".log"), "w", encoding="utf-8") as f:
                f.write(log.replace(hoje, "<hoje>"))
        if copia:
            os.remove(db)
        return falhas

    falhas = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, tarefas)) as ex:
        for f in ex.map(rodar, range(len(trabalhos))):
            for texto in f:
                falhas += 1
                print(texto, file=sys.stderr)
    # A plug-in the host finds that no run above prints would pass any comparison unseen.
    lista = subprocess.run([host, "list"], capture_output=True, text=True, check=True).stdout if todos else ""
    for linha in lista.splitlines():
        nome = linha.split("\t")[0].strip()
        if nome and nome not in vistos:
            falhas += 1
            print(f"sem execução de demonstração gravada ({nome}.demo.json):", nome, file=sys.stderr)
    print(f"{len(os.listdir(pasta)) - 1} arquivos em {pasta}; {falhas} falha(s)")
    return 1 if falhas else 0


def comparar(antes, depois):
    nomes = sorted(set(os.listdir(antes)) | set(os.listdir(depois)))
    diferentes = 0
    for nome in nomes:
        a, b = os.path.join(antes, nome), os.path.join(depois, nome)
        if not os.path.exists(a) or not os.path.exists(b):
            print("só em um dos dois:", nome)
            diferentes += 1
            continue
        ta, tb = open(a, encoding="utf-8").read(), open(b, encoding="utf-8").read()
        if ta != tb:
            diferentes += 1
            print("diferente:", nome)
            for linha in list(difflib.unified_diff(ta.splitlines(), tb.splitlines(), lineterm="", n=1))[:12]:
                print("   ", linha[:160])
    print(f"{len(nomes)} arquivos, {diferentes} diferente(s)")
    return 1 if diferentes else 0


def bancos(host, tarefas):
    pasta = tempfile.mkdtemp(prefix="bancos-")
    try:
        a, b, c = (os.path.join(pasta, n) for n in ("sqlite", "firebird", "sqlite-invertido"))
        # The test build's own plug-ins have no demo runs: the record of each
        # backend is the demo runs' alone.
        falhas = gravar(a, host, "sqlite", tarefas, todos=False) + gravar(b, host, "firebird", tarefas, todos=False)
        falhas += gravar(c, host, "sqlite", tarefas, invertida=True, todos=False)
        diferentes = comparar(a, b)
        print("com as linhas que as consultas deixam sem ordem ao contrário:")
        diferentes += comparar(a, c)
        return 1 if diferentes or falhas else 0
    finally:
        shutil.rmtree(pasta, ignore_errors=True)


def execucoes_do_readme(readme):
    """The README's runs on demo.db: (plugin, the arguments after the plug-in's name, without -o)."""
    with open(readme, encoding="utf-8") as f:
        linhas = f.read().splitlines()
    comandos, atual = [], None
    for linha in linhas:
        sem_comentario = re.sub(r"\s+#.*$", "", linha).rstrip()
        if atual is None:
            if not sem_comentario.startswith("build/bin/nrwhost run "):
                continue
            atual = ""
        continua = sem_comentario.endswith("\\")
        atual += " " + sem_comentario.rstrip("\\")
        if not continua:
            comandos.append(atual)
            atual = None
    out = []
    for c in comandos:
        args = shlex.split(c)[2:]
        if "--db" not in args or args[args.index("--db") + 1] != "demo.db":
            continue
        i = args.index("--db")
        del args[i:i + 2]
        if "-o" in args:
            i = args.index("-o")
            del args[i:i + 2]
        out.append((args[0], args[1:]))
    return out


def conferir(host, readme, tarefas, so=None):
    pasta = tempfile.mkdtemp(prefix="conferir-")
    try:
        banco = os.path.join(pasta, "demo.db")
        subprocess.run([host, "demo-db", banco], check=True, stdout=subprocess.DEVNULL)
        runs = []
        for e in EXECUCOES:
            modelos = [["-p", "ReportFor=0"], ["-p", "ReportFor=1"]] if e.livro else [[]]
            for extra in modelos:
                runs.append((e.plugin, e.argumentos() + extra))
        # The README's runs are mostly demo runs too: each printed once.
        for r in execucoes_do_readme(readme):
            if r not in runs:
                runs.append(r)
        if so:
            runs = [r for r in runs if re.search(so, r[0])]

        def rodar(k):
            plugin, args = runs[k]
            sub = os.path.join(pasta, str(k))
            os.makedirs(sub)
            db = banco
            if "--yes" in args:
                db = os.path.join(sub, "demo.db")
                shutil.copyfile(banco, db)
            saida = os.path.join(sub, "saida.json")
            cmd = [host, "run", plugin, "--db", db] + args + ["-o", saida]
            r = subprocess.run(cmd, capture_output=True, text=True)
            problemas = []
            if r.returncode != 0:
                problemas.append((("falhou",), "falhou: " + (r.stdout + r.stderr).strip()))
            elif os.path.exists(saida):
                with open(saida, encoding="utf-8") as f:
                    itens = json.load(f)
                for it in itens:
                    if it["kind"] == "cut":
                        problemas.append((("cut", it["band"], it["object"]),
                                          f"banda {it['band']}, rótulo {it['object']}: {it['text']!r} impresso "
                                          f"como {it['shown']!r}"))
                    elif it["kind"] == "close":
                        a, b = it["objects"]
                        problemas.append((("close", *it["bands"], a["object"], b["object"]),
                                          f"bandas {it['bands'][0]}/{it['bands'][1]}, rótulos {a['object']} e "
                                          f"{b['object']} encostados: {a['text']!r} {b['text']!r}"))
            shutil.rmtree(sub, ignore_errors=True)
            return plugin, " ".join(shlex.quote(a) for a in args), problemas

        com_problema = 0
        vistos = set()
        with concurrent.futures.ThreadPoolExecutor(max_workers=tarefas) as ex:
            for plugin, args, problemas in ex.map(rodar, range(len(runs))):
                if not problemas:
                    continue
                com_problema += 1
                # Each label once a report: its first case and how often it recurs.
                contagem, exemplo = {}, {}
                for chave, texto in problemas:
                    contagem[chave] = contagem.get(chave, 0) + 1
                    exemplo.setdefault(chave, texto)
                novos = [c for c in exemplo if (plugin, c) not in vistos]
                print(f"{plugin} {args}" + ("" if novos else " (os mesmos rótulos de antes)"))
                for c in novos:
                    vistos.add((plugin, c))
                    print("   ", exemplo[c] + (f" (e mais {contagem[c] - 1} vezes)" if contagem[c] > 1 else ""))
        print(f"{len(runs)} execuções, {com_problema} com texto cortado ou encostado")
        return 1 if com_problema else 0
    finally:
        shutil.rmtree(pasta, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest="acao", required=True)
    g = sub.add_parser("gravar")
    g.add_argument("pasta")
    g.add_argument("--host", default="build/bin/nrwhost")
    g.add_argument("--banco", choices=("sqlite", "firebird"), default="sqlite",
                   help="o banco de demonstração em que os relatórios imprimem")
    g.add_argument("--tarefas", type=int, default=1)
    g.add_argument("--ordem-invertida", action="store_true",
                   help="no SQLite, as linhas que a ordem das consultas deixa em aberto ao contrário")
    c = sub.add_parser("comparar")
    c.add_argument("antes")
    c.add_argument("depois")
    d = sub.add_parser("bancos")
    d.add_argument("--host", default="build/bin/nrwhost")
    d.add_argument("--tarefas", type=int, default=os.cpu_count() or 4)
    v = sub.add_parser("conferir")
    v.add_argument("--host", default="build/bin/nrwhost")
    v.add_argument("--readme", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md"))
    v.add_argument("--tarefas", type=int, default=os.cpu_count() or 4)
    v.add_argument("--so", help="só os plug-ins cujo nome casa com esta expressão")
    a = ap.parse_args()
    if a.acao == "conferir":
        return conferir(os.path.abspath(a.host), a.readme, a.tarefas, a.so)
    if a.acao == "bancos":
        return bancos(os.path.abspath(a.host), a.tarefas)
    if a.acao == "gravar":
        return gravar(os.path.abspath(a.pasta), os.path.abspath(a.host), a.banco, a.tarefas, a.ordem_invertida)
    return comparar(a.antes, a.depois)


if __name__ == "__main__":
    sys.exit(main())
