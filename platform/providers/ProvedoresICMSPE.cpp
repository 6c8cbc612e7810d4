// Stand-ins of the host's PE assessment providers, TnFisDPGerarICMSPE (SEF I)
// and TnFisDPGerarICMSPESEFII (SEF II): for the company, establishment and
// the start of an assessed period, the entries and exits by CFOP (with their
// tax substitution), the credit and debit summaries, the balances, the
// obligations (each line with its order, Seq) and the state debits, from the
// host's result tables of the provider's class. The ICMS book and the
// monthly statement of PE read the same datasets.
#include "Nutilform.h"
#include "TnProvedorApuracao.h"
#include "TnTabelasResultado.h"

namespace {

// The provider's rows: its class (one of the two names below), company,
// establishment and a period starting in the month.
std::string Onde(const std::string& classe) {
    return " where CLASSE = '" + classe + "' and CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f";
}

std::vector<provedores::TnTabela> Tabelas(const std::string& classe) {
    // The tax and the two tax-substitution values under the dataset's own names.
    auto cfop = [&](const char* nome, const char* imposto, const char* tabela, const char* st) {
        return provedores::TnTabela{nome, std::string("select CFOP, NATUREZA as Natureza, VALORCONTABIL as ValorContabil, "
                                                      "BASECALCULO as BaseCalculo, ICMS as ") +
                                              imposto + ", " + st +
                                              ", ISENTAS as Isentas, OUTRAS as Outras, TIPOREG as TipoReg "
                                              "from DP_FISDPGERARICMSPE_CFOP" +
                                              Onde(classe) + " and TABELA = '" + tabela + "' order by SEQ"};
    };
    auto quadro = [&](const char* nome) {
        return provedores::TnTabela{nome, "select SEQ as Seq, DESCR as Descr, VALOR as Valor from "
                                          "DP_FISDPGERARICMSPE_QUADRO" +
                                              Onde(classe) + " and TABELA = '" + nome + "' order by SEQ"};
    };
    return {cfop("cdsEntradas", "ICMSCreditado", "E",
                 "ICMSSTFONTE as \"ICMSSubs.Fonte\", ICMSSTENTRADAS as \"ICMSSubs.Entradas\""),
            cfop("cdsSaidas", "ICMSDebitado", "S",
                 "ICMSSTESTADO as \"ICMSSubs.Estado\", ICMSSTOUTRASUF as \"ICMSSubs.OutrasUF\""),
            quadro("cdsCreditos"),
            quadro("cdsDebitos"),
            quadro("cdsApuracao"),
            quadro("cdsObrigacoes"),
            {"cdsDebitosEst",
             "select DATAINICIAL as DataInicial, DATAFINAL as DataFinal, DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as "
             "CodigoImposto, VALORDEBITO as ValorDebito from DP_FISDPGERARICMSPE_DEBITOEST" +
                 Onde(classe) + " order by SEQ"}};
}

const bool registrado = [] {
    for (const char* classe : {"TnFisDPGerarICMSPE", "TnFisDPGerarICMSPESEFII"})
        Nutilform::RegistrarClasse(classe, [classe](rtl::TComponent* o) -> rtl::TComponent* {
            return new provedores::TnProvedorApuracao(o, classe, Tabelas(classe));
        });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsPe{
    "icms-pe",
    1,
     // TnFisDPGerarICMSPE (SEF I), TnFisDPGerarICMSPESEFII (SEF II): the PE
     // assessment of a period by the provider's class.
     // The entries (TABELA 'E') and exits ('S') by CFOP, in the provider's order
     // (TIPOREG 1: a row the book does not print).
    {{"DP_FISDPGERARICMSPE_CFOP",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"TABELA", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"CFOP", "VARCHAR(10)"},
       {"NATUREZA", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION"},
       {"BASECALCULO", "DOUBLE PRECISION"},
       {"ICMS", "DOUBLE PRECISION"},
       {"ISENTAS", "DOUBLE PRECISION"},
       {"OUTRAS", "DOUBLE PRECISION"},
       {"TIPOREG", "INTEGER", false, "0"},
       // The tax substitution: of the entries retained at source and on
       // entering, of the exits within the state and to other states.
       {"ICMSSTFONTE", "DOUBLE PRECISION", false, "0"},
       {"ICMSSTENTRADAS", "DOUBLE PRECISION", false, "0"},
       {"ICMSSTESTADO", "DOUBLE PRECISION", false, "0"},
       {"ICMSSTOUTRASUF", "DOUBLE PRECISION", false, "0"}},
      {}},
     // The lines of the credit and debit summaries, the balances and the
     // obligations (TABELA: cdsCreditos, cdsDebitos, cdsApuracao, cdsObrigacoes),
     // in the order of SEQ.
     {"DP_FISDPGERARICMSPE_QUADRO",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"TABELA", "VARCHAR(20)", true},
       {"SEQ", "INTEGER", true},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {}},
     // The state debits of the period.
     {"DP_FISDPGERARICMSPE_DEBITOEST",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"SEQ", "INTEGER", true},
       {"DATAINICIAL", "DATE"},
       {"DATAFINAL", "DATE"},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "INTEGER"},
       {"VALORDEBITO", "DOUBLE PRECISION"}},
      {}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsPe)
