"""The demo runs that each plug-in declares beside its definition, in
PLUGIN.demo.json:

    {"runs": [{"note": "what the run shows",
               "empresa": "3",
               "estab": "1;2",
               "params": {"pDataInicial": "01/01/2025", ...},
               "book": true,
               "actions": ["ExportacaoDAR"],
               "output": "dar.pdf",
               "record": false}]}

Every run is on the demo database (nrwhost demo-db), of company 1 unless
"empresa" names another (--empresa). "params" go
to -p in their order; "book" prints it in both print models (-p ReportFor=0
and 1) and, in the record, once more writing its numbering back (a book made
for one print model, whose definition omits ReportFor, needs no "book": it
prints as it is and, in the record, once more writing its numbering back); "actions"
are pressed after the print (--acao); "output" names the example's file
(nrwhost exemplos); "record": false leaves the run out of the record that
saidas-demo.py gravar makes, though it is checked and shown like the others.
nrwhost reads the same files (nrwhost exemplos PLUGIN)."""
import json
import os

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CHAVES = {"note", "empresa", "estab", "params", "book", "actions", "output", "record"}


class Execucao:
    def __init__(self, plugin, pasta, d, onde):
        desconhecidas = set(d) - CHAVES
        if desconhecidas:
            raise ValueError(f"{onde}: chave desconhecida {sorted(desconhecidas)[0]!r}")
        for chave in ("note", "estab", "params"):
            if chave not in d:
                raise ValueError(f"{onde}: falta {chave!r}")
        self.plugin = plugin
        self.pasta = pasta  # the plug-in's folder, from the sources' root
        self.nota = d["note"]
        self.empresa = d.get("empresa", "1")
        self.estab = d["estab"]
        self.params = [a for nome, valor in d["params"].items() for a in ("-p", f"{nome}={valor}")]
        self.livro = bool(d.get("book", False))
        self.acoes = [a for acao in d.get("actions", []) for a in ("--acao", acao)]
        self.saida = d.get("output")
        self.registrar = bool(d.get("record", True))
        # A book made for one print model (its definition takes the book's
        # parameters but ReportFor): printed as it is, and once more writing
        # its numbering back.
        self.modelo_fixo = False
        definicao = os.path.join(RAIZ, pasta, plugin + ".report.json")
        if os.path.exists(definicao):
            with open(definicao, encoding="utf-8") as f:
                dd = json.load(f)
            self.modelo_fixo = "livro" in dd.get("include", []) and "ReportFor" in dd.get("omit", [])

    def argumentos(self):
        """What follows the plug-in's name in nrwhost run, without --db and -o."""
        return ["--empresa", self.empresa, "--estab", self.estab] + self.params + self.acoes


def arquivos(sufixo, raiz=RAIZ):
    """The plug-ins' files named frNAME + sufixo under the sources, from the
    root and in name order; builds, the host's and the tests' own plug-ins
    left out."""
    out = []
    for pasta, subpastas, nomes in os.walk(raiz):
        rel = os.path.relpath(pasta, raiz)
        subpastas[:] = [d for d in subpastas
                        if d != "testing" and not (rel == "." and (d.startswith(("build", ".")) or d == "host"))]
        out += [os.path.normpath(os.path.join(rel, n)) for n in nomes if n.startswith("fr") and n.endswith(sufixo)]
    return sorted(out)


def ler(raiz=RAIZ):
    """Every plug-in's demo runs, in the order of the plug-ins' folders and, in
    each, of its file."""
    out = []
    for arquivo in arquivos(".demo.json", raiz):
        plugin = os.path.basename(arquivo)[: -len(".demo.json")]
        with open(os.path.join(raiz, arquivo), encoding="utf-8") as f:
            d = json.load(f)
        if set(d) != {"runs"} or not d["runs"]:
            raise ValueError(f"{arquivo}: esperava {{\"runs\": [...]}} com ao menos uma execução")
        for k, r in enumerate(d["runs"]):
            out.append(Execucao(plugin, os.path.dirname(arquivo), r, f"{arquivo}: runs[{k}]"))
    return out
