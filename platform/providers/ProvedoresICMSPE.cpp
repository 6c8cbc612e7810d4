// Stand-ins of the host's PE assessment providers, TnFisDPGerarICMSPE (SEF I)
// and TnFisDPGerarICMSPESEFII (SEF II): for the company, establishment and
// the start of an assessed period, the entries and exits by CFOP, the credit
// and debit summaries, the balances, the obligations and the state debits,
// from the host's result tables of the provider's class.
#include "Nutilform.h"
#include "TnProvedorApuracao.h"

namespace {

// The provider's rows: its class (one of the two names below), company,
// establishment and a period starting in the month.
std::string Onde(const std::string& classe) {
    return " where CLASSE = '" + classe + "' and CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f";
}

std::vector<provedores::TnTabela> Tabelas(const std::string& classe) {
    auto cfop = [&](const char* nome, const char* imposto, const char* tabela) {
        return provedores::TnTabela{nome, std::string("select CFOP, NATUREZA as Natureza, VALORCONTABIL as ValorContabil, "
                                                      "BASECALCULO as BaseCalculo, ICMS as ") +
                                              imposto + ", ISENTAS as Isentas, OUTRAS as Outras, TIPOREG as TipoReg "
                                                        "from DP_FISDPGERARICMSPE_CFOP" +
                                              Onde(classe) + " and TABELA = '" + tabela + "' order by SEQ"};
    };
    auto quadro = [&](const char* nome) {
        return provedores::TnTabela{nome, "select DESCR as Descr, VALOR as Valor from DP_FISDPGERARICMSPE_QUADRO" +
                                              Onde(classe) + " and TABELA = '" + nome + "' order by SEQ"};
    };
    return {cfop("cdsEntradas", "ICMSCreditado", "E"),
            cfop("cdsSaidas", "ICMSDebitado", "S"),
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
