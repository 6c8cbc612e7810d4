/*
 * Prints the MS book from two provider datasets that GetDMs fetches and the assessment steps then
 * read. The movement is filtered to the period and printed as entries, then exits. The assessment
 * walks the provider's lines in order, adds group titles from a fixed table and places manual
 * operations under certain lines, before the ICMS to pay closes the state part.
 */
#include "frIcmsLedgerMS.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {
// Both ends belong to the range.
bool Entre(double c, double de, double ate) { return c >= de && c <= ate; }
}  // namespace

TfrIcmsLedgerMS::TfrIcmsLedgerMS(TnrwReport* _ARep) : TnLivroApuracaoICMS5BA(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSMS";
    PerfilICMS().EstadoDosQuadros = "MS";
    PerfilICMS().LimiteDescricaoCFOP = 10;
    PerfilICMS2().LimiteLinhaQuadro = 50;
    Passada().Emprestar(cdsApuracaoMS);
    Passada().Emprestar(cdsImpostoRecolher);
}

void TfrIcmsLedgerMS::NomesProprios(TnrwNomesUsados& n) const {
    n.Bandas.push_back(22);
}

std::string TfrIcmsLedgerMS::SQLMovimento(const std::string& digitos) const {
    return SQLMovimentoDaConexao(Ndmconexao_u::PegarTipoCon(), digitos);
}

void TfrIcmsLedgerMS::GetDMs() {
    cdsApuracaoMS = Nutildb::CDS(DMApuracao()->FindComponent("cdsApuracao"));
    cdsImpostoRecolher = Nutildb::CDS(DMApuracao()->FindComponent("cdsImpostoRecolher"));
}

void TfrIcmsLedgerMS::ImprimirMovimento() {
    // Filtering comes first, so the emptiness test below looks at this period's rows.
    FiltrarMovimentoPeriodo();
    // The joined page without movement only when entries and exits print
    // together; separated, each block prints its own.
    if (ImpMovimento() == 2) {
        if (CurEntrada()->IsEmpty() && CurSaida()->IsEmpty()) ImprimirSemMovimento(kEntradasSaidas);
        RepParam("pTipoMovimento", kEntradasSaidas);
    }
    ImprimirMovimentoFixo(true);
    ImprimirMovimentoFixo(false);
    QuebrarPagina();
}

void TfrIcmsLedgerMS::ImprimirApuracaoEstado() {
    ImprimirApuracaoMS();
    ImprimirICMSRecolher(cdsImpostoRecolher);
}

void TfrIcmsLedgerMS::ImprimirApuracaoMS() {
    struct Grupo {
        double de, ate;
        const char* titulo;
    };
    static const Grupo kGrupos[] = {{50700, 50720, "DÉBITO DO IMPOSTO"},
                                    {50730, 50750, "CRÉDITO DO IMPOSTO"},
                                    {50760, 50785, "APURAÇÃO DO SALDO"}};
    TnClientDataSet* q = cdsApuracaoMS;
    TField* fCodigo = q->FieldByName("CodigoOperacao");
    TField* fDescricao = q->FieldByName("Descricao");
    TField* fValor = q->FieldByName("Valor");
    RepParam("pTipoMovimento", "");
    // Rows without a code are filtered out; the titles come from kGrupos instead. The filter
    // remains set on the dataset afterwards.
    q->SetFiltered(false);
    q->SetFilter("CodigoOperacao is not null");
    q->SetFiltered(true);
    bool titulado[3] = {false, false, false};
    for (q->First(); !q->Eof(); q->Next()) {
        const double c = fCodigo->AsFloat();
        // Each title once a period, before the first line of its range.
        for (int g = 0; g < 3; ++g)
            if (!titulado[g] && Entre(c, kGrupos[g].de, kGrupos[g].ate)) {
                titulado[g] = true;
                ImprimirTituloApuracaoFixo(kGrupos[g].titulo, false);
            }
        // Both columns are cleared for each row because just one is filled below; otherwise the
        // previous row's amount would print beside the new one. Code 50010 fills pAuxiliar and
        // gets no title, while 50735 fills pValor under "CRÉDITO DO IMPOSTO".
        RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepParam("pTexto", fDescricao->AsString());
        RepParam(Entre(c, 50005, 50020) || Entre(c, 50060, 50165) ? "pAuxiliar" : "pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
        ImprimirOutrasOperacoes(c);
    }
    ImprimirFechamento(12);
    DefinirCabecalhoFixo(0);
}

void TfrIcmsLedgerMS::ImprimirOutrasOperacoes(double c) {
    TnClientDataSet* cur = OutraOperacao();
    // Clears the range left by an earlier line. Three lines list their own code, while 50740 and
    // 50705 gather a range of other codes; the remaining lines list nothing.
    cur->CancelRange();
    if (c == 50715 || c == 50735 || c == 50745)
        ListarOutrasOperacoes(cur, c, c, "    ");
    else if (c == 50740)
        ListarOutrasOperacoes(cur, 50060, 50165, "    ");
    else if (c == 50705)
        ListarOutrasOperacoes(cur, 50005, 50020, "    ");
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerMS)
