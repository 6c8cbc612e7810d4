#!/usr/bin/env python3
"""Prints every plug-in on the demo database, as text and as trace, and
compares two such sets: a change to the shared code must leave what every
report prints as it was.

    scripts/saidas-demo.py gravar PASTA [--host build/bin/nrwhost]
    scripts/saidas-demo.py comparar PASTA_ANTES PASTA_DEPOIS
    scripts/saidas-demo.py conferir [--host build/bin/nrwhost] [--readme README.md] [--so EXPRESSAO]

Books print in both print models, with terms, and once more writing their
numbering back (on a copy of the database). The printing date is replaced
by a fixed text, so that two sets made on different days compare.

conferir prints these runs (books in both models) and the README's runs of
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

ANO = ["-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=31/12/2025"]
TERMOS = ["-p", "pImprimirTermos=1"]


def livro(plugin, estab, uf=None, extra=()):
    p = list(ANO) + list(TERMOS) + list(extra)
    if uf:
        p += ["-p", "pEstado=" + uf]
    return [(plugin, estab, p, True)]


def relatorio(plugin, estab, *params):
    return [(plugin, estab, list(params), False)]


EXECUCOES = (
    relatorio("frBookBackCover", "1;2", "-p", "pTituloLivro=Registro de Entradas", "-p", "pDataInicial=01/01/2026",
              "-p", "pDataFinal=31/12/2026")
    + relatorio("frBookPeriodControl", "", *ANO, "-p", "pTipoControleLivro=1..22")
    + relatorio("frMerchantBooksRequest", "1", "-p", "pDataIniApur=01/01/2025", "-p", "pDataFimApur=31/12/2025",
                "-p", "pTipoControleLivro=1;2;5;6", "-p", "pDataReq=15/01/2026")
    + relatorio("frOpeningClosingTerms", "1", "-p", "pTipoLivro=1", "-p", "pTermo=3", "-p", "pNumeroLivro=1", "-p",
                "pNumeroFolha=50", *ANO)
    + livro("frEntryBook", "1", extra=["-p", "pTotaisEstado=1", "-p", "pTotaisNatureza=1", "-p", "pListarEmitentes=1"])
    + livro("frEntryBook", "2", extra=["-p", "pTotaisEstado=1"])
    + livro("frEntryBookModelP1", "1", extra=["-p", "pTotaisEstado=1", "-p", "pTotaisNatureza=1",
                                               "-p", "pListarEmitentes=1"])
    + livro("frExitBook", "1", extra=["-p", "pTotaisEstado=1", "-p", "pTotaisNatureza=1"])
    + livro("frEntryExitBook", "1", extra=["-p", "pTotaisEstado=1", "-p", "pTotaisNatureza=1"])
    + livro("frIpiLedger", "1")
    + relatorio("frIpiStatement", "1", *ANO, "-p", "pDetalhar=1")
    + livro("frIcmsLedgerOtherStates", "1", "SP")
    + livro("frIcmsLedgerAL", "4", "AL")
    + livro("frIcmsLedgerSC", "3", "SC")
    + livro("frIcmsLedgerPR", "5", "PR")
    + livro("frIcmsLedgerRS", "2", "RS")
    + livro("frIcmsLedgerRSSimples", "2", "RS")
    + livro("frIcmsLedgerRSSimplified", "2", "RS", ["-p", "pImprimirApuracaoICMS=1"])
    + livro("frIcmsLedgerMT", "6", "MT")
    + livro("frIcmsLedgerMA", "7", "MA")
    + livro("frIcmsLedgerES", "10", "ES")
    + livro("frIcmsLedgerSE", "11", "SE")
    + livro("frIcmsLedgerDF", "8", "DF")
    + livro("frIcmsLedgerRJ", "9", "RJ")
    + livro("frIcmsLedgerMG", "12", "MG")
    + livro("frIcmsLedgerSP", "1", "SP", ["-p", "pImprimirApuracaoST=1"])
    + livro("frIcmsLedgerAP", "13")
    + livro("frIcmsLedgerPA", "14")
    + livro("frIcmsLedgerGO", "15")
    + livro("frIcmsLedgerBA", "16", "BA")
    + livro("frIcmsLedgerMS", "17", "MS")
    + livro("frIcmsLedgerRO", "18", "RO")
    + livro("frIcmsLedgerPE", "19;20", "PE")
    + livro("frIcmsLedgerPB", "21")
    + livro("frIcmsLedgerRN", "22")
    + livro("frIcmsLedgerCE", "23")
    + relatorio("frIcmsStatementRSNormal", "2", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementRJ", "9", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementDF", "8;9", "-p", "pDataInicial=01/03/2025", "-p", "pImpressaoIndividual=1")
    + relatorio("frIcmsStatementDF", "8", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementSP", "1", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementMG", "12", "-p", "pDataInicial=01/02/2025")
    + relatorio("frIcmsStatementMGVaf", "12", "-p", "pDataInicial=01/01/2025")
    + relatorio("frIcmsStatementAP", "13", "-p", "pDataInicial=01/03/2025")
    + relatorio("frDief2009", "14", "-p", "pDataInicial=01/03/2025")
    + relatorio("frStdaStatementSP", "1", "-p", "pCompetencia=01/01/2025")
    + relatorio("frInterstateOpsStatementRN", "22", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025")
    + relatorio("frInterstateOpsStatementRN", "22", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025",
                "-p", "pListarEstado=1")
    + relatorio("frGiaStatementPE", "19;20", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025")
    + relatorio("frAssetCreditSheetC", "1", *ANO)
    + relatorio("frAssetCreditSheetD", "1", *ANO)
    + relatorio("frAssetCreditCheck", "1", *ANO, "-p", "pTipoSituacao=1")
    + relatorio("frFixedAssetCreditCheck", "1", *ANO)
    + relatorio("frAssetPostingCheck", "1", "-p", "pDataFinal=15/12/2025")
    + relatorio("frCiapBlockGCheck", "1", "-p", "pDataInicialPer=01/12/2025", "-p", "pDataFinalPer=31/12/2025")
    + relatorio("frAssetCreditPreview", "1", *ANO)
    + relatorio("frFixedAssetCreditCheckInd", "2", "-p", "pDataAnterior=01/11/2025", "-p", "pDataAtual=01/12/2025")
    + relatorio("frDeclanIpmStatementRJ", "9", "-p", "pDataInicial=01/03/2026")
    + relatorio("frAnnex16", "24", "-p", "pDataInicial=01/02/2025", "-p", "pDataFinal=31/03/2025", "-p", "pTipoServico=8",
                "-p", "pOrdem=1")
    + relatorio("frProdepSefIIStatement", "20", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025")
    + relatorio("frProdepStatement", "25", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025")
    + relatorio("frProdepStatement", "25", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025", "-p",
                "pModelo=2")
    + relatorio("frDime2006", "3", "-p", "pDataInicial=01/03/2025")
    + relatorio("frAdvanceIcmsSummary", "2", "-p", "pCompetInicial=10/03/2025", "-p", "pCompetFinal=31/05/2025")
    + relatorio("frAdvanceIcmsSummary", "3;4", "-p", "pCompetInicial=01/11/2025", "-p", "pCompetFinal=31/12/2025")
    + relatorio("frDac2008", "4", "-p", "pDataInicial=01/03/2025")
    + relatorio("frAnnex14And15RS", "24", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025", "-p",
                "pOrdem=3")
    + relatorio("frIvaGareStatementSP", "1", "-p", "pPeriodo=01/02/2026", "-p", "pQtdVia=2", "-p", "pPercJuros=1",
                "-p", "pPercMulta=2")
    + relatorio("frGareStatementSP", "1", "-p", "pDataInicial=01/02/2026", "-p", "pDataFinal=28/02/2026",
                "-p", "pQtdeVia=2")
    + relatorio("frGareStatementSP", "1", "-p", "pDataInicial=01/02/2026", "-p", "pDataFinal=28/02/2026",
                "-p", "pQtdeVia=1", "-p", "pCalcularMultaJuros=1", "-p", "pDataPagamento=16/03/2026")
    + relatorio("frDefam", "1", "-p", "pExercicio=01/01/2026", "-p", "pTipoEmpresa=2;3")
    + relatorio("frIcmsStatementES", "10", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementRO", "18", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementMA", "7", "-p", "pDataInicial=01/02/2025")
    + relatorio("frIcmsStatementMT", "6", "-p", "pDataInicial=01/02/2025")
    + relatorio("frIcmsStatementOtherStates", "3;4", "-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025")
    + relatorio("frIcmsStatementPR", "5", "-p", "pCompetInicial=01/02/2025", "-p", "pCompetFinal=30/04/2025",
                "-p", "pFichaIndividual=1")
    + relatorio("frIcmsStatementByMonth", "5;6;7", "-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025")
    + relatorio("frIcmsStatementRSSimplified", "2", "-p", "pCompetInicial=01/07/2025", "-p", "pCompetFinal=31/12/2025")
    + relatorio("frIcmsStatementPB", "21", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementRN", "22", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementSE", "11", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementMS", "17", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementBA", "16", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsTaxSubstitution", "1;6;11", *ANO)
    + relatorio("frIcmsStatementGO", "15", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementMTFethab", "6", "-p", "pDataInicial=01/01/2025")
    + relatorio("frTaxByRate", "1;2", *ANO, "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p", "pModelo=2",
                "-p", "pQuebra=2")
    + relatorio("frTaxByRate", "1", *ANO, "-p", "pTipoImposto=10", "-p", "pTipoMovimento=2", "-p", "pModelo=1",
                "-p", "pOrdenar=1")
    + relatorio("frTaxByState", "1;2", *ANO, "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p", "pModelo=2",
                "-p", "pQuebra=1", "-p", "pOrdenar=1")
    + relatorio("frTaxByState", "1;2", *ANO, "-p", "pTipoImposto=13", "-p", "pTipoMovimento=1;2", "-p", "pModelo=2",
                "-p", "pQuebra=2", "-p", "pOrdenar=1", "-p", "pDetalharOperacao=1")
    + relatorio("frIcmsStatementCE", "23", "-p", "pDataInicial=01/03/2025")
    + relatorio("frIcmsStatementPE", "19;20", "-p", "pDataInicial=01/03/2025")
    + relatorio("frDotAssessmentStatement", "10", "-p", "pCompetencia=01/01/2025", "-p", "pDetalhamento=1")
    + relatorio("frSpedStandardStatement", "1", "-p", "pCompetInicial=01/03/2025")
    + relatorio("frDarStatementDF", "8", "-p", "pPeriodo=01/03/2025", "-p", "pQtdVias=2")
    + relatorio("frTaxByDate", "1;2", *ANO, "-p", "pModelo=3")
    + relatorio("frTaxByDate", "1", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025", "-p", "pModelo=2",
                "-p", "pQuebra=4")
    + relatorio("frIcmsByFiscalHistory", "1;2", *ANO, "-p", "pTipoMovimento=1;2", "-p", "pModelo=2", "-p", "pQuebra=2")
    + relatorio("frIcmsByFiscalHistory", "1", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025", "-p",
                "pTipoMovimento=1;2", "-p", "pModelo=1")
    + relatorio("frTaxByMunicipality", "1;2", *ANO, "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p",
                "pModelo=2", "-p", "pQuebra=1", "-p", "pIncluirCodigoMunicipio=1")
    + relatorio("frTaxByMunicipality", "1", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025", "-p",
                "pTipoImposto=1", "-p", "pModelo=1", "-p", "pOrdenar=1", "-p", "pSomenteFrete=1")
    + relatorio("frTaxByParty", "1;2", *ANO, "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p", "pModelo=2",
                "-p", "pQuebra=3")
    + relatorio("frPisCofinsByProduct", "29", *ANO, "-p", "pModelo=1", "-p", "pGerarTotalizacao=1;2;3;4", "-p",
                "pGerarDados=5;7;8")
    + relatorio("frPisCofinsByProduct", "29", *ANO, "-p", "pModelo=2", "-p", "pOrdenar=1")
    + relatorio("frPisCofinsByProduct", "29", *ANO, "-p", "pModelo=3", "-p", "pOrdenar=3", "-p", "pAgrupar=1;3;4", "-p",
                "pGerarTotalizacao=1;4")
    + relatorio("frTaxByProduct", "1", *ANO, "-p", "pListarICMS=1", "-p", "pModelo=1", "-p",
                "pGerarTotalizacao=5;6;7;18")
    + relatorio("frTaxByProduct", "1;2", *ANO, "-p", "pListarICMS=1", "-p", "pModelo=2", "-p", "pOrdenar=2")
    + relatorio("frTaxByProduct", "1", *ANO, "-p", "pListarIPI=1", "-p", "pModelo=3", "-p", "pOrdenar=3")
    + relatorio("frTaxByProduct", "1", *ANO, "-p", "pListarICMS=1", "-p", "pModelo=2", "-p", "pAgrupar=5;6", "-p",
                "pGerarTotalizacao=5;6")
    + relatorio("frTaxByProduct", "29", *ANO, "-p", "pListarPISCOFINS=1", "-p", "pModelo=1", "-p",
                "pGerarTotalizacao=1;2;3;4")
    + relatorio("frTaxByProduct", "29", *ANO, "-p", "pListarPISCOFINS=1", "-p", "pModelo=1", "-p", "pCST=1;50",
                "-p", "pModeloImpressao=2")
    + relatorio("frCreditTransfer", "1;2", *ANO, "-p", "pTipoImposto=1", "-p", "pModelo=2", "-p", "pQuebra=1",
                "-p", "pAliquota=12")
    + relatorio("frIcmsByDestinationState", "27", *ANO, "-p", "pModelo=1")
    + relatorio("frIcmsByDestinationState", "27", *ANO, "-p", "pModelo=2", "-p", "pSiglaEstado=RS")
    + relatorio("frFinancialSurchargeTotals", "1;2;27", *ANO)
    + relatorio("frTaxByOperationNature", "1;2;26", *ANO, "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p",
                "pModelo=2", "-p", "pQuebra=1")
    + relatorio("frTaxByOperationNature", "26", "-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025", "-p",
                "pTipoImposto=13", "-p", "pTipoMovimento=1;2", "-p", "pModelo=1", "-p", "pOrdenar=2")
    + relatorio("frSupplementByOperationNature", "1;26", *ANO, "-p", "pTipoMovimento=1;2", "-p", "pModelo=1",
                "-p", "pOrdenar=2")
    + relatorio("frAddedValueCalc", "1;2", "-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025", "-p",
                "pModelo=1")
    + relatorio("frAddedValueCalc", "1;2", "-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025", "-p",
                "pModelo=2")
    + relatorio("frAddedValueExclusion", "1;2", *ANO, "-p", "pTipoMovimento=12", "-p", "pModelo=2")
    + relatorio("frAddedValueExclusion", "1;2", *ANO, "-p", "pTipoMovimento=12", "-p", "pModelo=1", "-p",
                "pCalcularVlrAdicional=0")
    + relatorio("frTaxByParty", "1;2", *ANO, "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p", "pModelo=2",
                "-p", "pQuebra=2", "-p", "pListarInfAdicional=1")
    + relatorio("frTaxByParty", "1;2", "-p", "pDataInicial=01/07/2025", "-p", "pDataFinal=31/07/2025",
                "-p", "pTipoImposto=1", "-p", "pTipoMovimento=1", "-p", "pModelo=1", "-p", "pQuebra=3",
                "-p", "pOrdenar=1")
    + relatorio("frRevenueTotalsByParty", "1;2", "-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025",
                "-p", "pAssinCont=1", "-p", "pAssinSocio=1")
    + relatorio("frRevenueTotalsByParty", "1;2", "-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025",
                "-p", "pTipoPessoa=1")
    + relatorio("frPensionContribByProduct", "1;30", *ANO, "-p", "pTipoReceita=1", "-p", "pTipoMovimento=1;2",
                "-p", "pModelo=2", "-p", "pAgrupar=1;2", "-p", "pTotalizador=1;2")
    + relatorio("frPensionContribByProduct", "30", *ANO, "-p", "pTipoReceita=2", "-p", "pTipoMovimento=1;2",
                "-p", "pModelo=1", "-p", "pTotalizador=1")
    + relatorio("frOtherChargesByProduct", "30", *ANO, "-p", "pModelo=1", "-p", "pTipoMovimento=1;2",
                "-p", "pGerarTotalizacao=1;2")
    + relatorio("frOtherChargesByProduct", "1;30", *ANO, "-p", "pModelo=3", "-p", "pTipoMovimento=1;2",
                "-p", "pQuebraPorMovimento=1", "-p", "pGerarTotalizacao=2")
)


def gravar(pasta, host):
    os.makedirs(pasta, exist_ok=True)
    banco = os.path.join(pasta, "demo.db")
    if os.path.exists(banco):
        os.remove(banco)
    subprocess.run([host, "demo-db", banco], check=True, stdout=subprocess.DEVNULL)
    hoje = datetime.date.today().strftime("%d/%m/%Y")
    falhas = 0
    vistos = {}
    for plugin, estab, params, eh_livro in EXECUCOES:
        variantes = [("", [])]
        if eh_livro:
            variantes = [("-0", ["-p", "ReportFor=0"]), ("-1", ["-p", "ReportFor=1"]),
                         ("-gravado", ["-p", "ReportFor=1", "-p", "pAtualizarControleLivro=1", "--yes"])]
        n = vistos.get(plugin, 0)
        vistos[plugin] = n + 1
        base = plugin + ("" if n == 0 else "." + str(n))
        for sufixo, extra in variantes:
            db = banco
            if sufixo == "-gravado":
                db = os.path.join(pasta, "copia.db")
                shutil.copyfile(banco, db)
            for ext in ("txt", "json"):
                saida = os.path.join(pasta, base + sufixo + "." + ext)
                cmd = [host, "run", plugin, "--db", db, "--empresa", "1", "--estab", estab] + params + extra + ["-o", saida]
                r = subprocess.run(cmd, capture_output=True, text=True)
                log = r.stdout + r.stderr
                if r.returncode != 0:
                    falhas += 1
                    print("falhou:", " ".join(cmd), "\n", log, file=sys.stderr)
                for arquivo in (saida,):
                    if os.path.exists(arquivo):
                        with open(arquivo, encoding="utf-8") as f:
                            texto = f.read().replace(hoje, "<hoje>")
                        with open(arquivo, "w", encoding="utf-8") as f:
                            f.write(texto)
                with open(os.path.join(pasta, base + sufixo + "." + ext + ".log"), "w", encoding="utf-8") as f:
                    f.write(log.replace(pasta, "<pasta>").replace(hoje, "<hoje>"))
    # A plug-in the host finds that no run above prints would pass any comparison unseen.
    lista = subprocess.run([host, "list"], capture_output=True, text=True, check=True).stdout
    for linha in lista.splitlines():
        nome = linha.split("\t")[0].strip()
        if nome and nome not in vistos:
            falhas += 1
            print("sem execução neste script:", nome, file=sys.stderr)
    for extra in ("demo.db", "copia.db"):
        p = os.path.join(pasta, extra)
        if os.path.exists(p):
            os.remove(p)
    print(f"{len(os.listdir(pasta))} arquivos em {pasta}; {falhas} falha(s)")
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
        for plugin, estab, params, eh_livro in EXECUCOES:
            modelos = [["-p", "ReportFor=0"], ["-p", "ReportFor=1"]] if eh_livro else [[]]
            for extra in modelos:
                runs.append((plugin, ["--empresa", "1", "--estab", estab] + params + extra))
        runs += execucoes_do_readme(readme)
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
    c = sub.add_parser("comparar")
    c.add_argument("antes")
    c.add_argument("depois")
    v = sub.add_parser("conferir")
    v.add_argument("--host", default="build/bin/nrwhost")
    v.add_argument("--readme", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md"))
    v.add_argument("--tarefas", type=int, default=os.cpu_count() or 4)
    v.add_argument("--so", help="só os plug-ins cujo nome casa com esta expressão")
    a = ap.parse_args()
    if a.acao == "conferir":
        return conferir(os.path.abspath(a.host), a.readme, a.tarefas, a.so)
    if a.acao == "gravar":
        return gravar(os.path.abspath(a.pasta), a.host)
    return comparar(a.antes, a.depois)


if __name__ == "__main__":
    sys.exit(main())
