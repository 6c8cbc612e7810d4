/*
 * Builds the MG book on the shared Fisco base: the constructor sets the profile, DadosEstado
 * fetches the provider's two datasets by name, and the printing overrides hand them to the base.
 * The manual operations come from a separate query, opened by CriarCurOutraOperacao;
 * ImprimirOutrasOperacoes then picks from that cursor the rows belonging under one assessment
 * line. DadosEstado has to run before the two printing overrides, which use the pointers it sets.
 */
#include "frIcmsLedgerMG.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

std::string Literal(int n) { return Nutil::ValorParaSQL(Variant(static_cast<double>(n)), TFieldType::ftFloat); }

struct Faixa {
    int linha, de, ate;
};
// The assessment lines that list manual operations, and the codes each lists.
const Faixa kFaixas[] = {{23230, 23230, 23230}, {23245, 23245, 23245}, {23250, 23250, 23250},
                         {23275, 23275, 23275}, {23240, 23120, 23150}, {23270, 23155, 23165}};

}  // namespace

TfrIcmsLedgerMG::TfrIcmsLedgerMG(TnrwReport* _ARep) : TnLivroApuracaoICMSFisco(_ARep) {
    PerfilICMS().EstadoDosQuadros = "MG";
    PerfilICMS().ContaDoCadastroCFOP = true;
    PerfilFisco().LinhaPorQuatroDigitos = true;
}

// The selection has to cover each range in kFaixas: a range added there lists nothing until its
// codes are selected here too. Rows with a null observation are left out, whatever their code.
std::string TfrIcmsLedgerMG::SQLOutraOperacao() {
    return "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSMG WHERE "
           "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND "
           ":DATAFINAL AND (CODIGOOPERACAOFIS IN (" +
           Literal(23230) + ", " + Literal(23245) + ", " + Literal(23250) + ", " + Literal(23275) + ", " + Literal(23450) +
           ") OR (CODIGOOPERACAOFIS BETWEEN " + Literal(23120) + " and " + Literal(23150) +
           ") OR (CODIGOOPERACAOFIS BETWEEN " + Literal(23155) + " and " + Literal(23165) +
           "))AND OBSERVOUTRAOPERACAOFIS IS NOT NULL ORDER BY CODIGOOPERACAOFIS";
}

void TfrIcmsLedgerMG::CriarCurOutraOperacao() { AbrirOutraOperacao(SQLOutraOperacao()); }

void TfrIcmsLedgerMG::DadosEstado() {
    cdsApuracao = Nutildb::CDS(DMEstado()->FindComponent("cdsApuracao"));
    cdsICMSRecolher = Nutildb::CDS(DMEstado()->FindComponent("cdsICMSRecolher"));
}

void TfrIcmsLedgerMG::ImprimirQuadrosEstado() { ImprimirApuracao(cdsApuracao); }

// Only the six lines named list manual operations: 23450 is selected and
// listed under none.
void TfrIcmsLedgerMG::ImprimirOutrasOperacoes(double codigo) {
    // The cursor is shared by all lines, so a range set for an earlier line is dropped first.
    OutraOperacao()->CancelRange();
    for (const Faixa& f : kFaixas)
        if (codigo == f.linha) ListarOutrasOperacoes(OutraOperacao(), f.de, f.ate, "    ");
}

void TfrIcmsLedgerMG::ImprimirInfoComplEstado() { ImprimirDebitos(cdsICMSRecolher, "ValorDebito"); }

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerMG)
