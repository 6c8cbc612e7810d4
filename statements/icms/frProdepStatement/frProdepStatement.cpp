#include "frProdepStatement.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrProdepStatement)

namespace {

class TMapEntrada : public TnMapa {
public:
    TField *ValorContabil = nullptr, *ValorICMS = nullptr, *IndEspecial = nullptr, *ChaveLctoFisEnt = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"ValorContabil", &ValorContabil},
                {"ValorICMS", &ValorICMS},
                {"IndEspecial", &IndEspecial},
                {"ChaveLctoFisEnt", &ChaveLctoFisEnt}};
    }
};

class TMapSaida : public TnMapa {
public:
    TField *ValorContabil = nullptr, *ValorICMS = nullptr, *IndEspecial = nullptr, *ChaveLctoFisSai = nullptr,
           *REGIAOGEOGR = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"ValorContabil", &ValorContabil},
                {"ValorICMS", &ValorICMS},
                {"IndEspecial", &IndEspecial},
                {"ChaveLctoFisSai", &ChaveLctoFisSai},
                {"REGIAOGEOGR", &REGIAOGEOGR}};
    }
};

// The product lines of the movement's postings of the company and
// establishment in the month that carry a PRODEPE indicator; exits with the
// region of the person's state. The accounting value is the line's own: the
// document's would count once for each of its lines.
std::string SqlLinhas(int movimento, const std::string& colunas, const std::string& fim = "") {
    const std::string l = movimento == 1 ? "ENT" : "SAI";
    std::string sql = "select " + colunas + " from LCTOFIS" + l + " L join LCTOFIS" + l +
                      "PRODUTO LP on (LP.CODIGOEMPRESA = L.CODIGOEMPRESA and LP.CHAVELCTOFIS" + l + " = L.CHAVELCTOFIS" +
                      l + ") join LCTOFIS" + l + "PRODUTOPRODEP P on (P.CODIGOEMPRESA = LP.CODIGOEMPRESA and " +
                      "P.CHAVELCTOFIS" + l + " = LP.CHAVELCTOFIS" + l + " and P.SEQ = LP.SEQ) ";
    if (movimento == 2)
        sql += "join PESSOA PE on (PE.CODIGOPESSOA = L.CODIGOPESSOA) join ESTADO ES on (ES.SIGLAESTADO = PE.SIGLAESTADO) ";
    return sql + "where L.CODIGOEMPRESA = :PCODIGOEMPRESA and L.CODIGOESTAB = :PCODIGOESTAB and L.DATALCTOFIS between " +
           ":PDATAINI and :PDATAFIM" + fim;
}

constexpr int kNordeste = 2;

// The variables of an entry line, of an exit line and of the totals (the
// entries' are the first four), in the order of a line's values.
const char* const kLinhaEntrada[] = {"pNIncentivadas", "pValorICMSNInc", "pIncentivas", "pValorICMSInc"};
const char* const kLinhaSaida[] = {"pNIncentivadas", "pValorICMSNInce", "pIncentivadas",
                                   "pValorICMSInc",  "pIncentForaNE",   "pVlrICMS"};
const char* const kTotais[] = {"pTotalNIncent", "pTotalICMSNIncent",  "pTotalIncent",
                               "pValorICMSInc", "pTotalIncentForaNE", "pTotalVlrICMS"};

// A line's values: its accounting value and ICMS as not incentivised or as
// incentivised, then again when the sale goes outside the Northeast.
TnDoubleArray Classificar(bool naoIncentivada, double valor, double icms, bool foraNordeste = false) {
    TnDoubleArray v(6, 0.0);
    v[naoIncentivada ? 0 : 2] = valor;
    v[naoIncentivada ? 1 : 3] = icms;
    if (foraNordeste) {
        v[4] = valor;
        v[5] = icms;
    }
    return v;
}

// The movement's totals: the first n of the lines' values.
void DeclararTotais(TnTotalizador& t, int n) {
    for (int i = 0; i < n; ++i) t.Coluna(kTotais[i]);
}

}  // namespace

void TfrProdepStatement::LerParametros() {
    DefinirPeriodo(ParamData("pDataInicial"), ParamData("pDataFinal"));
    FMovimento = ParamInteiro("pMovimento", 0);
    FAgruparMovimento = ParamInteiro("pMesmaPagina", 0);
    // The model is the parameter's value: writing the name would put 0 in
    // its place.
    FModelo = ParamInteiro("pModelo", 0);
}

void TfrProdepStatement::Carregar(const std::string& sql) {
    curDados = Nutildb::ExecutarSQL(sql, {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                          Variant::FromDate(PeriodoFinal())});
}

void TfrProdepStatement::CarregarDadosAnalitico(int movimento) {
    // Line by line: by date, then posting, then the posting's own order.
    const std::string chave = movimento == 1 ? "L.CHAVELCTOFISENT" : "L.CHAVELCTOFISSAI";
    Carregar(SqlLinhas(movimento,
                       movimento == 1 ? "LP.VALORCONTABIL, L.CHAVELCTOFISENT, P.INDESPECIAL, LP.VALORICMS"
                                      : "LP.VALORCONTABIL, L.CHAVELCTOFISSAI, P.INDESPECIAL, LP.VALORICMS, "
                                        "L.CODIGOPESSOA, ES.REGIAOGEOGR",
                       " order by L.DATALCTOFIS, " + chave + ", LP.SEQ"));
}

void TfrProdepStatement::CarregarDadosSintetico(int movimento) {
    if (movimento == 1)
        Carregar(SqlLinhas(1, "sum(LP.VALORCONTABIL) as VALORCONTABIL, sum(LP.VALORICMS) as VALORICMS, P.INDESPECIAL",
                           " group by P.INDESPECIAL"));
    else
        Carregar(SqlLinhas(2, "LP.VALORCONTABIL, LP.VALORICMS, P.INDESPECIAL, L.CODIGOPESSOA, ES.REGIAOGEOGR",
                           " order by P.INDESPECIAL"));
}

void TfrProdepStatement::ImprimirPeriodo() {
    if (FMovimento == 1 || FMovimento == 3) {
        if (FModelo == 1) CarregarDadosAnalitico(1);
        else CarregarDadosSintetico(1);
        ImprimirEntradas();
    }
    if (FMovimento == 2 || FMovimento == 3) {
        if (FModelo == 1) CarregarDadosAnalitico(2);
        else CarregarDadosSintetico(2);
        ImprimirSaidas();
    }
}

void TfrProdepStatement::Escrever(const char* const* nomes, int n, const TnDoubleArray& valores) {
    for (int i = 0; i < n; ++i) RepParam(nomes[i], FormatFloat("#,##0.00", valores[i]));
}

void TfrProdepStatement::Limpar(const char* const* nomes, int n) {
    for (int i = 0; i < n; ++i) RepParam(nomes[i], "");
}

void TfrProdepStatement::ImprimirLinha(const char* const* nomes, int n, const TnDoubleArray& linha,
                                       const TField* chave, int banda) {
    if (FModelo != 1) return;
    // The line's kind, and zero for the other.
    Escrever(nomes, n, linha);
    RepParam("pChaveLcto", chave->AsString());
    RepPrintSection(banda);
}

void TfrProdepStatement::ImprimirEntradas() {
    Limpar(kLinhaEntrada, 4);
    RepParam("pChaveLcto", "");
    RepParam("pTotalIncent", "");
    if (curDados->IsEmpty()) return;
    const TMapEntrada& e = *curDados->PegarMapa<TMapEntrada>();
    RepParam("pMovimento", "Entradas");
    RepPrintSection(12);
    RepPrintSection(8);
    TnTotalizador total(curDados.get());
    DeclararTotais(total, 4);
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        const TnDoubleArray linha =
            Classificar(e.IndEspecial->AsString() == "01", e.ValorContabil->AsFloat(), e.ValorICMS->AsFloat());
        ImprimirLinha(kLinhaEntrada, 4, linha, e.ChaveLctoFisEnt, 9);
        total.Somar(linha);
    }
    if (FModelo == 2) {
        // The one line of the month: every indicator other than "01" counts
        // as incentivised, not only the last one read.
        Escrever(kLinhaEntrada, 4, total.TotaisGerais());
        RepPrintSection(9);
    } else {
        ImprimirTotalEntrada(total);
    }
}

void TfrProdepStatement::ImprimirTotalEntrada(const TnTotalizador& total) {
    total.MostrarGeral(*GetParams());
    RepPrintSection(13);
    RepPrintSection(15);
    if (!Rep()->SuppressPageEnd && FAgruparMovimento == 1) Rep()->SetCSLIsPageEnd(true);
    Limpar(kTotais, 4);
}

void TfrProdepStatement::ImprimirSaidas() {
    Limpar(kLinhaSaida, 6);
    RepParam("pTotalIncent", "");
    if (curDados->IsEmpty()) return;
    const TMapSaida& s = *curDados->PegarMapa<TMapSaida>();
    RepParam("pMovimento", "Saídas");
    RepPrintSection(12);
    RepPrintSection(10);
    TnTotalizador total(curDados.get());
    DeclararTotais(total, 6);
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        const std::string indicador = s.IndEspecial->AsString();
        // In the one line of the synthetic model a line of another
        // indicator counts in no column, outside the Northeast as well as
        // inside it.
        if (FModelo == 2 && indicador != "01" && indicador != "02") continue;
        const TnDoubleArray linha = Classificar(indicador == "01", s.ValorContabil->AsFloat(), s.ValorICMS->AsFloat(),
                                                s.REGIAOGEOGR->AsInteger() != kNordeste);
        ImprimirLinha(kLinhaSaida, 6, linha, s.ChaveLctoFisSai, 11);
        total.Somar(linha);
    }
    if (FModelo == 2) {
        // The one line of the month, without a total.
        Escrever(kLinhaSaida, 6, total.TotaisGerais());
        RepParam("pChaveLcto", "");
        RepPrintSection(11);
        return;
    }
    ImprimirTotalSaida(total);
}

void TfrProdepStatement::ImprimirTotalSaida(const TnTotalizador& total) {
    total.MostrarGeral(*GetParams());
    RepPrintSection(14);
    Limpar(kTotais, 6);
}
