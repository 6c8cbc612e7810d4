// Stand-in of the host's MG assessment provider (TnFisDPGerarICMSMG), for the
// company, establishment and the month that starts at pDataInicial: the MG
// assessment with its title rows (cdsApuracao, ValorTotal null on a title)
// and the ICMS to pay that the MG assessment posted, with its assessed
// period (cdsICMSRecolher); for the MG statement also the entries and exits
// by operation code and the information quadros, and for the MG added-value
// statement the DAMEF of that month (stock, operating result, entries and
// exits by operation code, other entry operations, exclusions, GI).
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorApuracao.h"
#include "TnTabelasResultado.h"

namespace {

using provedores::TnTabela;

const char* const kMes = "CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f";

std::string Operacoes(char lado, bool semAprov) {
    return std::string("select CODIGOOPERACAOFIS as CodigoOperacaoFis, CODIGOOPERACAOFISTOTAL as CodigoOperacaoFisTotal, "
                       "SEQ as Seq, DESCROPERACAOFIS as DescrOperacaoFis, VALORCONTABIL as ValorContabil, BASECALCULO as "
                       "BaseCalculo, VALORIMPOSTO as ValorImposto, ") +
           (semAprov ? "VALORIMPOSTOSEMAPROV as ValorImpostoSemAprov, " : "") +
           "VALORISENTAS as ValorIsentas, VALORNAOTRIBUTADA as ValorNaoTributada, VALORPARCREDUZIDA as ValorParcReduzida, "
           "VALORDIFERIDA as ValorDiferida, VALORSUSPENSA as ValorSuspensa, VALORSUBSTRIBUT as ValorSubsTribut, "
           "VALOROUTRAS as ValorOutras from DP_FISDPGERARICMSMG_OPER where " +
           kMes + " and ORIGEM = 'M' and LADO = '" + lado + "' order by SEQ";
}

TnTabela Informacoes(const std::string& componente) {
    return {componente, "select TIPOREG as TipoReg, SEQ as Seq, DESCRICAO as Descricao, VALORTOTAL as ValorTotal from "
                        "DP_FISDPGERARICMSMG_INFO where " +
                            std::string(kMes) + " and DATASET = '" + componente + "' order by SEQ"};
}

std::string Damef(char lado, const char* semImposto) {
    return std::string("select CODIGOOPERACAOFIS as CodigoOperacaoFis, CODIGOOPERACAOFISTOTAL as CodigoOperacaoFisTotal, "
                       "DESCROPERACAOFIS as DescrOperacaoFis, VALORCONTABIL as ValorContabil, BASECALCULO as BaseCalculo, "
                       "VALORIMPOSTO as ValorImposto, OPERSEMIMPOSTO as ") +
           semImposto + " from DP_FISDPGERARICMSMG_OPER where " + kMes + " and ORIGEM = 'D' and LADO = '" + lado +
           "' order by SEQ";
}

TnTabela Lista(const char* componente, const std::string& campos) {
    return {componente, "select " + campos + " from DP_FISDPGERARICMSMG_LISTA where " + std::string(kMes) +
                            " and DATASET = '" + componente + "' order by SEQ"};
}

std::string Gi(char lado, const std::string& campos) {
    return "select UF, " + campos + " from DP_FISDPGERARICMSMG_GI where " + std::string(kMes) + " and LADO = '" + lado +
           "' order by UF";
}

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSMG", [](rtl::TComponent* o) -> rtl::TComponent* {
        std::vector<TnTabela> t = {
            {"cdsApuracao",
             "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALORTOTAL as ValorTotal "
             "from DP_FISDPGERARICMSMG where " +
                 std::string(kMes) + " order by SEQ"},
            // A debit's period is the MG assessment's period it was posted in.
            {"cdsICMSRecolher",
             "select D.DATAVENCIMENTO as DataVencimento, D.CODIGOIMPOSTO as CodigoImposto, D.VALORDEBITO as ValorDebito, "
             "P.DATAINICIAL as DataInicial, P.DATAFINAL as DataFinal from DEBITOESTADUAL D "
             "left join PERIODOAPURADOFIS P on P.CODIGOEMPRESA = D.CODIGOEMPRESA and P.CODIGOESTAB = D.CODIGOESTAB and "
             "P.TIPOIMPOSTO = 1 and D.DATALCTOCTR between P.DATAINICIAL and P.DATAFINAL "
             "where D.CODIGOEMPRESA = :e and D.CODIGOESTAB = :s and D.DATALCTOCTR between :i and :f and "
             "D.CHAVEORIGEM = 'FI-ICMSMGFIEF' order by D.DATAVENCIMENTO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO"},
            {"cdsEntrada", Operacoes('E', true)},
            {"cdsSaida", Operacoes('S', false)}};
        for (const char* c : {"cdsOutroCredDeb", "cdsSubTribut", "cdsObrigacoes", "cdsInfoCompl", "cdsInfoEconom",
                              "cdsInfoSimplesNacional"})
            t.push_back(Informacoes(c));
        t.push_back(Lista("cdsEstoque", "DESCRICAO as Descricao, VALOR1 as Inicial, VALOR2 as Final"));
        t.push_back(Lista("cdsDRO", "TIPOREG as TipoReg, DESCRICAO as Descricao, VALOR1 as ValorTotal"));
        t.push_back({"cdsEntradaDAMEF", Damef('E', "OperSemCred")});
        t.push_back({"cdsSaidaDAMEF", Damef('S', "OperSemDeb")});
        t.push_back(Lista("cdsEntOutraOpe", "DESCRICAO as Descricao, VALOR1 as ValorTotal"));
        t.push_back(Lista("cdsExclVAF", "DESCRICAO as DescrOpe, VALOR1 as ValorOpeEnt, VALOR2 as ValorOpeSai"));
        t.push_back({"cdsTotalUFEnt", Gi('E', "VALORCONTABIL as ValorContabil, BASECALCULO as BaseCalculo, OUTRAS as "
                                              "Outras, STPETROLEO as STPetroleo, SUBTRIBUT as STOutros")});
        t.push_back({"cdsTotalUFSai",
                     Gi('S', "VALORCONTABIL as ValorContabilContrib, VALORCONTABILNAOCONT as ValorContabilNaoCont, "
                             "BASECALCULO as BaseCalculoContrib, BASECALCULONAOCONT as BaseCalculoNaoCont, OUTRAS as "
                             "Outras, SUBTRIBUT as SubTribut")});
        return new provedores::TnProvedorApuracao(o, "TnFisDPGerarICMSMG", std::move(t));
    });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsMg{
    "icms-mg",
    1,
     // What the MG assessment provider serves: the assessment of a period in its
     // order, a title row with no VALORTOTAL before each quadro's lines (its
     // manual operations are in lancamentos.sql).
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMG",
      {{"SEQ", "INTEGER", true},
       {"CODIGOOPERACAOFIS", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALORTOTAL", "DOUBLE PRECISION"}},
      {"SEQ"})}};

const TnResultadosProvedor kResultadosStatementsMg{
    "statements-mg",
    1,
     // What the MG assessment provider serves the MG statements besides the
     // book's assessment: the operations by code (LADO 'E' entries, 'S' exits),
     // each detail line with the code of the total line it adds up to
     // (CODIGOOPERACAOFISTOTAL, 0 on a line that adds up to none), of the
     // monthly statement (ORIGEM 'M') or of the DAMEF of the month its totals are
     // stored in ('D'; OPERSEMIMPOSTO: the operations without credit, for
     // entries, or without debit, for exits).
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMG_OPER",
      {{"ORIGEM", "CHAR(1)", true, "'M'"},
       {"LADO", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"CODIGOOPERACAOFISTOTAL", "INTEGER", true, "0"},
       {"DESCROPERACAOFIS", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"VALORIMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"VALORIMPOSTOSEMAPROV", "DOUBLE PRECISION", false, "0"},
       {"VALORISENTAS", "DOUBLE PRECISION", false, "0"},
       {"VALORNAOTRIBUTADA", "DOUBLE PRECISION", false, "0"},
       {"VALORPARCREDUZIDA", "DOUBLE PRECISION", false, "0"},
       {"VALORDIFERIDA", "DOUBLE PRECISION", false, "0"},
       {"VALORSUSPENSA", "DOUBLE PRECISION", false, "0"},
       {"VALORSUBSTRIBUT", "DOUBLE PRECISION", false, "0"},
       {"VALOROUTRAS", "DOUBLE PRECISION", false, "0"},
       {"OPERSEMIMPOSTO", "DOUBLE PRECISION", false, "0"}},
      {"ORIGEM", "LADO", "SEQ"}),
     // The information quadros of the MG statement, one DATASET each (its
     // component name); a line without VALORTOTAL is a heading.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMG_INFO",
      {{"DATASET", "VARCHAR(40)", true},
       {"SEQ", "INTEGER", true},
       {"TIPOREG", "SMALLINT", false, "0"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALORTOTAL", "DOUBLE PRECISION"}},
      {"DATASET", "SEQ"}),
     // The DAMEF's lists of one or two amounts, one DATASET each: the stock
     // (initial, final), the operating result (TIPOREG 1: a heading or total),
     // the other entry operations and the exclusions (entries, exits).
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMG_LISTA",
      {{"DATASET", "VARCHAR(40)", true},
       {"SEQ", "INTEGER", true},
       {"TIPOREG", "SMALLINT", false, "2"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR1", "DOUBLE PRECISION", false, "0"},
       {"VALOR2", "DOUBLE PRECISION", false, "0"}},
      {"DATASET", "SEQ"}),
     // The DAMEF's entries (LADO 'E') and exits ('S') by state (GI).
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMG_GI",
      {{"LADO", "CHAR(1)", true},
       {"UF", "CHAR(2)", true},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"VALORCONTABILNAOCONT", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULONAOCONT", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
       {"SUBTRIBUT", "DOUBLE PRECISION", false, "0"},
       {"STPETROLEO", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "UF"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsMg)
NRW_REGISTRAR_RESULTADOS(kResultadosStatementsMg)
