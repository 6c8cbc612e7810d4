// Stand-in of the host's DF assessment provider, for the company,
// establishment and the month that starts at pDataInicial: DF's
// (TnFisDPGerarICMSDF) serves the five quadros (cdsDebito, cdsCredito,
// cdsApuracao, cdsObrigacao, cdsSubTribut) of the host's result table, the
// entries, exits and totals by state of its movement table (cdsEntrada,
// cdsSaida, cdsTotalUF) and the state debits that the DF assessment posted
// (cdsDebitoEst), each with its assessed period. RJ's is in
// ProvedoresDeclaracaoICMS.cpp.
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorApuracao.h"
#include "TnTabelasResultado.h"

namespace {

using provedores::TnProvedorApuracao;
using provedores::TnTabela;

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSDF", [](rtl::TComponent* o) -> rtl::TComponent* {
        std::vector<TnTabela> t;
        const char* const quadros[4] = {"cdsDebito", "cdsCredito", "cdsApuracao", "cdsObrigacao"};
        for (int q = 0; q < 4; ++q)
            t.push_back({quadros[q],
                         "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR from DP_FISDPGERARICMSDF "
                         "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f and QUADRO = " +
                             std::to_string(q + 1) + " order by SEQ"});
        t.push_back({"cdsSubTribut",
                     "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR from DP_FISDPGERARICMSDF "
                     "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f and QUADRO = 5 "
                     "order by SEQ"});
        const std::string movimento =
            "select TIPOREG as TipoReg, MOVIMENTO as Movimento, VALORCONTABIL as ValorContabil, BASECALCULO as "
            "BaseCalculo, VALORIMPOSTO as ValorImposto, ISENTAS as Isentas, OUTRAS as Outras from "
            "DP_FISDPGERARICMSDF_MOV where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f "
            "and LADO = ";
        t.push_back({"cdsEntrada", movimento + "'E' order by SEQ"});
        t.push_back({"cdsSaida", movimento + "'S' order by SEQ"});
        t.push_back({"cdsTotalUF",
                     "select TIPOREG as TipoReg, ORIGEM as Origem, MOVIMENTO as UF, VALORCONTABIL as ValorContabil, "
                     "BASECALCULO as BaseCalculo, VALORIMPOSTO as ValorImposto, VALORSUBTRIBUT as ValorSubTribut, "
                     "VALORCOMPL as ValorCompl, ISENTAS as ValorIsentas, OUTRAS as ValorOutras from "
                     "DP_FISDPGERARICMSDF_MOV where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and "
                     "DATAPERIODO <= :f and LADO = 'U' order by SEQ"});
        // A debit's period is the DF assessment's period it was posted in.
        t.push_back({"cdsDebitoEst",
                     "select P.DATAINICIAL as DataInicial, P.DATAFINAL as DataFinal, D.DATAVENCIMENTO as DataVencimento, "
                     "D.CODIGOIMPOSTO as CodigoImposto, D.VALORDEBITO as ValorDebito from DEBITOESTADUAL D "
                     "left join PERIODOAPURADOFIS P on P.CODIGOEMPRESA = D.CODIGOEMPRESA and P.CODIGOESTAB = "
                     "D.CODIGOESTAB and P.TIPOIMPOSTO = 1 and D.DATALCTOCTR between P.DATAINICIAL and P.DATAFINAL "
                     "where D.CODIGOEMPRESA = :e and D.CODIGOESTAB = :s and D.DATALCTOCTR between :i and :f and "
                     "D.CHAVEORIGEM = 'FI-ICMSDFFIEF' order by D.DATAVENCIMENTO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO"});
        return new TnProvedorApuracao(o, "TnFisDPGerarICMSDF", std::move(t));
    });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsDf{
    "icms-df",
    1,
     // QUADRO: 1 debits, 2 credits, 3 balances, 4 obligations.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSDF",
      {{"QUADRO", "SMALLINT", true},
       {"SEQ", "INTEGER", true},
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"QUADRO", "SEQ"}),
     // What the RJ assessment provider serves: the assessment of a period, its
     // title rows of TIPOREGISTRO 0 and its value lines.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRJ",
      {{"SEQ", "INTEGER", true},
       {"TIPOREGISTRO", "SMALLINT", true},
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"})}};

const TnResultadosProvedor kResultadosStatementsDf{
    "statements-df",
    1,
     // What the DF assessment provider serves the DF statement besides its
     // quadros: the entries (LADO 'E') and exits ('S') by movement, and the totals
     // by state of origin or destination ('U'; MOVIMENTO holds the state), each
     // line with its kind (TIPOREG 2: a group or total line).
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSDF_MOV",
      {{"LADO", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"TIPOREG", "SMALLINT", false, "1"},
       {"MOVIMENTO", "VARCHAR(100)"},
       {"ORIGEM", "SMALLINT", false, "0"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"VALORIMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"VALORSUBTRIBUT", "DOUBLE PRECISION", false, "0"},
       {"VALORCOMPL", "DOUBLE PRECISION", false, "0"},
       {"ISENTAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsDf)
NRW_REGISTRAR_RESULTADOS(kResultadosStatementsDf)
