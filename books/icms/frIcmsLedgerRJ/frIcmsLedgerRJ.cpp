/*
 * Prints the RJ assessment from one dataset in which title rows and value rows alternate, and
 * lists under each value row the manual operations that belong to it. CriarCurOutraOperacao
 * fetches those operations for the five ranges of kFaixas, and ImprimirOutrasOperacoes uses the
 * same table to pick the range of one line. A range changed there therefore changes both the query
 * and the listing. DadosEstado has to set the two dataset pointers before the printing methods
 * read them.
 */
#include "frIcmsLedgerRJ.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// Both ends of a range are included, as the query uses BETWEEN.
struct Faixa {
    int linha, de, ate;
};
// The manual operations that each assessment line lists.
const Faixa kFaixas[] = {
    {31751, 31000, 31099}, {31752, 31100, 31199}, {31755, 31200, 31299}, {31756, 31300, 31399}, {31761, 31400, 31449}};

// Writes a bound as a numeric SQL literal, since the ranges go into the statement text while the
// company, establishment and dates remain parameters.
std::string Literal(int n) { return Nutil::ValorParaSQL(Variant(static_cast<double>(n)), TFieldType::ftFloat); }

}  // namespace

TfrIcmsLedgerRJ::TfrIcmsLedgerRJ(TnrwReport* _ARep) : TnLivroApuracaoICMSFisco(_ARep) {
    PerfilICMS().EstadoDosQuadros = "RJ";
    // Every quadro line is wrapped to its label.
    PerfilICMS2().LimiteLinhaQuadro = -1;
}

// The ranges are joined by OR inside one pair of parentheses. Without it the company,
// establishment and date conditions would hold for the first range only.
void TfrIcmsLedgerRJ::CriarCurOutraOperacao() {
    std::string sql =
        "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSRJ WHERE "
        "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND "
        ":DATAFINAL AND (";
    bool primeira = true;
    for (const Faixa& f : kFaixas) {
        sql += std::string(primeira ? "CODIGOOPERACAOFIS BETWEEN " : " OR  CODIGOOPERACAOFIS BETWEEN ") + Literal(f.de) +
               " and " + Literal(f.ate);
        primeira = false;
    }
    // An operation without an observation is not fetched, so no line can list it.
    AbrirOutraOperacao(sql + ") AND OBSERVOUTRAOPERACAOFIS IS NOT NULL ORDER BY CODIGOOPERACAOFIS");
}

void TfrIcmsLedgerRJ::DadosEstado() {
    cdsOperacoesProprias = Nutildb::CDS(DMEstado()->FindComponent("cdsOperacoesProprias"));
    cdsICMSRecolher = Nutildb::CDS(DMEstado()->FindComponent("cdsICMRecolher"));
}

void TfrIcmsLedgerRJ::ImprimirQuadrosEstado() {
    TnClientDataSet* cds = cdsOperacoesProprias;
    TField* fTipo = cds->FieldByName("TipoRegistro");
    TField* fCodigo = cds->FieldByName("CodigoOperacaoFis");
    TField* fDescricao = cds->FieldByName("Descricao");
    TField* fValor = cds->FieldByName("VALOR");
    RepParam("pTipoMovimento", "");
    // Lines before any title repeat no column header of the movement.
    DefinirTipoCabecalho(8);
    for (cds->First(); !cds->Eof();) {
        // A record type of 0 is a title. Header type 0 is set while it prints, then 8 again for
        // the lines below.
        if (fTipo->AsInteger() == 0) {
            DefinirTipoCabecalho(0);
            ImprimirTituloApuracao(fDescricao->AsString());
            DefinirTipoCabecalho(8);
        } else {
            RepParam("pTexto", fDescricao->AsString());
            RepParam("pValor", Valor(fValor->AsFloat()));
            RepParam("pAuxiliar", "");
            RepPrintSection(11);
            ImprimirOutrasOperacoes(fCodigo->AsFloat());
        }
        cds->Next();
        // Band 12 closes the assessment once, after the last row; an empty dataset never enters
        // the loop and prints none.
        if (cds->Eof()) RepPrintSection(12);
    }
}

void TfrIcmsLedgerRJ::ImprimirOutrasOperacoes(double codigo) {
    double de = codigo, ate = codigo;
    for (const Faixa& f : kFaixas)
        if (codigo == f.linha) {
            de = f.de;
            ate = f.ate;
        }
    ListarOutrasOperacoes(OutraOperacao(), de, ate, "    ");
}

void TfrIcmsLedgerRJ::ImprimirInfoComplEstado() { ImprimirDebitos(cdsICMSRecolher, "Valor", "VariacaoImposto"); }

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerRJ)
