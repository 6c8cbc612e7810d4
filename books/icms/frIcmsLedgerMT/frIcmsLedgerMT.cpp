/*
 * Adapts the second-generation book to MT by setting its profiles, refusing establishments that
 * have not opted for the MT assessment, and reading the manual operations 29705, 29710 and 29725
 * that are listed under the assessment's codes.
 */
#include "frIcmsLedgerMT.h"

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmsmt.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

TfrIcmsLedgerMT::TfrIcmsLedgerMT(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSMT";
    PerfilICMS2().ChaveOrigemDebito = "FI-ICMSMTFIEF";
    PerfilICMS().EstadoDosQuadros = "MT";
}

// Each establishment is checked on its own row: its terms keep their own dates.
void TfrIcmsLedgerMT::ValidarOpcaoEstabelecimentos() {
    TnClientDataSet* estab = CdsEstab();
    TnUtilICMSMT* mt = Nutilicmsmt::ControleICMSMT();
    // One control object serves the whole loop, so company, establishment and final date must be
    // set again before each check. The first establishment without the option raises the
    // exception, and the later ones are not looked at.
    for (estab->First(); !estab->Eof(); estab->Next()) {
        mt->SetCodigoEmpresa(estab->FieldByName("CodigoEmpresa")->AsInteger());
        mt->SetCodigoEstab(estab->FieldByName("CodigoEstab")->AsInteger());
        mt->SetDataFinal(DataFinal());
        if (!mt->EhOptanteICMSMT())
            throw Exception("Estabelecimento " + estab->FieldByName("NomeEstab")->AsString() +
                            ", não está configurada para apurar ICMS/MT!");
    }
    // The loop leaves the dataset past its last row, so it is put back on the first.
    estab->First();
}

void TfrIcmsLedgerMT::CriarCurOutraOperacao() {
    AbrirOutraOperacao(
        "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSMT WHERE "
        "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL "
        "AND (CODIGOOPERACAOFIS = " + Nutil::ValorParaSQL(Variant(29725.0), TFieldType::ftFloat) +
            " OR  CODIGOOPERACAOFIS = " + Nutil::ValorParaSQL(Variant(29705.0), TFieldType::ftFloat) +
            " OR  CODIGOOPERACAOFIS = " + Nutil::ValorParaSQL(Variant(29710)) + ") ORDER BY CODIGOOPERACAOFIS");
}

void TfrIcmsLedgerMT::ImprimirOutrasOperacoes(double codigo) {
    ListarOutrasOperacoes(OutraOperacao(), codigo, codigo, std::string(8, ' '));
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerMT)
