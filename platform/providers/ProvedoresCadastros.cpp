// Shared modules of the host's registers, each filled from its table at
// every request (Nutildb::PrepararDM), so that every print reads the rows of
// its own database:
//  - TnOrnDCMunicipio: the municipalities (MUNICIPIO) as SIGLAESTADO,
//    CODIGOMUNIC, NOMEMUNIC, indexed on "SiglaEstado;CodigoMunic".
#include "TnDMClientDataSet.h"
#include "TnTabelaProvedor.h"
#include "nDMConexao.h"

namespace {

void CarregarMunicipios(TnDMClientDataSet& m) {
    TnClientDataSet& t = m.Principal();
    provedores::LimparTabela(t);
    ConexaoPadrao().Consultar(
        "select SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC from MUNICIPIO order by SIGLAESTADO, CODIGOMUNIC", {}, t);
    t.SetIndexFieldNames("SiglaEstado;CodigoMunic");
}

const bool kModulos = (Nutildb::RegistrarDMCompartilhado("TnOrnDCMunicipio", CarregarMunicipios), true);

}  // namespace
