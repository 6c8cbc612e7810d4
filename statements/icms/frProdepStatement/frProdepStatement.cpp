#include "frProdepStatement.h"

#include "Nutildb.h"
#include "SysUtils.h"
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
std::string SqlLinhas(int movimento, const std::string& colunas, const char* fim = "") {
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
// entries' are the first four), in the order of TRecTotal's members.
const char* const kLinhaEntrada[] = {"pNIncentivadas", "pValorICMSNInc", "pIncentivas", "pValorICMSInc"};
const char* const kLinhaSaida[] = {"pNIncentivadas", "pValorICMSNInce", "pIncentivadas",
                                   "pValorICMSInc",  "pIncentForaNE",   "pVlrICMS"};
const char* const kTotais[] = {"pTotalNIncent", "pTotalICMSNIncent",  "pTotalIncent",
                               "pValorICMSInc", "pTotalIncentForaNE", "pTotalVlrICMS"};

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
    Carregar(SqlLinhas(movimento, movimento == 1 ? "LP.VALORCONTABIL, L.CHAVELCTOFISENT, P.INDESPECIAL, LP.VALORICMS"
                                                 : "LP.VALORCONTABIL, L.CHAVELCTOFISSAI, P.INDESPECIAL, LP.VALORICMS, "
                                                   "L.CODIGOPESSOA, ES.REGIAOGEOGR"));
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

void TfrProdepStatement::Totalizar(const TRecTotal& r) {
    const auto v = r.Valores();
    FTotal = {FTotal.NIncentivadas + v[0],    FTotal.ICMSNIncentivadas + v[1], FTotal.Incentivas + v[2],
              FTotal.ICMSIncentivadas + v[3], FTotal.IncentivadaForaNO + v[4], FTotal.ICMSForaNO + v[5]};
}

void TfrProdepStatement::Escrever(const char* const* nomes, int n, const TRecTotal& r) {
    const auto v = r.Valores();
    for (int i = 0; i < n; ++i) RepParam(nomes[i], FormatFloat("#,##0.00", v[i]));
}

void TfrProdepStatement::Limpar(const char* const* nomes, int n) {
    for (int i = 0; i < n; ++i) RepParam(nomes[i], "");
}

void TfrProdepStatement::Classificar(bool naoIncentivada, double valor, double icms) {
    (naoIncentivada ? FDetalhe.NIncentivadas : FDetalhe.Incentivas) = valor;
    (naoIncentivada ? FDetalhe.ICMSNIncentivadas : FDetalhe.ICMSIncentivadas) = icms;
}

void TfrProdepStatement::FecharLinha(const char* const* nomes, int n, const TField* chave, int banda) {
    if (FModelo == 1) {
        // The line's kind, and zero for the other.
        Escrever(nomes, n, FDetalhe);
        RepParam("pChaveLcto", chave->AsString());
        RepPrintSection(banda);
    }
    Totalizar(FDetalhe);
    LimparDetalhe(FDetalhe);
}

void TfrProdepStatement::ImprimirEntradas() {
    Limpar(kLinhaEntrada, 4);
    RepParam("pChaveLcto", "");
    RepParam("pTotalIncent", "");
    IniciarTotal();
    LimparDetalhe(FDetalhe);
    if (curDados->IsEmpty()) return;
    const TMapEntrada& e = *curDados->PegarMapa<TMapEntrada>();
    RepParam("pMovimento", "Entradas");
    RepPrintSection(12);
    RepPrintSection(8);
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        Classificar(e.IndEspecial->AsString() == "01", e.ValorContabil->AsFloat(), e.ValorICMS->AsFloat());
        FecharLinha(kLinhaEntrada, 4, e.ChaveLctoFisEnt, 9);
    }
    if (FModelo == 2) {
        // The one line of the month: every indicator other than "01" counts
        // as incentivised, not only the last one read.
        Escrever(kLinhaEntrada, 4, FTotal);
        RepPrintSection(9);
    } else {
        ImprimirTotalEntrada();
        IniciarTotal();
    }
}

void TfrProdepStatement::ImprimirTotalEntrada() {
    Escrever(kTotais, 4, FTotal);
    RepPrintSection(13);
    RepPrintSection(15);
    if (!Rep()->SuppressPageEnd && FAgruparMovimento == 1) Rep()->SetCSLIsPageEnd(true);
    Limpar(kTotais, 4);
}

void TfrProdepStatement::ImprimirSaidas() {
    Limpar(kLinhaSaida, 6);
    RepParam("pTotalIncent", "");
    IniciarTotal();
    if (curDados->IsEmpty()) return;
    const TMapSaida& s = *curDados->PegarMapa<TMapSaida>();
    RepParam("pMovimento", "Saídas");
    RepPrintSection(12);
    RepPrintSection(10);
    LimparDetalhe(FDetalhe);
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        const double valor = s.ValorContabil->AsFloat(), icms = s.ValorICMS->AsFloat();
        const std::string indicador = s.IndEspecial->AsString();
        const bool foraNordeste = s.REGIAOGEOGR->AsInteger() != kNordeste;
        if (FModelo == 2) {
            // A line of another indicator counts in no column, outside the
            // Northeast as well as inside it.
            if (indicador != "01" && indicador != "02") continue;
            (indicador == "01" ? FDetalhe.NIncentivadas : FDetalhe.Incentivas) += valor;
            (indicador == "01" ? FDetalhe.ICMSNIncentivadas : FDetalhe.ICMSIncentivadas) += icms;
            if (foraNordeste) {
                FDetalhe.IncentivadaForaNO += valor;
                FDetalhe.ICMSForaNO += icms;
            }
            continue;
        }
        if (foraNordeste) {
            FDetalhe.IncentivadaForaNO = valor;
            FDetalhe.ICMSForaNO = icms;
        }
        Classificar(indicador == "01", valor, icms);
        FecharLinha(kLinhaSaida, 6, s.ChaveLctoFisSai, 11);
    }
    if (FModelo == 2) {
        // The one line of the month, without a total.
        Escrever(kLinhaSaida, 6, FDetalhe);
        RepParam("pChaveLcto", "");
        RepPrintSection(11);
        return;
    }
    ImprimirTotalSaida();
    IniciarTotal();
}

void TfrProdepStatement::ImprimirTotalSaida() {
    Escrever(kTotais, 6, FTotal);
    RepPrintSection(14);
    Limpar(kTotais, 6);
}
