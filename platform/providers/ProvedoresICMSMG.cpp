// Stand-in of the host's MG assessment provider (TnFisDPGerarICMSMG), for the
// company, establishment and the month that starts at pDataInicial: the MG
// assessment with its title rows (cdsApuracao, ValorTotal null on a title)
// and the ICMS to pay that the MG assessment posted (cdsICMSRecolher).
#include "Nutilform.h"
#include "TnProvedorApuracao.h"

namespace {

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSMG", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new provedores::TnProvedorApuracao(
            o, "TnFisDPGerarICMSMG",
            {{"cdsApuracao",
              "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALORTOTAL as ValorTotal "
              "from DP_FISDPGERARICMSMG where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f "
              "order by SEQ"},
             {"cdsICMSRecolher", provedores::Debitos("FI-ICMSMGFIEF", "ValorDebito", "")}});
    });
    return true;
}();

}  // namespace
