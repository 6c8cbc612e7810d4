/*
 * Prints the ICMS assessment of one establishment as numbered report bands, reading the datasets
 * of the provider that matches its PE assessment kind. AntesEstabelecimentoICMS drops the previous
 * establishment's datasets and names the provider, ImprimeEstabelecimento leaves the establishment
 * out when there is none, and GetDMs must have fetched the tables before a printing method reads
 * them. Report parameters are shared state: RepParam writes them and a later RepPrintSection shows
 * them, so a value stays until it is overwritten. The number given to DefinirCabecalho5 selects
 * what RepetirCabecalho prints on a new page: 1 the CFOP columns, 5 the title of a summary, 0
 * nothing.
 */
#include "frIcmsLedgerPE.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmspe.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// The other operations under a summary line, by assessment kind.
struct TnFaixaOperacoes {
    // Both ends belong to the range, since they become the bounds of an SQL between.
    int de, ate;
};
// The bool is the index into the pair: false is 0, the debits, and true is 1, the credits, so kind
// 2 with credits gives 35075 to 35165. A kind other than 1 or 2 gives null, and the caller then
// lists operations of any code.
const TnFaixaOperacoes* FaixaOutrasOperacoes(int tipo, bool creditos) {
    static const TnFaixaOperacoes kSefI[2] = {{14000, 14006}, {14040, 14055}};
    static const TnFaixaOperacoes kSefII[2] = {{35205, 35250}, {35075, 35165}};
    if (tipo == 1) return &kSefI[creditos];
    if (tipo == 2) return &kSefII[creditos];
    return nullptr;
}
}  // namespace

TfrIcmsLedgerPE::TfrIcmsLedgerPE(TnrwReport* _ARep) : TnLivroApuracaoICMS5(_ARep) {
    PerfilICMS().EstadoDosQuadros = "PE";
    PerfilICMS5().ComCadastroCFOP = true;
    Perfil().ValorCabecalho144EmTexto = false;
    // The page without movement ends after its closing band.
    Perfil().FechamentoEmTodosModelos = true;
    Perfil().FimDePaginaAposFechamento = true;
    for (auto* t : {&cdsCreditos, &cdsDebitos, &cdsApuracaoPE, &cdsObrigacoes, &cdsDebitosEst}) Passada().Emprestar(*t);
}

// Bands and parameters used by this class's own printing code: band 20 goes before the exits'
// header in the non-graphic model, 19 is a state debit and 21 an other operation. pTextoOut and
// pValorOut belong to band 21, the remaining names to band 19.
void TfrIcmsLedgerPE::NomesProprios(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pEstado");
    for (int b : {19, 20, 21}) n.Bandas.push_back(b);
    n.Variaveis.insert(n.Variaveis.end(), {"pTextoOut", "pValorOut", "pDataInicialImp", "pDataFinalImp", "pDataVencImp",
                                           "pCodImposto", "pValorDeb"});
}

// The kind is read as of the run's final date, not the end of the period being printed, so the
// periods of one run share it. GetTipoApuracao takes no arguments, so company, establishment and
// date have to be set before the read.
int TfrIcmsLedgerPE::TipoApuracaoPE() const {
    TnUtilICMSPE* pe = Nutilicmspe::ControleICMSPE();
    pe->SetCodigoEmpresa(CodigoEmpresa());
    pe->SetCodigoEstab(CodigoEstab());
    pe->SetDataOpcao(DataFinal());
    return pe->GetTipoApuracao();
}

// The pointers refer to tables of the outgoing provider, so they are cleared before
// TrocarDMApuracao replaces it. An empty name stands for a kind without a provider, which
// ImprimeEstabelecimento then finds through DMApuracao().
void TfrIcmsLedgerPE::AntesEstabelecimentoICMS() {
    cdsCreditos = cdsDebitos = cdsApuracaoPE = cdsObrigacoes = cdsDebitosEst = nullptr;
    DefinirMovimento(nullptr, nullptr);
    const int tipo = TipoApuracaoPE();
    TrocarDMApuracao(tipo == 1 ? "TnFisDPGerarICMSPE" : tipo == 2 ? "TnFisDPGerarICMSPESEFII" : "");
}

// An establishment without a PE assessment kind has no provider: it is
// warned of and left out.
bool TfrIcmsLedgerPE::ImprimeEstabelecimento() {
    if (DMApuracao()) return true;
    // Outside a normal draw the warning is withheld, but the establishment is left out all the
    // same.
    if (IsDrawNormal())
        Rep()->MsgMensagem(1, Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), true) +
                                  " : O tipo de apuração do ICMS de PE do estabelecimento não é SEF I nem SEF II: o livro "
                                  "do estabelecimento não foi impresso.");
    return false;
}

// DMApuracao() must be set by now. Both providers are read through the same component names, so a
// table renamed in one of them has to be renamed here and in the other; cdsApuracaoPE comes from
// the component called cdsApuracao.
void TfrIcmsLedgerPE::GetDMs() {
    TnLivroApuracaoICMS5::GetDMs();
    auto tabela = [this](const char* nome) { return Nutildb::CDS(DMApuracao()->FindComponent(nome)); };
    cdsCreditos = tabela("cdsCreditos");
    cdsDebitos = tabela("cdsDebitos");
    cdsApuracaoPE = tabela("cdsApuracao");
    cdsObrigacoes = tabela("cdsObrigacoes");
    cdsDebitosEst = tabela("cdsDebitosEst");
}

// ---- entries and exits ----

void TfrIcmsLedgerPE::ImprimirEntradasSaidas5() {
    // No header of the last period's quadros over this period's first page.
    DefinirCabecalho5(0);
    ImprimirEntradasSaidas(CdsEntradas()->IsEmpty() && CdsSaidas()->IsEmpty(),
                           [this](const std::string& titulo) { ImprimirSemMovimento5(titulo); });
    // A summary depends on the CFOP rows of its side: without entries the credit summary is not
    // printed even if cdsCreditos has lines, and the same holds for exits and cdsDebitos.
    if (!CdsEntradas()->IsEmpty()) {
        ImprimirCFOPs(true);
        ImprimirResumo(cdsCreditos, "Crédito do Imposto");
    }
    if (!CdsSaidas()->IsEmpty()) {
        ImprimirCFOPs(false);
        ImprimirResumo(cdsDebitos, "Débito do Imposto");
    }
}

// Every row is a line of its own; the entries' rows of TipoReg 1 neither
// print nor count, and the look-ahead of a group passes over them.
void TfrIcmsLedgerPE::ImprimirCFOPs(bool entradas) {
    TnClientDataSet* cds = entradas ? CdsEntradas() : CdsSaidas();
    LimparParametros();
    DefinirCabecalho5(1);
    TField* fCFOP = cds->FieldByName("CFOP");
    TField* fNatureza = cds->FieldByName("Natureza");
    TField* fTipoReg = cds->FieldByName("TipoReg");
    // The order is that of the TRecTotalICMS initialiser below: accounting value, base, tax,
    // exempt, others. Only the tax field has a different name on each side.
    TField* fValores[5] = {cds->FieldByName("ValorContabil"), cds->FieldByName("BaseCalculo"),
                           cds->FieldByName(entradas ? "ICMSCreditado" : "ICMSDebitado"), cds->FieldByName("Isentas"),
                           cds->FieldByName("Outras")};
    const bool suprimir = Rep()->SuppressPageEnd;
    if (entradas) {
        RepParam("pTipoImposto", "Creditado");
        RepParam("pTipoOp", "Crédito");
        if (ImpMovimento() == 1) RepParam("pTipoMovimento", "Entradas");
    } else {
        RepParam("pTipoImposto", "Debitado");
        RepParam("pTipoOp", "Débito");
        // Exits of CFOP 0 are filtered out here, so they reach neither lines nor totals. Entries
        // are not filtered; pular steps over their unwanted rows instead.
        cds->SetFilter("CFOP <> 0");
        cds->SetFiltered(true);
        if (ImpMovimento() == 1) {
            RepParam("pTipoMovimento", "Saídas");
            // With separate blocks the exits start on a page of their own: a rule closes the
            // current page, and the new one gets its header from RepetirCabecalho(1). The captions
            // must therefore be set before this point.
            if (!suprimir) {
                RepPrintSection(12);
                Rep()->SetCSLIsPageEnd(true);
            }
        } else if (!cds->IsEmpty() && !suprimir) {
            ImprimirCabecalhoNoLugar(EhGrafico() ? std::vector<int>{8, 12} : std::vector<int>{20, 8, 12});
        }
    }
    // Stops at the next entry row that prints, or at the end. It runs after First and after each
    // Next, so the group test in the loop compares with a row that will really print: 1102, a
    // skipped 3949 and 1403 stay one group.
    auto pular = [&] {
        while (entradas && !cds->Eof() && fTipoReg->AsInteger() == 1) cds->Next();
    };
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    TRecTotalICMS grupos[3], geral;
    cds->First();
    pular();
    // Each row is printed and added up before the look-ahead, and a group closes when the next
    // CFOP has another first digit or the rows end. The group sums are not reset, so the dataset
    // must keep the rows of a first digit together for the total to appear once.
    while (!cds->Eof()) {
        const std::string cfop = fCFOP->AsString();
        std::string descricao, conta;
        // The account comes from the CFOP register, while the description printed is the row's own
        // Natureza.
        CadastroCFOP(Nutil::LimparStrToInteger(cfop, "0"), descricao, conta);
        const TRecTotalICMS detalhe{fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(),
                                    fValores[3]->AsFloat(), fValores[4]->AsFloat()};
        RepParam("pContaCtb", conta);
        RepParam("pCodigoCFOP", cfop);
        RepParam("pDescrCFOP", fNatureza->AsString());
        EscreverValores(detalhe);
        RepPrintSection(9);
        const int g = GrupoCFOP(cfop);
        // A CFOP outside the three groups gets a negative index: it has no group total but still
        // counts in the grand total.
        if (g >= 0) grupos[g].Somar(detalhe);
        geral.Somar(detalhe);
        cds->Next();
        pular();
        if (!cds->Eof() && Copy(fCFOP->AsString(), 1, 1) == Copy(cfop, 1, 1)) continue;
        if (g >= 0 && grupos[g].TemValor()) ValidarBandaPE("***", kTotais[g], grupos[g]);
    }
    if (geral.TemValor()) ValidarBandaPE("***", entradas ? "Total Geral Entradas" : "Total Geral Saídas", geral);
}

// Prints a total in the CFOP line band. When band 18 does not fit, the page is closed first, so
// the total goes to the next page under the repeated column header.
void TfrIcmsLedgerPE::ValidarBandaPE(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t) {
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
        // The closing line of the page carries no text of an earlier quadro.
        RepParam("pTexto", "");
        RepParam("pValor", "");
        RepPrintSection(11);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepParam("pDescrCFOP", descricao);
    RepParam("pCodigoCFOP", codigo);
    // A total has no account; without this it would show the one of the last row.
    RepParam("pContaCtb", "");
    EscreverValores(t);
    RepPrintSection(9);
}

// ---- summaries and the other operations ----

void TfrIcmsLedgerPE::TituloResumo() {
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 10);
}

void TfrIcmsLedgerPE::ImprimirResumo(TnClientDataSet* cds, const std::string& titulo) {
    if (cds->IsEmpty()) return;
    RepParam("pTipoResumo", titulo);
    TituloResumo();
    RepPrintSection(12);
    TField* fDescr = cds->FieldByName("Descr");
    TField* fValor = cds->FieldByName("Valor");
    for (cds->First(); !cds->Eof(); cds->Next()) {
        const std::string descr = fDescr->AsString();
        RepParam("pTexto", descr);
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
        // The provider's text is the key here: only these two exact descriptions get the
        // hand-posted operations listed under them, and a change of wording in the provider would
        // drop the list.
        if (descr == "Outros Créditos" || descr == "Outros Débitos") ListarOutrosCreditosDebitos(descr == "Outros Créditos");
    }
}

// The operations posted by hand in the printed period (to its end, bounded by
// the activity), one line per code and posting date.
void TfrIcmsLedgerPE::ListarOutrosCreditosDebitos(bool creditos) {
    const TnFaixaOperacoes* faixa = FaixaOutrasOperacoes(TipoApuracaoPE(), creditos);
    // The bounds are the book's own constants.
    const std::string condicao =
        faixa ? " and (O.CODIGOOPERACAOFIS between " + Nutil::ValorParaSQL(Variant(faixa->de), TFieldType::ftFloat) +
                    " and " + Nutil::ValorParaSQL(Variant(faixa->ate), TFieldType::ftFloat) + ")"
              : "";
    // DATALCTOFIS is grouped by but not selected, so a code posted on two dates gives two lines
    // with the same text: 10 and 5 on one day and 7 on another print as 15 and 7. Both dates of
    // the period are included.
    TnClientDataSetPtr cur = Nutildb::ExecutarSQL(
        "select O.CODIGOOPERACAOFIS,        F.DESCROPERACAOFIS,        sum(O.VALOROUTRAOPERACAOFIS) VALOROUTRAOPERACAOFIS "
        "from OUTRAOPERACAOICMSPE O join OPERACAOFIS F on F.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS where "
        "O.CODIGOEMPRESA = :pCodigoEmpresa   and O.CODIGOESTAB = :pCodigoEstab   and O.DATALCTOFIS between "
        ":pDataInicio and :pDataFim   " +
            condicao +
            " group by O.CODIGOOPERACAOFIS,          F.DESCROPERACAOFIS,          O.DATALCTOFIS order by "
            "O.CODIGOOPERACAOFIS",
        {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoDaLista().Inicial), Variant::FromDate(PeriodoFinal())});
    cur->SetIndexFieldNames("CODIGOOPERACAOFIS");
    TField* fCodigo = cur->FieldByName("CODIGOOPERACAOFIS");
    TField* fDescr = cur->FieldByName("DESCROPERACAOFIS");
    TField* fValor = cur->FieldByName("VALOROUTRAOPERACAOFIS");
    for (cur->First(); !cur->Eof(); cur->Next()) {
        RepParam("pTextoOut", fCodigo->AsString() + " - " + fDescr->AsString());
        RepParam("pValorOut", Valor(fValor->AsFloat()));
        RepPrintSection(21);
    }
}

// ---- balances, obligations and state debits ----

void TfrIcmsLedgerPE::ImprimirApuracaoEstado() {
    RepParam("pTipoMovimento", "");
    DefinirCabecalho5(5);
    Listar(cdsApuracaoPE, "Apuração dos Saldos");
    Listar(cdsObrigacoes, "Obrigações");
    ImprimirDebitosEstaduais();
}

void TfrIcmsLedgerPE::Listar(TnClientDataSet* cds, const std::string& titulo) {
    DefinirCabecalho5(5);
    if (cds->IsEmpty()) return;
    RepParam("pTipoResumo", titulo);
    RepParam("pTexto", "Descrição");
    RepParam("pValor", "Valor");
    // pTipoResumo is set before this test because the page break relies on it: RepetirCabecalho(5)
    // prints the title and rule at the top of the new page.
    if (Rep()->DelphiCanPrintSection(15)) {
        RepPrintSection(10);
        RepPrintSection(12);
        RepPrintSection(11);
    } else {
        QuebrarPagina();
    }
    TField* fDescr = cds->FieldByName("Descr");
    TField* fValor = cds->FieldByName("Valor");
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pTexto", fDescr->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        // When the page is full a rule closes it and the row opens the next one. The row's text
        // and value are already set, and RepetirCabecalho does not touch them.
        if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(10)) {
            RepPrintSection(12);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepPrintSection(11);
    }
    RepPrintSection(12);
}

void TfrIcmsLedgerPE::ImprimirDebitosEstaduais() {
    RepParam("pTipoMovimento", "");
    DefinirCabecalho5(5);
    if (cdsDebitosEst->IsEmpty()) return;
    RepParam("pTipoResumo", "Débitos Estaduais");
    // Without room the title is not printed here; the loop's own test then ends the page, and the
    // repeated header brings the title.
    if (Rep()->DelphiCanPrintSection(10)) {
        if (ModeloImpressao() == 2)
            TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{18, 18}, TnFimPagina::Depois, false);
        TituloResumo();
        RepPrintSection(12);
        RepPrintSection(18);
    }
    TnClientDataSet* d = cdsDebitosEst;
    const TCamposDebito campos(d);
    for (d->First(); !d->Eof(); d->Next()) {
        EscreverDebito(campos, "pCodImposto", "pValorDeb");
        if (!Rep()->DelphiCanPrintSection(10)) {
            RepPrintSection(12);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepPrintSection(19);
    }
    RepPrintSection(12);
}

// ---- page header and quadros ----

void TfrIcmsLedgerPE::RepetirCabecalho(int tipo) {
    // The parameters are used as they stand, so pTipoResumo must still hold the title of the block
    // in progress.
    if (tipo == 1) {
        RepPrintSection(8);
        RepPrintSection(12);
    } else if (tipo == 5) {
        TituloResumo();
        RepPrintSection(12);
    }
}

// The graphic bands in every print model; a quadro of the states repeats no
// header of the assessment on a new page.
void TfrIcmsLedgerPE::ImprimirNomeQuadro(const std::string& titulo) {
    DefinirCabecalho5(0);
    RepParam("pTipoResumo", titulo);
    RepPrintSection(10);
    RepPrintSection(12);
}

// The row's kind is ignored: a total prints in band 11 like an ordinary line.
void TfrIcmsLedgerPE::ImprimirLinhaQuadro(const std::string& texto, double valor, int) {
    RepParam("pTexto", texto);
    RepParam("pValor", Valor(valor));
    RepPrintSection(11);
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerPE)
