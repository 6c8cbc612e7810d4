/*
 * Prints the register of entries: one block of lines per document, page and period totals, and the
 * rows of the closing blocks. The base class drives the run and calls the methods here; the
 * constructor gives it the bands, captions and queries of this model through its profile objects.
 * ImprimirLancamentos is the core: it walks the tax rows, fills the line variables, adds to the
 * totals and prints. Text that does not fit beside the amounts waits in FListaDetalhe and
 * FListaComplHist and is used up line by line. FNovoDocumento and the old keys tell the first row
 * of a document from those that follow.
 */
#include "frEntryBook.h"

#include <algorithm>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nDMConexao.h"

using namespace rtl;

namespace {
// The tax type of the provider's complement rows.
constexpr int kComplemento = 12;
}  // namespace

// Settings only: no data is read here. Band numbers in the profiles must agree with the layout,
// since a block prints whatever band stands in its place.
TfrEntryBook::TfrEntryBook(TnrwReport* _ARep) : TnRegistroEntradas(_ARep) {
    Perfil().LegendaEmBranco = "            E M     B R A N C O            ";
    Perfil().Diagonal = TnDiagonal{24, 3, 15, 24, 15, 4, 0};
    Perfil().FormasRetrato = {"LinhaVerticalSemMovimento", "LinhaVertical76"};
    // Keeps the postings of operation 11404 and those without any operation.
    PerfilRegistro().FiltroDocumentos = " ((CodigoOperacaoFis =  " + Nutil::ValorParaFiltro(Variant(11404.0), TFieldType::ftFloat) +
                                       ") or (CodigoOperacaoFis is null)) ";
    PerfilRegistro().DadosPessoaAntesDeIPI = true;
    PerfilRegistro().VariaveisLinha = {"pCodImp", "pComplHist"};
    PerfilRegistro().CabecalhosColunas = {{1, {8, 8, {}}},
                                         {2, {11, 11, {"LinhaVTotal1", "LinhaVTotal2"}}},
                                         {0, {15, 0, {}}},
                                         {3, {31, 25, {}}}};
    PerfilEntradas().CodigoEmitentes = 4;
    PerfilEntradas().CodigoOutrasOperacoes = 3;
    PerfilEntradas().TituloEmitentes = "LISTA DE CÓDIGOS DE EMITENTES - LCE";
    PerfilEntradas().BandasEmitentesGrafico = {{14, 24, 25}, 26, {27}, {27, 25, 27}, 27};
    PerfilEntradas().BandasEmitentesOutros = {{16, 15, 17, 15}, 18, {15}, {17, 15}, 15};
    PerfilEntradas().BandaQuebraSubstituicao = 27;
    PerfilEntradas().BrancoAposTotalOperacao = true;
    PerfilEntradas().FechamentoSubstituicao = {27, 0};
    // The period applies to the credit or debit date, not to the posting date. Sorting by annex
    // type, then state, brings the rows of one annex and one state together.
    PerfilEntradas().SqlAnexos =
        "select LA.DATALCTOCREDDEB, LA.DATALCTOFIS, LA.VALORDEBITOCREDITO, LA.TIPOANEXO, LE.VALORCONTABIL, LE.NUMERONF, "
        "LE.SERIENF, LE.CODIGOPESSOA, LE.ESPECIENF , P.SIGLAESTADO from LCTOFISENTANEXORS LA join LCTOFISENT LE on "
        "LA.CODIGOEMPRESA = LE.CODIGOEMPRESA and LA.CHAVELCTOFISENT = LE.CHAVELCTOFISENT join PESSOA P on "
        "P.CODIGOPESSOA = LE.CODIGOPESSOA where LA.CODIGOEMPRESA = :pCodigoEmpresa and LA.CODIGOESTAB = :pCodigoEstab "
        "and LA.DATALCTOCREDDEB between :pDataInicial and :pDataFinal order by LA.TIPOANEXO,  P.SIGLAESTADO, "
        "LA.DATALCTOCREDDEB, LE.DATALCTOFIS ";
    PerfilEntradas().LegendaAnexoXV = " Anexo XV - Outros Débitos";
    PerfilEntradas().BandaQuebraAnexo = 0;
    PerfilEntradas().BrancosAposTotalAnexo = 1;
    PerfilEntradas().FechamentoAnexos = 27;
    PerfilRegistro().DescreveResumos = true;
    PerfilRegistro().LegendaSTResumo = "ST";
    PerfilRegistro().TotalNoResumoEstado = true;
    PerfilRegistro().FechamentoResumos = {13, 0};
    PerfilEntradas().CabecalhoOutrasOperacoes = {29, 23};
    PerfilEntradas().LinhaOutrasOperacoes = {30, 24};
    // The host's form instance, which DepoisConfigurar hooks, goes before the
    // print instance runs: this one lays its own layout out.
    Ligar(Rep()->LayoutSetup, &TfrEntryBook::DoAjustarLayout);
    // Both lists are still empty at this point; CriarListas creates them later.
    Modulos().Possuir(FListaComplHist);
    Modulos().Possuir(FListaDetalhe);
}

TfrEntryBook::~TfrEntryBook() = default;

std::string TfrEntryBook::Versao() { return "[versao: 1.1.101.0]"; }

void TfrEntryBook::DepoisConfigurar(TWinControl* _AParent) {
    TnRegistroEntradas::DepoisConfigurar(_AParent);
    Ligar(Rep()->LayoutSetup, &TfrEntryBook::DoAjustarLayout);
}

void TfrEntryBook::NomesDoModelo(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pOrientacao");
    for (int b : {9, 10, 12, 17, 18, 19, 20, 22, 28}) n.Bandas.push_back(b);
    for (const char* o : {"etiImposto", "etiIPI", "EtiTituloTotal", "EtiTituloTotal2", "EtqComplHist", "EtqComplHist2",
                          "EtqTituloComplHist", "EtqLivroFolha", "EtqPeriodo", "EtqCodigoValoresFiscais",
                          "EtqOperacoesComCreditoImposto", "EtqOperacoesSemCreditoImpostoIsentas",
                          "EtqOperacoesSemCreditoImpostoOutras", "EtqTitulo", "ComplHistLinhaHor1", "ComplHistLinhaHor2",
                          "LinhaHorizontalValoresFiscais", "LinhaVertical1", "Retangulo1", "Retangulo2", "LinhaHTotal"})
        n.Objetos.push_back(o);
    // These numbered names are put together the same way in DoAjustarLayout, with the same limit
    // of 21.
    for (int i = 1; i <= 21; ++i) {
        n.Objetos.push_back("LinhaHorizontal" + IntToStr(i));
        n.Objetos.push_back("ComplHistLinhaVer" + IntToStr(i));
    }
    for (const char* v : {"pModelo", "pCodImp", "pComplHist", "pValorSemImposto", "pTotalTituloICMS",
                          "pTotalVlrContabilICMS", "pTotalBsICMS", "pTotalVlrICMS", "pTotalIseICMS", "pTotalOutICMS",
                          "pTotalVlrExc", "pTotalTituloIPI", "pTotalVlrContabilIPI", "pTotalBsIPI", "pTotalVlrIPI",
                          "pTotalIseIPI", "pTotalOutIPI", "pTotalVlrExcIPI", "pTotalTituloSubs", "pTotalBsSubs",
                          "pTotalVlrSubs", "pCod", "pTotalVlrContabil", "pTotalBsCalculo", "pTotalVlrImposto",
                          "pTotalIsentas", "pTotalOutras"})
        n.Variaveis.push_back(v);
}

// Landscape needs the value 1; a missing parameter counts as 0 and gives portrait.
bool TfrEntryBook::EhPaisagem() const { return ParamInteiro("pOrientacao", 0) == 1; }

// The numbers are taken in every pass but written in the drawn one only.
void TfrEntryBook::EscreverNumeracao(bool numerada, int livro, int folha) {
    if (IsDrawNormal()) TnRegistroEntradas::EscreverNumeracao(numerada, livro, folha);
}

void TfrEntryBook::LerParametrosProprios() {
    nDMConexao->CommitRO(1);
    FImpNul = false;
}

void TfrEntryBook::TomarEtiquetas() { FEtqComplHist = Rotulo("EtqComplHist"); }

void TfrEntryBook::CriarListas() {
    FListaDetalhe = std::make_unique<TStringList>();
    FListaComplHist = std::make_unique<TStringList>();
}

void TfrEntryBook::InicioEstabelecimento() {
    FTemSubs = false;
    // The band for page and period totals is 28 in RS and 20 in other states.
    // QuebrarPaginaDocumento reserves room for this same band.
    FDetalhe = SiglaEstadoFilial() == "RS" ? 28 : 20;
}

void TfrEntryBook::DadosDoEstabelecimento() {
    // The totals by day add up every tax row of the range: when they are
    // listed, their tax types tell without reading the postings again.
    if (TotalCFOP() || TotalEstado()) {
        TnClientDataSet* t = Nutildb::CDSM(DMFisco()->FindComponent(TotalCFOP() ? "cdsTotalCFOP" : "cdsTotalEstado"));
        TField* tipo = Campo(t, "TipoImposto");
        // Stops at the first row of type 13, the tax printed as ST. One such row is enough to turn
        // the ST totals and captions on.
        for (t->First(); !t->Eof() && !FTemSubs; t->Next()) FTemSubs = tipo->AsInteger() == 13;
        return;
    }
    // The range works on the index field, so the index is set first. It leaves the type 13 rows
    // alone, and whether it is empty is the answer. Without the cancel below, ImprimirLancamentos
    // would find nothing but ST rows.
    Lancamentos()->SetIndexFieldNames("TIPOIMPOSTO");
    Lancamentos()->SetRange({13}, {13});
    FTemSubs = !Lancamentos()->IsEmpty();
    Lancamentos()->CancelRange();
}

// ---- the sub-period ----

bool TfrEntryBook::ValidarTotal(const TRecTotal& t) { return TemValor(t); }

void TfrEntryBook::IniciarPeriodo() {
    // The first document of a period gets no separating line above it.
    FPodeEmitirLinhaH = false;
    FDetalheProdIPI = VerificarDetalheProduto();
    // The index begins with posting, tax type and CFOP, the same three values that
    // ImprimirLancamentos collects in FNotasIPI to find the notes of a document.
    CarregarOutrasCFOPDet(
        "select L.CHAVELCTOFISENT, L.TIPOIMPOSTO, L.CODIGOCFOP, L.ALIQIMPOSTO, L.OUTRAS from LCTOFISENTCFOPDET L "
        "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between "
        ":pDataIni and :pDataFim order by L.CHAVELCTOFISENT, L.TIPOIMPOSTO, L.CODIGOCFOP, L.ALIQIMPOSTO, L.SEQ",
        "CHAVELCTOFISENT;TIPOIMPOSTO;CODIGOCFOP;ALIQIMPOSTO");
    if (FDetalheProdIPI) CarregarMovimentoIPI(FQuebrarPorAliquotaCfop);
    // Page totals are cleared together with the period totals, so nothing from the previous period
    // reaches the first page of this one.
    for (TRecTotal* t : {&FTotalPagICMS, &FTotalPagIPI, &FTotalPagSubs, &FTotalPeriodoICMS, &FTotalPeriodoIPI,
                         &FTotalPeriodoSubs, &FRecDetalhaIPI})
        *t = TRecTotal{};
    PreencherCabecalho();
}

void TfrEntryBook::PreencherCabecalho() {
    PreencherCabecalhoComum();
    GetParams()->SetValues("pModelo", "Modelo P1-A");
    if (Grafico()) {
        Rotulo("etiImposto")->SetCaption(TemIPI() && FTemSubs ? "ICMS\r\nIPI\r\nST"
                                         : TemIPI()           ? "ICMS\r\nIPI"
                                                              : "ICMS\r\nST");
    } else {
        Rotulo("etiIPI")->SetCaption(TemIPI() || FTemSubs ? "IPI" : "");
    }
}

// ---- the document lines ----

std::string TfrEntryBook::GerarChaveDocumento() const {
    std::string k;
    // The CFOP is part of the key: a document with two CFOPs prints as two blocks, each with its
    // own accounting value. The separator keeps neighbouring fields apart, as number 12 with
    // species 3 would otherwise equal 1 with 23.
    for (const char* c : {"CodigoPessoa", "NumeroNF", "EspecieNF", "SerieNF", "SubSerieNF", "CodigoCFOP"}) {
        if (!k.empty()) k += ';';
        k += CampoLancamento(c)->AsString();
    }
    return k;
}

void TfrEntryBook::PreencherLinhaDocumento() {
    const TDateTime data = CampoLancamento("DataLctoFis")->AsDateTime();
    Linha("pAno", IntToStr(YearOf(data)));
    Linha("pDataEntrada", FormatDateTime("dd/mm", data));
    Linha("pNumeroNF", CampoLancamento("NumeroNF")->AsString());
    Linha("pEspecieNF", CampoLancamento("EspecieNF")->AsString());
    const std::string serie = CampoLancamento("SerieNF")->AsString(), sub = CampoLancamento("SubSerieNF")->AsString();
    // Series 1 with subseries 2 prints as 1/2; when one of them is empty the other stands alone
    // without a slash.
    Linha("pSerieNF", !serie.empty() && !sub.empty() ? serie + "/" + sub : serie + sub);
    Linha("pDataEmissao", CampoLancamento("DataEmissao")->AsString());
    Linha("pCodigoPessoa", CampoLancamento("CodigoPessoa")->AsString());
    Linha("pSiglaEstado", CampoLancamento("SiglaEstado")->AsString());
    Linha("pBaseCalculo", FormatarValor(CampoLancamento("BaseImposto")->AsFloat(), true));
    Linha("pValorImposto", FormatarValor(CampoLancamento("ValorImposto")->AsFloat(), !FImpNul));
    // Further tax rows of the same document leave here, before the lists are filled again.
    // Refilling them would print the issuer and the history once per tax row.
    if (!FNovoDocumento) {
        Linha("pValorContabil", "");
        Linha("pContaCtbLivro", "");
        return;
    }
    // FCodigoCFOP holds the document number. ImprimirLancamentos clears FoldCodigoCFOP, so the
    // cells below are filled for its documents; PreencherLinhaSubstituicao makes both equal
    // beforehand to leave them out.
    if (FoldCodigoCFOP != FCodigoCFOP) {
        Linha("pValorContabil", FormatarValor(CampoLancamento("ValorContabil")->AsFloat(), true));
        Linha("pCodigoCFOP", FormatFloat("#,###", CampoLancamento("CodigoCFOP")->AsInteger()));
        Linha("pContaCtbLivro", CampoLancamento("ContaCtbLivro")->AsString());
    }
    FListaDetalhe->Clear();
    if (ListarEmitente()) {
        FListaDetalhe->Add(CampoLancamento("NomePessoa")->AsString());
        const std::string l = LinhaInscricao(CampoLancamento("TipoInscr")->AsInteger(), CampoLancamento("InscrFederal")->AsString(),
                                             CampoLancamento("InscrEstad")->AsString(),
                                             CampoLancamento("SiglaEstadoPessoa")->AsString());
        // Graphic output drops an empty registration line, while the other model keeps it as a
        // blank one.
        if (Grafico() ? !l.empty() : true) FListaDetalhe->Add(l);
    }
    FListaComplHist->Clear();
    const std::string compl_ = CampoLancamento("ComplHist")->AsString();
    if (!Trim(compl_).empty()) {
        TStringList partes;
        partes.SetText(compl_);
        const bool paisagem = EhPaisagem();
        // Landscape has a column for the history, so the text is wrapped to that label and kept in
        // its own list. In portrait it is wrapped to the general label and follows the issuer's
        // lines in the detail column.
        Rep()->WrapText(&partes, paisagem ? FEtqComplHist : EtqTemp(), true, true);
        (paisagem ? FListaComplHist : FListaDetalhe)->AddStrings(partes);
    }
}

namespace {
// Removes and returns the first line. An empty list gives an empty text, so callers can go on
// filling both columns after one of them has run out.
std::string Tirar(TStringList* l) {
    if (l->Count() == 0) return "";
    std::string s = l->Strings(0);
    l->Delete(0);
    return s;
}
}  // namespace

// The first line of a document uses band 9, the later ones band 10. Each later line takes one
// waiting detail text along: with three texts and two further lines, one text is left for
// ImprimirDetalhesPendentes. The history column is taken from on the first line too.
void TfrEntryBook::ImprimirLinhaDocumento() {
    Linha("pComplHist", Tirar(FListaComplHist.get()));
    if (!FNovoDocumento) {
        Linha("pDetalhe", Tirar(FListaDetalhe.get()));
        RepPrintSection(10);
    } else {
        // Band 17 separates a document from the one above it. The flag goes on after the first
        // line printed and off again at a page break, so a page does not begin with the separator.
        if (Grafico() && EmitirLinhaHorizontal() && FPodeEmitirLinhaH) RepPrintSection(17);
        RepPrintSection(9);
        // From here on the remaining lines of this document count as continuations.
        FNovoDocumento = false;
    }
    if (Grafico() && EmitirLinhaHorizontal()) FPodeEmitirLinhaH = true;
}

bool TfrEntryBook::ExisteDetalhePendente(const std::string& seguinte) const {
    if (FListaDetalhe->Count() == 0 && FListaComplHist->Count() == 0) return false;
    // Waiting text is flushed only when the document is finished, at the end of the rows or when
    // the next key differs. Until then its further tax lines can still take the text along.
    return Lancamentos()->Eof() || seguinte != FOldChave;
}

void TfrEntryBook::ImprimirDetalhesPendentes() {
    // The longer list sets the number of lines; the shorter one supplies blanks.
    while (FListaDetalhe->Count() > 0 || FListaComplHist->Count() > 0) {
        LimparLinha();
        Linha("pDetalhe", Tirar(FListaDetalhe.get()));
        Linha("pComplHist", Tirar(FListaComplHist.get()));
        RepPrintSection(10);
    }
}

void TfrEntryBook::GerarDetalheIPI(double chave, int cfop) {
    // Without a loaded movement there is nothing to detail.
    if (!MovimentoIPI()) return;
    MovimentoIPI()->SetRange({chave, cfop}, {chave, cfop});
    double ipi = 0, bcst = 0, st = 0;
    for (MovimentoIPI()->First(); !MovimentoIPI()->Eof(); MovimentoIPI()->Next()) {
        const double v = MovimentoIPI()->FieldByName("VALORIMPOSTO")->AsFloat();
        // Negative IPI amounts are left out of the sum, whereas the two ST sums below take each
        // row as it is.
        if (v > 0) ipi += v;
        bcst += MovimentoIPI()->FieldByName("BASECALCULOSUBTRIBUT")->AsFloat();
        st += MovimentoIPI()->FieldByName("VALORSUBTRIBUT")->AsFloat();
    }
    MovimentoIPI()->CancelRange();
    std::string t;
    if (ipi != 0) t += " IPI: " + FormatFloat("########0.00", ipi) + " ";
    if (bcst != 0) t += "BC. ST. Ret: " + FormatFloat("########0.00", bcst) + " ";
    if (st != 0) t += "ICMS ST.Ret: " + FormatFloat("########0.00", st) + " ";
    // The text joins the document's waiting lines only if at least one of the three sums is not
    // zero.
    if (!t.empty()) FListaDetalhe->Add(t);
}

void TfrEntryBook::CalcularIPINaoCreditado(double& outras, double& isentas) {
    outras = 0;
    isentas = 0;
    const double chave = CampoLancamento("CHAVELCTO")->AsFloat();
    const int cfop = CampoLancamento("CodigoCFOP")->AsInteger();
    // Two keys guard two steps. The first, posting and CFOP, lets the detail text be made once;
    // the second adds the rate and lets the amount be split once per rate. Rows of one posting at
    // 12 and 18 percent thus give one text and two splits. A following row with the same second
    // key returns zeros, so the amount is not taken off twice.
    const std::string k1 = CampoLancamento("CHAVELCTO")->AsString() + CampoLancamento("CodigoCFOP")->AsString();
    const std::string k2 = k1 + "_" + CampoLancamento("ALIQIMPOSTO")->AsString();
    if (k1 != FOldChaveDetalheIPITotalizacao) {
        GerarDetalheIPI(chave, cfop);
        FOldChaveDetalheIPITotalizacao = k1;
    }
    if (k2 != FOldChaveDetalheIPI) {
        const double v = SomarIPIMovimento(chave, cfop, CampoLancamento("ALIQIMPOSTO")->AsFloat());
        DividirIPINaoCreditado(v, CampoLancamento("OutrasImposto")->AsFloat(), CampoLancamento("IsentasImposto")->AsFloat(),
                               outras, isentas);
        FOldChaveDetalheIPI = k2;
    }
}

void TfrEntryBook::ImprimirIPINaoCreditado() {
    LimparLinha();
    for (const TVariantArray& k : FNotasIPI) {
        // One line is printed for each detail row found under the key, so a document may get
        // several notes or none.
        CFOPICMSSP()->SetRange(k, k);
        for (CFOPICMSSP()->First(); !CFOPICMSSP()->Eof(); CFOPICMSSP()->Next()) {
            Linha("pDetalhe",
                  "IPI não Creditado: " + FormatarValor(CFOPICMSSP()->FieldByName("OUTRAS")->AsFloat(), false));
            RepPrintSection(10);
        }
    }
    // Clears the last note so that it does not show up in the next line printed.
    LimparLinha();
}

int TfrEntryBook::ContarLinhasDocumento() {
    TnClientDataSet* d = Lancamentos();
    // Counting moves the cursor ahead. It must return to the marked row, because the caller goes
    // on printing from there.
    const TBookmark marca = d->GetBookmark();
    const std::string numero = CampoLancamento("NumeroNF")->AsString();
    int n = 0;
    while (!d->Eof() && CampoLancamento("NumeroNF")->AsString() == numero) {
        // Each row after the first counts as two lines. Two plain rows give 1 + 2 = 3, and the
        // margin added at the end makes that 5 for model 2 and 7 for the others.
        if (n > 0) ++n;
        ++n;
        if (CampoLancamento("BaseImposto")->AsFloat() != 0 && CampoLancamento("IsentasImposto")->AsFloat() != 0) ++n;
        if (!CampoLancamento("ComplHist")->AsString().empty()) ++n;
        // The estimate counts the person lines under the issuers-list option, as kept.
        if (ListarEmitentes()) n += 2;
        d->Next();
    }
    d->GotoBookmark(marca);
    return n + (ModeloImpressao() == 2 ? 2 : 4);
}

bool TfrEntryBook::QuebrarPaginaDocumento(double numero) {
    TnClientDataSet* d = Lancamentos();
    // After the last row no break is needed here; ImprimirTotalPeriodo prints that page's total.
    if (d->Eof()) return false;
    // The quick test comes first: if the totals band and nine more detail lines fit, the page goes
    // on and the next document is not counted.
    if (Rep()->DelphiCanPrintSection(std::vector<int>{FDetalhe, 1, 10, 9})) return false;
    // The next row still has the number of the document just printed, so the page is not ended
    // between them.
    if (CampoLancamento("NumeroNF")->AsFloat() == numero) return false;
    return !Rep()->DelphiCanPrintSection(std::vector<int>{FDetalhe, 1, 10, ContarLinhasDocumento()});
}

void TfrEntryBook::TituloTotal(const std::string& titulo) {
    Rotulo("EtiTituloTotal")->SetCaption(titulo);
    Rotulo("EtiTituloTotal2")->SetCaption(titulo);
}

void TfrEntryBook::PreencherTotais(const TRecTotal& icms, const TRecTotal& ipi, const TRecTotal& st) {
    PreencherTotaisImpostos(icms, ipi, st, true, false);
}

// A complement (of 11404, the one operation listed) is an ICMS credit of its
// document: its line prints as one, and the totals and summaries count it so.
int TfrEntryBook::TipoNoTotal(int tipo) const { return tipo == kComplemento ? 1 : tipo; }

void TfrEntryBook::ImprimirLancamentos() {
    TnClientDataSet* d = Lancamentos();
    if (d->IsEmpty()) return;
    IniciarIPINaoCreditado(FDetalheProdIPI);
    // The old keys are cleared so that the first row counts as a new document, even if it equals
    // the last one of an earlier pass.
    FOldChave.clear();
    FoldCodigoCFOP.clear();
    FOldChaveDetalheIPI.clear();
    FOldChaveDetalheIPITotalizacao.clear();
    AgruparSubstituicao("");
    d->First();
    // The key of the row the cursor stands on, made once for it.
    std::string seguinte = d->Eof() ? std::string() : GerarChaveDocumento();
    while (!d->Eof()) {
        const std::string chave = std::move(seguinte);
        const bool novaChave = chave != FOldChave;
        // True for the first row of a document until ImprimirLinhaDocumento clears it. Filling the
        // line and adding the accounting value both depend on it and must come before any
        // printing.
        FNovoDocumento = novaChave;
        FCodigoCFOP = CampoLancamento("NumeroNF")->AsString();
        PreencherLinhaDocumento();
        double outras = 0, isentas = 0;
        if (FDetalheProdIPI) {
            // Has to follow PreencherLinhaDocumento, which empties the detail list for a new
            // document; the IPI text added in this call would be lost in the other order.
            CalcularIPINaoCreditado(outras, isentas);
            FRecDetalhaIPI.Isentas = isentas;
            FRecDetalhaIPI.Outras = outras;
            // The same amounts are recorded twice, once under the CFOP and once under the state.
            SomarIPINaoCreditado(CampoLancamento("CodigoCFOP")->AsString(), outras, isentas);
            SomarIPINaoCreditado(CampoLancamento("SIGLAESTADO")->AsString(), outras, isentas);
        }
        const int tipoLinha = CampoLancamento("TipoImposto")->AsInteger();
        const int tipo = TipoNoTotal(tipoLinha);
        if (!TemIPI() && !FTemSubs)
            Linha("pImposto", "ICMS");
        else if (tipo == 1)
            Linha("pImposto", "ICMS");
        else if (tipo == 10)
            Linha("pImposto", "IPI");
        else if (tipo == 13)
            Linha("pImposto", "ST");
        const double aliq = CampoLancamento("AliqImposto")->AsFloat();
        if (tipo == 1) Linha("pAliquota", FormatarValor(aliq, false));
        if (tipo == 10) Linha("pAliquota", " ");
        if (tipo == 13) Linha("pAliquota", "");

        const double B = CampoLancamento("BaseImposto")->AsFloat(), V = CampoLancamento("ValorImposto")->AsFloat();
        const double I = CampoLancamento("IsentasImposto")->AsFloat(), O = CampoLancamento("OutrasImposto")->AsFloat();
        // The accounting value belongs to the document, not to the tax row, so it is added on the
        // first row alone. A document of 1000 with ICMS bases of 600 and 400 adds 1000 once and
        // not 2000. The IPI without credit is taken off the exempt and other amounts, as it is on
        // the printed lines.
        auto somar = [&](TRecTotal& t, bool contabil) {
            if (contabil && FNovoDocumento) t.ValorContabil += CampoLancamento("ValorContabil")->AsFloat();
            t.BaseCalculo += B;
            t.ValorImposto += V;
            t.Isentas += I - isentas;
            t.Outras += O - outras;
            t.ValorExcAdic += CampoLancamento("VALOREXVALORADICIONAL")->AsFloat();
        };
        if (tipo == 1) {
            somar(FTotalPagICMS, true);
            somar(FTotalPeriodoICMS, true);
        } else if (tipo == 10) {
            // IPI rows do not add the accounting value, which is left to the ICMS totals.
            somar(FTotalPagIPI, false);
            somar(FTotalPeriodoIPI, false);
        } else if (tipo == 13) {
            // ST takes part with base and tax only.
            for (TRecTotal* t : {&FTotalPagSubs, &FTotalPeriodoSubs}) {
                t->BaseCalculo += B;
                t->ValorImposto += V;
            }
        }

        // Once a line is out, these cells are blanked so that a second line of the same row does
        // not repeat them.
        auto apagarPrimeira = [&] {
            Linha("pValorContabil", " ");
            Linha("pContaCtbLivro", " ");
            Linha("pCodigoCFOP", " ");
        };
        bool credito = false;
        // Code 1 marks amounts with tax credit, 2 exempt ones and 3 others. The closures share the
        // line variables, so each sets or blanks the cells it does not want from the line before.
        auto linhaCredito = [&] {
            Linha("pCodImp", "1");
            Linha("pAliquota", FormatarValor(aliq, false));
            Linha("pBaseCalculo", FormatarValor(B, false));
            Linha("pValorImposto", FormatarValor(V, true));
            ImprimirLinhaDocumento();
            Linha("pValorImposto", "");
            apagarPrimeira();
            credito = true;
        };
        auto linhaIsentas = [&] {
            Linha("pBaseCalculo", FormatarValor(I - isentas, false));
            Linha("pCodImp", "2");
            Linha("pAliquota", "");
            Linha("pValorImposto", "");
            FImpNul = true;
            ImprimirLinhaDocumento();
        };
        auto linhaOutras = [&] {
            Linha("pBaseCalculo", FormatarValor(O - outras, false));
            Linha("pCodImp", "3");
            Linha("pAliquota", "");
            Linha("pValorImposto", "");
            FImpNul = true;
            ImprimirLinhaDocumento();
        };
        // One tax row can give several lines. With base 800, tax 144 and exempt 200, the credit
        // line prints here with code 1, and the branch for exempt amounts adds a line of 200 with
        // code 2.
        if (V != 0 && B != 0) linhaCredito();
        if (I == 0 && O == 0) {
            // No credit line came out and there is nothing exempt or other, yet the document still
            // has to appear. It gets one line, with code 3 for IPI without tax and code 1
            // otherwise.
            if (!credito) {
                Linha("pValorSemImposto", "");
                Linha("pCodImp", tipo == 10 && V == 0 ? "3" : "1");
                ImprimirLinhaDocumento();
                Linha("pCodigoCFOP", " ");
            }
        } else if (I != 0 && O == 0) {
            // A base without tax, such as 100 with tax 0 and exempt 50, was not printed above and
            // gets its line here, ahead of the exempt one.
            if (B != 0 && !credito) linhaCredito();
            linhaIsentas();
            Linha("pCodigoCFOP", " ");
        } else if (I == 0) {
            linhaOutras();
            Linha("pCodigoCFOP", " ");
        } else {
            // Exempt and other amounts each need a line; the cells are blanked in between so that
            // the document's value and CFOP show once.
            linhaIsentas();
            apagarPrimeira();
            linhaOutras();
        }

        // The document's notes are those of each of its tax rows; a
        // complement has none of its own.
        if (novaChave) FNotasIPI.clear();
        if (tipoLinha != kComplemento) {
            const TVariantArray k = {CampoLancamento("ChaveLcto")->AsFloat(), tipoLinha,
                                     CampoLancamento("CodigoCFOP")->AsInteger()};
            // Rows of the same tax and CFOP at different rates share a key. Without this search
            // their notes would be printed once per rate.
            if (std::find(FNotasIPI.begin(), FNotasIPI.end(), k) == FNotasIPI.end()) FNotasIPI.push_back(k);
        }
        FOldChave = chave;
        // Read before the cursor moves, because QuebrarPaginaDocumento compares it with the number
        // on the following row.
        const double numero = CampoLancamento("NumeroNF")->AsFloat();
        d->Next();
        seguinte = d->Eof() ? std::string() : GerarChaveDocumento();
        // Order matters here: waiting text, then IPI notes, then the page check, so that a
        // finished document is complete above the page total.
        if (ExisteDetalhePendente(seguinte)) ImprimirDetalhesPendentes();
        if (d->Eof() || seguinte != FOldChave) ImprimirIPINaoCreditado();
        if (QuebrarPaginaDocumento(numero)) {
            if (Grafico()) RepPrintSection(18);
            TituloTotal("Total da Página");
            PreencherTotais(FTotalPagICMS, FTotalPagIPI, FTotalPagSubs);
            RepPrintSection(FDetalhe);
            // Only the page totals start again; the period totals run on to ImprimirTotalPeriodo.
            FTotalPagICMS = FTotalPagIPI = FTotalPagSubs = TRecTotal{};
            TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {19}, TnFimPagina::Depois, false);
            if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
            FPodeEmitirLinhaH = false;
        }
    }
    if (Grafico()) RepPrintSection(18);
}

void TfrEntryBook::ImprimirTotalPeriodo() {
    // The last page has not had its total yet, since the break inside the loop is skipped at the
    // end of the rows. It is printed first, then the period's own total in the same band.
    TituloTotal("Total da Página");
    PreencherTotais(FTotalPagICMS, FTotalPagIPI, FTotalPagSubs);
    RepPrintSection(FDetalhe);
    TituloTotal("Total do Período");
    PreencherTotais(FTotalPeriodoICMS, FTotalPeriodoIPI, FTotalPeriodoSubs);
    RepPrintSection(FDetalhe);
}

// ---- the closing blocks' rows ----

// The supplementary list's lines carry no accounting value, CFOP or account.
void TfrEntryBook::PreencherLinhaSubstituicao() {
    FoldCodigoCFOP = FCodigoCFOP;
    PreencherLinhaDocumento();
}

void TfrEntryBook::DepoisLinhaSubstituicao() {
    // The list prints one line per call, so issuer and history text still waiting must go out
    // before the next row refills the lists.
    if (FListaDetalhe->Count() > 0) ImprimirDetalhesPendentes();
}

void TfrEntryBook::ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                                      const TnSomaResumo& rec, const std::string&) {
    if (TemIPI() || FTemSubs) Linha("pImposto", imposto);
    const bool ipi = imposto == "IPI", st = imposto == "ST";
    // Code and accounting value are printed on the ICMS row and left blank for IPI and ST, so the
    // value is not read as three separate ones.
    Linha("pCod", ipi || st ? " " : codigo);
    Linha("pTotalVlrContabil", ipi || st ? " " : FormatarValor(rec.ValorContabil, true));
    Linha("pDescricao", descricao);
    Linha("pTotalBsCalculo", FormatarValor(rec.BaseCalculo, true));
    Linha("pTotalVlrImposto", FormatarValor(rec.ValorImposto, true));
    // ST has no exempt, other or additional amounts, which are blank here and not zero.
    Linha("pTotalIsentas", st ? "" : FormatarValor(rec.Isentas, true));
    Linha("pTotalOutras", st ? "" : FormatarValor(rec.Outras, true));
    Linha("pTotalVlrExc", st ? "" : FormatarValor(rec.ValorExcAdic, true));
    // The box closes at the page foot before the row goes on the next page.
    FecharPaginaCheia(13);
    RepPrintSection(12);
}

// ---- layout for the orientation ----

void TfrEntryBook::DoAjustarLayout(TObject*) {
    const bool paisagem = EhPaisagem();
    AjustarPapel(paisagem);
    TnrwReport* r = Rep();
    // Each pair of numbers below gives the landscape position or width first and the portrait one
    // second. They differ by 240 throughout, so a label moved in one orientation has to move by
    // the same amount in the other to keep the columns aligned.
    const TnPosicoesLayout pos(r, paisagem);
    const char* valores[] = {"EtqCodigoValoresFiscais", "EtqOperacoesComCreditoImposto",
                             "EtqOperacoesSemCreditoImpostoIsentas", "EtqOperacoesSemCreditoImpostoOutras"};
    // The two layouts name different objects: this one has seven horizontal lines and horizontal
    // borders for the history column, the other has 21 numbered lines with vertical pieces beside
    // them.
    if (ParamInteiro("ReportFor", 0) == 2) {
        for (const char* n : {"EtqLivroFolha", "EtqPeriodo"}) pos.Esquerda(n, 780, 540);
        for (const char* n : valores) pos.Esquerda(n, 660, 420);
        pos.Largura("EtqTitulo", 630, 390);
        pos.Largura("EtiSemMovimento", 996, 756);
        for (int i = 1; i <= 7; ++i) pos.Largura("LinhaHorizontal" + IntToStr(i), 996, 756);
        for (const char* n : {"ComplHistLinhaHor1", "ComplHistLinhaHor2", "EtqTituloComplHist", "EtqComplHist", "EtqComplHist2"})
            pos.Mostrar(n);
    } else {
        for (const char* n : {"EtqLivroFolha", "EtqPeriodo"}) pos.Esquerda(n, 786, 546);
        for (const char* n : valores) pos.Esquerda(n, 712, 472);
        pos.Esquerda("LinhaHorizontalValoresFiscais", 711, 471);
        pos.Esquerda("LinhaVertical1", 1026, 786);
        pos.Esquerda("Retangulo1", 709, 469);
        pos.Largura("Retangulo2", 998, 758);
        pos.Largura("EtqTitulo", 669, 429);
        pos.Largura("LinhaHTotal", 997, 757);
        pos.Largura("EtiSemMovimento", 987, 747);
        for (const char* n : {"EtqTituloComplHist", "EtqComplHist", "EtqComplHist2"}) pos.Mostrar(n);
        // Each numbered horizontal line is paired with the piece of the history column's vertical
        // line that has the same number.
        for (int i = 1; i <= 21; ++i) {
            pos.Largura("LinhaHorizontal" + IntToStr(i), 997, 757);
            pos.Mostrar("ComplHistLinhaVer" + IntToStr(i));
        }
    }
}
