// Stand-in of the host's DF assessment provider, for the company,
// establishment and the month that starts at pDataInicial: DF's
// (TnFisDPGerarICMSDF) serves the four quadros (cdsDebito, cdsCredito,
// cdsApuracao, cdsObrigacao) of the host's result table and the state debits
// that the DF assessment posted (cdsDebitoEst). RJ's is in
// ProvedoresDeclaracaoICMS.cpp.
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorApuracao.h"

namespace {

using provedores::Debitos;
using provedores::TnProvedorApuracao;
using provedores::TnTabela;

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSDF", [](rtl::TComponent* o) -> rtl::TComponent* {
        std::vector<TnTabela> t;
        const char* const quadros[4] = {"cdsDebito", "cdsCredito", "cdsApuracao", "cdsObrigacao"};
        for (int q = 0; q < 4; ++q)
            t.push_back({quadros[q],
                         "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR from DP_FISDPGERARICMSDF "
                         "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and :f = :f and QUADRO = " +
                             std::to_string(q + 1) + " order by SEQ"});
        t.push_back({"cdsDebitoEst", Debitos("FI-ICMSDFFIEF", "ValorDebito", "")});
        return new TnProvedorApuracao(o, "TnFisDPGerarICMSDF", std::move(t));
    });
    return true;
}();

}  // namespace
