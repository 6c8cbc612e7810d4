/*
 * Builds and prints an entry book in which the ICMS and IPI values of a document stand side by
 * side. For a period, IniciarPeriodo decides whether IPI comes from the product movement, then
 * MontarNotas turns the posting cursor into one header row per document with linked ICMS and IPI
 * lines, and ImprimirNotas prints them. Page totals grow as lines print and are added to the
 * period totals before a page is closed. The summary methods at the end reuse the IPI gathered by
 * state and CFOP while the documents were built, so they depend on that pass having run first.
 */
#include "frEntryBookModelP1.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilipi_u.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrEntryBookModelP1)

namespace {
// Identity of a document within the period. The same list serves as the index of cdsNotas, as the
// master link of both line tables and as the order of the FindKey values, so a change here has to
// be carried to the array in IncluirNota. Postings that agree in all four fields share one
// document.
const char* const kChaveNota = "codigopessoa;numeronf;especienf;serienf";

// The printed series: "1/2" with a sub-series, else the series alone.
std::string SerieImpressa(const std::string& serie, const std::string& sub) {
    // Plain concatenation is enough in the second case because at least one part is empty there:
    // series "" with sub-series "2" gives "2", and two empty parts give an empty text.
    return !serie.empty() && !sub.empty() ? serie + "/" + sub : serie + sub;
}
}

TfrEntryBookModelP1::TfrEntryBookModelP1(TnrwReport* _ARep) : TnRegistroEntradas(_ARep) {
    // The base constructor has already run, so what is set from here on replaces whatever it put
    // in the profiles. The band numbers below belong to this model's layout and have to change
    // together with it.
    Perfil().TermoTexto = "rpOpeningClosingTermsTextoP1";
    Perfil().TermoGrafico = "rpOpeningClosingTermsGraficoP1";
    Perfil().TermoTextoPaisagem.clear();
    Perfil().TermoGraficoPaisagem.clear();
    Perfil().LegendaEmBranco = "           E M     B R A N C O             ";
    // 15 rows of step 6 before the caption, 18 of step 4 after it.
    Perfil().Diagonal = TnDiagonal{15, 6, 10, 18, 15, 6, 4};
    Perfil().FormasRetrato.clear();
    PerfilRegistro().FiltroDocumentos = " (CodigoOperacaoFis is null) ";
    PerfilRegistro().DadosPessoaAntesDeIPI = false;
    PerfilRegistro().VariaveisLinha = {"pSemImpostoIPI", "pBaseCalculoIPI", "pValorImpostoIPI"};
    PerfilRegistro().CabecalhosColunas = {
        {1, {8, 8, {}}}, {2, {11, 11, {"LinhaVTotal1"}}}, {0, {15, 0, {}}}, {4, {29, 15, {}}}};
    PerfilEntradas().CodigoEmitentes = 3;
    PerfilEntradas().CodigoOutrasOperacoes = 4;
    PerfilEntradas().TituloEmitentes.clear();
    PerfilEntradas().BandasEmitentesGrafico = {{26, 17, 26}, 18, {26}, {26, 17, 26}, 26};
    PerfilEntradas().BandasEmitentesOutros = {{18, 17}, 21, {17}, {18, 17}, 17};
    PerfilEntradas().BandaQuebraSubstituicao = 0;
    PerfilEntradas().BrancoAposTotalOperacao = false;
    PerfilEntradas().FechamentoSubstituicao = {25, 17};
    // The period is tested on DATALCTOCREDDEB, not on the posting date of the document, so an
    // annex whose document was posted in one month and credited in the next is listed in the later
    // month. The inner joins drop an annex without its posting or person, and the sort starts with
    // annex type and state so that rows of one group arrive together.
    PerfilEntradas().SqlAnexos =
        "select LA.DATALCTOFIS, LA.DATALCTOCREDDEB, LA.VALORDEBITOCREDITO, LA.TIPOANEXO, LE.VALORCONTABIL, LE.NUMERONF, "
        "LE.SERIENF, LE.CODIGOPESSOA, LE.ESPECIENF , P.SIGLAESTADO from LCTOFISENTANEXORS LA join LCTOFISENT LE on "
        "LA.CODIGOEMPRESA = LE.CODIGOEMPRESA and LA.CHAVELCTOFISENT = LE.CHAVELCTOFISENT join PESSOA P on "
        "P.CODIGOPESSOA = LE.CODIGOPESSOA where LA.CODIGOEMPRESA = :pCodigoEmpresa and LA.CODIGOESTAB = :pCodigoEstab "
        "and LA.DATALCTOCREDDEB between :pDataInicial and :pDataFinal order by LA.TIPOANEXO, P.SIGLAESTADO, "
        "LA.DATALCTOCREDDEB, LE.DATALCTOFIS";
    // The heading of annex XV as this model has always printed it.
    PerfilEntradas().LegendaAnexoXV = " Anexo XV - Outros Déditos";
    PerfilEntradas().BandaQuebraAnexo = 25;
    PerfilEntradas().BrancosAposTotalAnexo = 2;
    PerfilEntradas().FechamentoAnexos = 25;
    PerfilRegistro().DescreveResumos = false;
    PerfilRegistro().LegendaSTResumo = "ICMS/ST";
    PerfilRegistro().TotalNoResumoEstado = false;
    PerfilRegistro().FechamentoResumos = {25, 17};
    PerfilEntradas().CabecalhoOutrasOperacoes = {27, 23};
    PerfilEntradas().LinhaOutrasOperacoes = {28, 24};
    // FLista and the tables are still empty at this point: CriarListas and CriarTabelasNotas fill
    // them later. For that reason the holders themselves are registered, not the objects they will
    // point to.
    Modulos().Possuir(FLista);
    for (auto* c : {&cdsTotalCFOPIPI, &cdsTotalEstadoIPI, &cdsNotas, &cdsLctosICMS, &cdsLctosIPI})
        Modulos().Possuir(*c);
    // Registered apart from the owned tables because this class never creates it:
    // DadosDoEstabelecimento just points it at the posting cursor.
    Modulos().Emprestar(cloneCdsEntrada);
}

TfrEntryBookModelP1::~TfrEntryBookModelP1() = default;

std::string TfrEntryBookModelP1::Versao() { return "[versao: 1.1.101.0]"; }

void TfrEntryBookModelP1::ImprimirInterno() {
    // Cleared before anything, also for an empty cursor.
    GetParams()->SetValues("pDetalhe", "");
    TnRegistroEntradas::ImprimirInterno();
}

// Appends to the lists it receives, so names already gathered there are kept.
void TfrEntryBookModelP1::NomesDoModelo(TnrwNomesUsados& n) const {
    for (int b : {9, 10, 12, 13, 15, 17, 19, 20, 22, 25}) n.Bandas.push_back(b);
    n.Objetos.push_back("LinhaHTotal");
    for (const char* v : {"pSemImposto", "pSemImpostoIPI", "pBaseCalculoIPI", "pValorImpostoIPI", "pTotal",
                          "pTotalSemImposto", "pTotalBsICMS", "pTotalVlrICMS", "pTotalSemImpostoIPI", "pTotalBsIPI",
                          "pTotalVlrIPI", "pCod", "pCodigoIPI", "pTotalVlrContabil", "pTotalBsCalculo",
                          "pTotalVlrImposto", "pIsentasICMS", "pOutrasICMS", "pTotalBsCalculoIPI",
                          "pTotalVlrImpostoIPI", "pIsentasIPI", "pOutrasIPI"})
        n.Variaveis.push_back(v);
}

void TfrEntryBookModelP1::CriarListas() { FLista = std::make_unique<TStringList>(); }

// Despite the name this is no copy but the same cursor object, so moving or filtering one moves or
// filters the other.
void TfrEntryBookModelP1::DadosDoEstabelecimento() { cloneCdsEntrada = Lancamentos(); }

// ---- the sub-period ----

bool TfrEntryBookModelP1::ValidarTotal(const TRecTotal& t) {
    // The sum is rounded to cents before the test, so leftovers of floating-point addition do not
    // produce a total row: 0.004 counts as nothing, 0.01 counts as a total.
    return Nutil::RoundValor(t.BaseCalculo + t.ValorImposto, 2) != 0;
}

// Lines for codes 2 and 3 are stored with rate and tax 0, and this leaves those columns blank
// instead of printing a zero. Negative values are blanked as well.
std::string TfrEntryBookModelP1::FormatarValorPositivo(double v) const { return v <= 0 ? "" : FormatarValor(v, true); }

// The IPI control object is obtained from outside this class, so company, establishment and start
// date are set again before the question is asked. Apuration type 1 turns on the product detail;
// any other value leaves IPI to come from the postings.
bool TfrEntryBookModelP1::VerificarDetalheProduto() {
    TnUtilIPI* ipi = Nutilipi_u::ControleIPI();
    ipi->SetCodigoEmpresa(CodigoEmpresa());
    ipi->SetCodigoEstab(CodigoEstab());
    ipi->SetDataInicial(PeriodoInicial());
    return ipi->GetTipoApuracao() == 1;
}

void TfrEntryBookModelP1::IniciarPeriodo() {
    // InicioResumoCFOP leaves its flag on. Without this reset the total rows of the next period
    // could start out with the IPI columns of a CFOP summary.
    FEhTotalCFOP = false;
    FEhTotalEstado = false;
    // Has to be known before CriarTabelasNotas, which creates the IPI totals by state and CFOP
    // just for the product detail, and before ImprimirLancamentos, which loads the movement on the
    // same condition.
    FApurarDetalheProd = VerificarDetalheProduto();
    // The sort order begins with the three fields handed over as the key, and SEQ merely settles
    // the order of rows that share them. Only details of tax type 1 are fetched.
    CarregarOutrasCFOPDet(
        "select L.CHAVELCTOFISENT, L.CODIGOCFOP, L.ALIQIMPOSTO, L.OUTRAS from LCTOFISENTCFOPDET L where "
        "L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between :pDataIni "
        "and :pDataFim and L.TIPOIMPOSTO = 1 order by L.CHAVELCTOFISENT, L.CODIGOCFOP, L.ALIQIMPOSTO, L.SEQ",
        "CHAVELCTOFISENT;CODIGOCFOP;ALIQIMPOSTO");
    // Page totals are cleared along with the period totals because the last page of a period is
    // accumulated but not zeroed by ImprimirNotas.
    for (TRecTotal* t : {&FTotalPagICMSOp1, &FTotalPagICMSOp2, &FTotalPagICMSOp3, &FTotalPagIPIOp1, &FTotalPagIPIOp2,
                         &FTotalPagIPIOp3, &FTotalPagSubs, &FTotalPeriodoSubs, &FTotalPeriodoIPIOp1,
                         &FTotalPeriodoIPIOp2, &FTotalPeriodoIPIOp3, &FTotalPeriodoICMSOp1, &FTotalPeriodoICMSOp2,
                         &FTotalPeriodoICMSOp3, &FTotalPeriodoICMS, &FTotalPeriodoIPI})
        *t = TRecTotal{};
    PreencherCabecalhoComum();
}

// The order matters: the movement must be loaded before MontarNotas deducts from it, and the
// tables must exist before they are filled. An empty cursor returns before any of this, so such a
// period prints no documents.
void TfrEntryBookModelP1::ImprimirLancamentos() {
    if (Lancamentos()->IsEmpty()) return;
    // Not split by rate: the movement is keyed by posting and CFOP.
    if (FApurarDetalheProd) CarregarMovimentoIPI(false);
    CriarTabelasNotas();
    MontarNotas();
    ImprimirNotas();
}

// ---- the period's tables ----

void TfrEntryBookModelP1::CriarTabelasNotas() {
    // The line tables go first because their data sources point at cdsNotas; destroying the master
    // before them would leave those links dangling.
    cdsLctosIPI.reset();
    cdsLctosICMS.reset();
    cdsNotas.reset();
    cdsTotalEstadoIPI.reset();
    cdsTotalCFOPIPI.reset();

    cdsNotas = std::make_unique<TnClientDataSet>();
    cdsNotas->SetName("cdsNotas");
    // IncluirNota copies a new document field by field, looking up each of these names in the
    // posting cursor. A field added here must therefore also exist in that cursor under the same
    // name.
    TFieldDefs& n = cdsNotas->FieldDefs();
    n.Add("codigopessoa", TFieldType::ftInteger);
    n.Add("siglaestado", TFieldType::ftString, 2);
    n.Add("codigomunic", TFieldType::ftString, 10);
    n.Add("datalctofis", TFieldType::ftDate);
    n.Add("dataemissao", TFieldType::ftDate);
    n.Add("numeronf", TFieldType::ftInteger);
    n.Add("numeronffinal", TFieldType::ftInteger);
    n.Add("especienf", TFieldType::ftString, 20);
    n.Add("serienf", TFieldType::ftString, 4);
    n.Add("subserienf", TFieldType::ftString, 20);
    n.Add("ValorContabilCFOP", TFieldType::ftFloat);
    for (const char* f : {"ContaCtbLivro", "TipoInscr", "InscrFederal", "InscrEstad", "SiglaEstadoPessoa"})
        n.Add(f, TFieldType::ftString, 20);
    n.Add("NomePessoa", TFieldType::ftString, 100);
    n.Add("ComplHist", TFieldType::ftString, 150);
    for (const char* f : {"Contribuinte", "CodigoMunicPessoa", "ChaveLcto"}) n.Add(f, TFieldType::ftString, 20);
    cdsNotas->CreateDataSet();
    // FindKey searches by the active index, so IncluirNota depends on this order. ImprimirNotas
    // replaces it with one that starts with the date, after which documents can no longer be
    // looked up by this key.
    cdsNotas->SetIndexFieldNames(kChaveNota);

    // Both line tables share the document key, id, CFOP, code, base and tax. The ICMS one adds the
    // rate, the IPI one adds the tax-substitution and IPI amounts, so code that writes either must
    // not touch the other's extra fields.
    auto linhas = [&](const char* nome, bool icms) {
        auto t = std::make_unique<TnClientDataSet>();
        t->SetName(nome);
        TFieldDefs& d = t->FieldDefs();
        d.Add("id", TFieldType::ftInteger);
        d.Add("codigopessoa", TFieldType::ftInteger);
        d.Add("numeronf", TFieldType::ftInteger);
        d.Add("especienf", TFieldType::ftString, 20);
        d.Add("serienf", TFieldType::ftString, 4);
        d.Add("CodigoCFOP", TFieldType::ftString, 20);
        d.Add("codigo", TFieldType::ftInteger);
        d.Add("base", TFieldType::ftFloat);
        if (icms) d.Add("aliquota", TFieldType::ftFloat);
        d.Add("valorimposto", TFieldType::ftFloat);
        if (!icms)
            for (const char* f : {"BASECALCULOSUBTRIBUT", "VALORSUBTRIBUT", "VALORIPI"}) d.Add(f, TFieldType::ftFloat);
        t->CreateDataSet();
        // The index has to begin with the link fields for the master link to work. The trailing id
        // keeps the lines of a document in the order they were appended, which the CFOP grouping
        // in ImprimirNotas needs.
        t->SetIndexFieldNames(std::string(kChaveNota) + ";id;");
        auto* fonte = new TDataSource(t.get());  // owned by the detail table
        fonte->SetDataSet(cdsNotas.get());
        t->SetMasterSource(fonte);
        // The link shows just the lines of the current document and also gives new lines their
        // document key: the methods that append lines never set those four fields. cdsNotas must
        // therefore stand on the right document before a line is added.
        t->SetMasterFields(kChaveNota);
        return t;
    };
    cdsLctosICMS = linhas("cdsLctosICMS", true);
    cdsLctosIPI = linhas("cdsLctosIPI", false);

    // Without product detail both holders stay null after the resets above, and SomarIPIDetalhe
    // then returns zero amounts.
    if (FApurarDetalheProd) {
        auto total = [](const char* nome, const char* chave, int tamanho) {
            auto t = std::make_unique<TnClientDataSet>();
            t->SetName(nome);
            // The key must remain the first field: AcumularIPI writes it and SomarIPIDetalhe reads
            // it by position 0, which lets one routine serve the state and the CFOP table.
            t->FieldDefs().Add(chave, TFieldType::ftString, tamanho);
            for (const char* f : {"BASECALCULO", "VALORIPI", "ISENTASNTRIB", "OUTRAS"})
                t->FieldDefs().Add(f, TFieldType::ftFloat);
            t->CreateDataSet();
            t->SetIndexFieldNames(chave);
            return t;
        };
        cdsTotalEstadoIPI = total("cdsTotalEstadoIPI", "SIGLAESTADO", 5);
        cdsTotalCFOPIPI = total("cdsTotalCFOPIPI", "CFOP", 20);
    }
}

// A posting row can become up to three lines of its tax. With base 1000, rate 18, tax 180, exempt
// 50 and other 20, it gives code 1 with 1000 and 180, code 2 with 50 and code 3 with 20 less the
// IPI deduction. Amounts of zero make no line, so a wholly exempt row starts at code 2.
void TfrEntryBookModelP1::MontarNotas() {
    // The rows of a document are then read by CFOP, tax type and rate.
    AgruparSubstituicao("DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO;");
    FOldCfop.clear();
    FOldChaveLcto.clear();
    FOldCodigoTrib = 0;
    FValorDeducaoIPI = 0;
    FID = 1;
    TnClientDataSet* d = Lancamentos();
    for (d->First(); !d->Eof(); d->Next()) {
        const double chave = d->FieldByName("CHAVELCTO")->AsFloat();
        const int cfop = d->FieldByName("CodigoCFOP")->AsInteger();
        // Computed before any line of the row is made, since both the code 3 line below and
        // IncluirDetalheIPI subtract it. It is 0 when there is no product detail.
        FValorDeducaoIPI = SomarIPIMovimento(chave, cfop, d->FieldByName("ALIQIMPOSTO")->AsFloat());
        IncluirNota();
        // Clearing both memories for each posting row makes its first line carry the CFOP and the
        // following ones leave it blank. This comes after IncluirNota so that the lines already
        // belong to the right document.
        FOldCodigoTrib = 0;
        FOldCfop.clear();
        const int tipo = d->FieldByName("TipoImposto")->AsInteger();
        const double base = d->FieldByName("BaseImposto")->AsFloat(), aliq = d->FieldByName("AliqImposto")->AsFloat(),
                     valor = d->FieldByName("ValorImposto")->AsFloat();
        // The rate is left out on purpose of the key: IncluirDetalheIPI walks all the movement of
        // a posting and CFOP in one go. If the same posting and CFOP has IPI rows at 5 and at 10
        // percent, the first one builds the detail and the second is skipped, provided they follow
        // each other.
        const std::string chaveLinha =
            d->FieldByName("ChaveLcto")->AsString() + d->FieldByName("CodigoCFOP")->AsString() + IntToStr(tipo);
        if (tipo == 13) {
            const int op = d->FieldByName("CodigoOperacaoFis")->AsInteger();
            // Type 13 rows outside this range of operation codes make no line. Those inside it are
            // passed with code 1, which IncluirLancamento stores as 13 so that they print and add
            // up as "ST".
            if (op >= 11402 && op <= 11413) IncluirLancamento(13, 1, base, aliq, valor);
        } else {
            if (FApurarDetalheProd && tipo == 10 && chaveLinha != FOldChaveLcto)
                IncluirDetalheIPI(chave, cfop, d->FieldByName("SiglaEstado")->AsString());
            if (base != 0 || valor != 0) IncluirLancamento(tipo, 1, base, aliq, valor);
            const double isentas = d->FieldByName("IsentasImposto")->AsFloat();
            if (isentas != 0) IncluirLancamento(tipo, 2, isentas, 0, 0);
            const double outras = d->FieldByName("OutrasImposto")->AsFloat();
            // The movement's IPI and substitution tax are taken out of the other amounts: 300 with
            // IPI 20 and substitution 30 leaves 250. The test looks at the amount before the
            // deduction, so a line is made even when the result is zero.
            if (outras != 0) IncluirLancamento(tipo, 3, outras - FValorDeducaoIPI, 0, 0);
        }
        FOldChaveLcto = chaveLinha;
    }
}

// The movement is not split by rate: the restriction is on posting and CFOP.
double TfrEntryBookModelP1::SomarIPIMovimento(double chave, int cfop, double /*aliquota*/) {
    if (!FApurarDetalheProd || !MovimentoIPI()) return 0;
    // A range on two values needs an index that begins with posting and CFOP. InicioResumoCFOP
    // changes that index to CODIGOCFOP, so the documents have to be built before it is called.
    MovimentoIPI()->SetRange({chave, cfop}, {chave, cfop});
    double s = 0;
    for (MovimentoIPI()->First(); !MovimentoIPI()->Eof(); MovimentoIPI()->Next())
        s += MovimentoIPI()->FieldByName("VALORIMPOSTO")->AsFloat() +
             MovimentoIPI()->FieldByName("VALORSUBTRIBUT")->AsFloat();
    // The movement table is shared with IncluirDetalheIPI and the summaries; a range left on would
    // hide the remaining rows from its next reader.
    MovimentoIPI()->CancelRange();
    return s;
}

void TfrEntryBookModelP1::IncluirNota() {
    TnClientDataSet* d = Lancamentos();
    // The values must follow the field order of kChaveNota, as FindKey matches them by position.
    const TVariantArray chave = {d->FieldByName("CodigoPessoa")->Value(), d->FieldByName("NumeroNF")->Value(),
                                 d->FieldByName("EspecieNF")->Value(), d->FieldByName("SerieNF")->Value()};
    if (!cdsNotas->FindKey(chave)) {
        cdsNotas->Append();
        for (int i = 0; i < cdsNotas->FieldCount(); ++i) {
            TField* f = cdsNotas->Fields(i);
            f->SetValue(d->FieldByName(f->FieldName())->Value());
        }
        cdsNotas->Post();
        // Makes sure the master stands on the new document, because the lines appended next take
        // their key from it.
        cdsNotas->FindKey(chave);
        FOldCfop.clear();
    } else if (d->FieldByName("TipoImposto")->AsInteger() == 1) {
        // For a document already present, only ICMS rows add to the accounting value. If it was
        // created with 1000, a further ICMS row of 500 makes 1500, while an IPI or substitution
        // row leaves it alone.
        cdsNotas->Edit();
        TField* v = cdsNotas->FieldByName("ValorContabilCFOP");
        v->SetAsFloat(v->AsFloat() + d->FieldByName("ValorContabilCFOP")->AsFloat());
        cdsNotas->Post();
    }
}

void TfrEntryBookModelP1::IncluirLancamento(int tipo, int codigo, double base, double aliquota, double valor) {
    const std::string cfop = Lancamentos()->FieldByName("CodigoCFOP")->AsString();
    // True for the first line after MontarNotas has cleared both memories. A later line of the
    // same posting row finds its CFOP already remembered and leaves the field blank, which
    // ImprimirNotas reads as "still the same group".
    const bool levaCFOP = FOldCfop != cfop && FOldCodigoTrib != codigo;
    FOldCodigoTrib = codigo;
    TnClientDataSet* t = nullptr;
    if (tipo == 1 || tipo == 13)
        t = cdsLctosICMS.get();
    else if (tipo == 10 && !FApurarDetalheProd)
        t = cdsLctosIPI.get();
    // With product detail on, type 10 rows reach this point without a table, because
    // IncluirDetalheIPI supplies the IPI lines from the movement. Tax types other than 1, 10 and
    // 13 are also dropped here, and no id is used up.
    if (!t) return;
    t->Append();
    t->FieldByName("id")->SetAsInteger(FID);
    t->FieldByName("codigo")->SetAsInteger(tipo == 13 ? 13 : codigo);
    t->FieldByName("base")->SetAsFloat(base);
    if (t == cdsLctosICMS.get()) t->FieldByName("aliquota")->SetAsFloat(aliquota);
    if (levaCFOP) {
        FOldCfop = cfop;
        t->FieldByName("CodigoCFOP")->SetAsString(cfop);
    }
    t->FieldByName("valorimposto")->SetAsFloat(valor);
    t->Post();
    ++FID;
}

void TfrEntryBookModelP1::IncluirDetalheIPI(double chave, int cfop, const std::string& siglaEstado) {
    TnClientDataSet* m = MovimentoIPI();
    if (!m) return;
    TnClientDataSet* d = Lancamentos();
    m->SetRange({chave, cfop}, {chave, cfop});
    bool primeira = true;
    for (m->First(); !m->Eof(); m->Next()) {
        // The movement's ST and IPI values ride on the first line made for
        // the posting and CFOP, so the document's detail counts them once.
        bool carrega = primeira;
        auto linha = [&](int codigo, double base, double valor) {
            IncluirLancamentoIPI(codigo, base, valor, carrega);
            carrega = false;
        };
        // A movement row that apportions IPI gives up to three lines from its own amounts.
        // Otherwise a single code 3 line carries the posting's accounting value without the
        // deduction: 1100 with a deduction of 100 gives 1000 and no tax.
        if (m->FieldByName("APURAIPI")->AsInteger() == 1) {
            const double base = m->FieldByName("BaseImposto")->AsFloat(), valor = m->FieldByName("ValorImposto")->AsFloat();
            if (base + valor != 0) linha(1, base, valor);
            const double isentas = m->FieldByName("IsentasImposto")->AsFloat();
            if (isentas != 0) linha(2, isentas, 0);
            const double outras = m->FieldByName("OutrasImposto")->AsFloat();
            if (outras != 0) linha(3, outras, 0);
        } else {
            linha(3, d->FieldByName("ValorContabil")->AsFloat() - FValorDeducaoIPI, 0);
        }
        // Stays true while no line has been made, so if the first movement row has nothing but
        // zeros, the next row that does make a line carries its own substitution and IPI values.
        primeira = primeira && carrega;
        // Both totals are fed for every movement row, whether or not it made a line. The tables
        // exist here because MontarNotas calls this method just when the product detail is on, the
        // same condition under which they are created.
        AcumularIPI(cdsTotalEstadoIPI.get(), siglaEstado);
        AcumularIPI(cdsTotalCFOPIPI.get(), IntToStr(cfop));
    }
    m->CancelRange();
}

void TfrEntryBookModelP1::IncluirLancamentoIPI(int codigo, double base, double valor, bool carregaMovimento) {
    TnClientDataSet* m = MovimentoIPI();
    TnClientDataSet* t = cdsLctosIPI.get();
    t->Append();
    t->FieldByName("id")->SetAsInteger(FID);
    t->FieldByName("codigo")->SetAsInteger(codigo);
    t->FieldByName("base")->SetAsFloat(base);
    // Unlike the lines of IncluirLancamento, each of these carries its CFOP, since ImprimirNotas
    // compares it line by line with the group being printed.
    t->FieldByName("CodigoCFOP")->SetAsString(m->FieldByName("CODIGOCFOP")->AsString());
    t->FieldByName("valorimposto")->SetAsFloat(valor);
    if (carregaMovimento) {
        t->FieldByName("BASECALCULOSUBTRIBUT")->SetAsFloat(m->FieldByName("BASECALCULOSUBTRIBUT")->AsFloat());
        t->FieldByName("VALORSUBTRIBUT")->SetAsFloat(m->FieldByName("VALORSUBTRIBUT")->AsFloat());
        // With apportioned IPI the value already stands in the tax column. Otherwise it is kept
        // apart here and reaches the page as the "IPI: " text of ImprimirDetalheIPI.
        if (m->FieldByName("APURAIPI")->AsInteger() == 0)
            t->FieldByName("VALORIPI")->SetAsFloat(m->FieldByName("VALORIMPOSTO")->AsFloat());
    }
    t->Post();
    ++FID;
}

void TfrEntryBookModelP1::AcumularIPI(TnClientDataSet* tabela, const std::string& chave) {
    TnClientDataSet* m = MovimentoIPI();
    TnClientDataSet* d = Lancamentos();
    // Finding the key before appending keeps one row per state or CFOP. On a new row the amounts
    // are still null and read as 0, so the additions below need no special case.
    if (tabela->FindKey({chave})) {
        tabela->Edit();
    } else {
        tabela->Append();
        tabela->Fields(0)->SetAsString(chave);
    }
    auto somar = [&](const char* campo, double v) {
        TField* f = tabela->FieldByName(campo);
        f->SetAsFloat(f->AsFloat() + v);
    };
    if (m->FieldByName("APURAIPI")->AsInteger() == 1) {
        somar("BASECALCULO", m->FieldByName("BaseImposto")->AsFloat());
        somar("VALORIPI", m->FieldByName("ValorImposto")->AsFloat());
        somar("ISENTASNTRIB", m->FieldByName("IsentasImposto")->AsFloat());
        somar("OUTRAS", m->FieldByName("OutrasImposto")->AsFloat());
    } else {
        // Without apportioned IPI the base comes from the posting, not from the movement, and the
        // accounting value less the deduction goes to the other amounts. VALORIPI is left
        // unchanged, matching the single code 3 line of such a row.
        somar("BASECALCULO", d->FieldByName("BaseImposto")->AsFloat());
        somar("OUTRAS", d->FieldByName("ValorContabil")->AsFloat() - FValorDeducaoIPI);
    }
    tabela->Post();
}

// ---- printing the documents ----

void TfrEntryBookModelP1::PreencherDocumento() {
    // Reads the document table because the posting cursor has already been run to its end by
    // MontarNotas. The day and month go to the entry date column and the year to its own variable.
    TnClientDataSet* n = cdsNotas.get();
    const TDateTime data = n->FieldByName("datalctofis")->AsDateTime();
    Var("pAno", IntToStr(YearOf(data)));
    Var("pDataEntrada", FormatDateTime("dd/mm", data));
    Var("pNumeroNF", Vexfuncoes_u::FmtNumero(n->FieldByName("numeronf")->AsString(), 9));
    Var("pEspecieNF", n->FieldByName("especienf")->AsString());
    const std::string serie = n->FieldByName("serienf")->AsString(), sub = n->FieldByName("subserienf")->AsString();
    Var("pSerieNF", SerieImpressa(serie, sub));
    Var("pDataEmissao", n->FieldByName("dataemissao")->AsString());
    Var("pCodigoPessoa", n->FieldByName("codigopessoa")->AsString());
    Var("pSiglaEstado", n->FieldByName("siglaestado")->AsString());
    Var("pValorContabil", FormatarValor(n->FieldByName("ValorContabilCFOP")->AsFloat(), false));
    Var("pContaCtbLivro", n->FieldByName("ContaCtbLivro")->AsString());
}

void TfrEntryBookModelP1::ImprimirNotas() {
    TnClientDataSet* n = cdsNotas.get();
    TnClientDataSet* icms = cdsLctosICMS.get();
    TnClientDataSet* ipi = cdsLctosIPI.get();
    // Prints by entry date, with the document key settling the order within a day. The line tables
    // keep following the current document, as their link depends on their own index and not on
    // this one.
    n->SetIndexFieldNames(std::string("datalctofis;") + kChaveNota);
    for (n->First(); !n->Eof(); n->Next()) {
        PreencherDocumento();
        icms->First();
        ipi->First();
        // ICMS and IPI lines print side by side, so the longer list decides the space to ask for:
        // 3 ICMS and 5 IPI lines give 5 + 4 = 9 for band 9. The extra rows leave room for the
        // person lines and texts that may follow.
        const int linhasDoc = std::max(icms->RecordCount(), ipi->RecordCount());
        const bool semIPI = ipi->IsEmpty() && !icms->IsEmpty();
        const std::vector<int> pares = ModeloImpressao() == 2 ? std::vector<int>{9, linhasDoc + 4, 17, 3}
                                                              : std::vector<int>{9, linhasDoc + 4, 15, 5};
        if (!Rep()->DelphiCanPrintSection(pares)) {
            // The page must be added to the period before ImprimirTotalPagina, which zeroes it; in
            // the reverse order its amounts would be missing from the period total.
            AcumularTotalPeriodo();
            ImprimirTotalPagina();
        }
        int linhas = 0;
        int cfopAtual = 0;
        FTextosIPINaoCreditado.clear();
        // IPI lines whose CFOP is not the one being printed wait here as bookmarks, so they
        // neither stand beside the wrong ICMS line nor hold up the loop.
        std::vector<TBookmark> ipiDeOutroCFOP;
        auto limparColunas = [&] {
            // One side can run out of lines before the other. Without this its last amounts would
            // be printed again beside the remaining lines of the longer side.
            for (const char* v : {"pSemImposto", "pSemImpostoIPI", "pBaseCalculoIPI", "pValorImpostoIPI", "pBaseCalculo",
                                  "pValorImposto", "pAliquota"})
                Var(v, "");
        };
        // A value line: person column by the line count, band 9 first.
        auto imprimirLinha = [&](bool fimGrupo) {
            if (ListarEmitente()) {
                // The person column takes the first three lines of the document; from the fourth
                // on it has to be emptied, or the last text would repeat.
                if (linhas < 3)
                    PreencherDadosPessoa(linhas);
                else
                    Var("pDetalhe", "");
            }
            RepPrintSection(linhas == 0 ? 9 : 10);
            if (fimGrupo) {
                // Texts about IPI not credited use the same column as the person's name and
                // registration. A group that ends within the first three lines therefore stores
                // its texts, and they are printed once those lines are out.
                if (linhas > 2)
                    ImprimirIPINaoCreditado();
                else
                    GuardarIPINaoCreditado();
            }
            ++linhas;
            LimparLinha();
        };
        while (!icms->Eof() || !ipi->Eof()) {
            // Called before the columns are filled, so what is left of the previous group's IPI is
            // printed ahead of the first ICMS line of the next CFOP.
            if (FApurarDetalheProd) ImprimirLinhaIPIOutroCFOP(cfopAtual);
            limparColunas();
            bool fimGrupo = false, preenchida = false;
            if (!icms->Eof()) {
                const int cfop = StrToIntDef(icms->FieldByName("CodigoCFOP")->AsString(), 0);
                // A blank CFOP converts to 0 and means the line continues the current group. Lines
                // with 1102, blank and 1403 thus form one group of two and one of a single line.
                // The range set here stays in force for the texts printed when the group ends.
                if (cfop != 0) {
                    cfopAtual = cfop;
                    const double chave = StrToFloatDef(n->FieldByName("ChaveLcto")->AsString(), 0);
                    CFOPICMSSP()->SetRange({chave, cfop}, {chave, cfop});
                }
                const int codigo = icms->FieldByName("codigo")->AsInteger();
                Var("pSemImposto", codigo == 13 ? "ST" : IntToStr(codigo));
                Var("pBaseCalculo", FormatarValor(icms->FieldByName("base")->AsFloat(), true));
                Var("pAliquota", FormatarValorPositivo(icms->FieldByName("aliquota")->AsFloat()));
                Var("pValorImposto", FormatarValorPositivo(icms->FieldByName("valorimposto")->AsFloat()));
                Var("pCodigoCFOP", icms->FieldByName("CodigoCFOP")->AsString());
                // Reads the current row of the table, so it has to run before Next.
                SomarTotalPagina(1);
                icms->Next();
                const int proximo = icms->Eof() ? 0 : StrToIntDef(icms->FieldByName("CodigoCFOP")->AsString(), 0);
                // Looks at the row after the one just read: the group ends at the last line or
                // when a different, non-blank CFOP follows.
                fimGrupo = icms->Eof() || (proximo != 0 && proximo != cfopAtual);
                preenchida = true;
            }
            if (!ipi->Eof()) {
                if (!FApurarDetalheProd) {
                    Var("pSemImpostoIPI", ipi->FieldByName("codigo")->AsString());
                    Var("pBaseCalculoIPI", FormatarValor(ipi->FieldByName("base")->AsFloat(), true));
                    Var("pValorImpostoIPI", FormatarValorPositivo(ipi->FieldByName("valorimposto")->AsFloat()));
                    // The CFOP column is shared, and the one from the ICMS line takes precedence;
                    // the IPI line fills it just when that side left it empty.
                    if (RepParam("pCodigoCFOP").empty()) Var("pCodigoCFOP", ipi->FieldByName("CodigoCFOP")->AsString());
                    SomarTotalPagina(10);
                    preenchida = true;
                } else if (StrToIntDef(ipi->FieldByName("CodigoCFOP")->AsString(), 0) == cfopAtual) {
                    ImprimirLinhaIPI();
                    preenchida = true;
                } else {
                    // Not the current CFOP: printed at the end of the document.
                    ipiDeOutroCFOP.push_back(ipi->GetBookmark());
                }
                // Advances for deferred lines too, otherwise the loop would never get past an IPI
                // line of another CFOP.
                ipi->Next();
            } else if (semIPI) {
                // A document without a single IPI line shows code 3 and zero amounts beside its
                // ICMS lines. When IPI lines existed and have merely run out, the columns stay
                // blank. These zeros are not added to the page totals.
                Var("pSemImpostoIPI", "3");
                Var("pBaseCalculoIPI", "0,00");
                Var("pValorImpostoIPI", "0,00");
            }
            // Nothing is printed when the pass did no more than set an IPI line aside, which
            // happens once the ICMS lines are finished.
            if (preenchida) imprimirLinha(fimGrupo);
        }
        for (const TBookmark& b : ipiDeOutroCFOP) {
            ipi->GotoBookmark(b);
            limparColunas();
            ImprimirLinhaIPI();
            Var("pCodigoCFOP", ipi->FieldByName("CodigoCFOP")->AsString());
            imprimirLinha(false);
        }
        if (ListarEmitente()) {
            while (linhas < 3) {
                LimparLinha();
                PreencherDadosPessoa(linhas);
                RepPrintSection(linhas == 0 ? 9 : 10);
                ++linhas;
            }
        }
        // The held texts come after the person lines and before the history complement, and the
        // list is empty again for the next document.
        ImprimirTextosIPINaoCreditado();
        LimparLinha();
        ImprimirComplemento();
        if (EmitirLinhaHorizontal()) RepPrintSection(15);
    }
    // Adds the last page without zeroing it, because ImprimirTotalPeriodo still prints it as a
    // page total before the period total.
    AcumularTotalPeriodo();
}

void TfrEntryBookModelP1::ImprimirLinhaIPI() {
    TnClientDataSet* ipi = cdsLctosIPI.get();
    Var("pSemImpostoIPI", ipi->FieldByName("codigo")->AsString());
    Var("pBaseCalculoIPI", FormatarValor(ipi->FieldByName("base")->AsFloat(), true));
    Var("pValorImpostoIPI", FormatarValorPositivo(ipi->FieldByName("valorimposto")->AsFloat()));
    // Summed over all IPI lines of the document and printed after its history by
    // ImprimirDetalheIPI, which also sets them back to zero.
    FBaseCalculoST += ipi->FieldByName("BASECALCULOSUBTRIBUT")->AsFloat();
    FValorST += ipi->FieldByName("VALORSUBTRIBUT")->AsFloat();
    FVAlorIPI += ipi->FieldByName("VALORIPI")->AsFloat();
    SomarTotalPagina(10);
}

// The IPI lines of a CFOP whose ICMS lines have ended print on lines of
// their own before the next CFOP's first line.
void TfrEntryBookModelP1::ImprimirLinhaIPIOutroCFOP(int cfop) {
    TnClientDataSet* icms = cdsLctosICMS.get();
    TnClientDataSet* ipi = cdsLctosIPI.get();
    // If CFOP 1102 has one ICMS line and three IPI lines, the first pair prints together and the
    // other two print here before 1403 begins. When the ICMS lines have ended the loop does not
    // run, and the main loop of ImprimirNotas prints the rest, as their CFOP is still the current
    // one.
    while (!ipi->Eof() && ipi->FieldByName("CodigoCFOP")->AsString() == IntToStr(cfop) && !icms->Eof()) {
        const int proximo = StrToIntDef(icms->FieldByName("CodigoCFOP")->AsString(), 0);
        if (proximo == 0 || proximo == cfop) break;
        LimparLinha();
        ImprimirLinhaIPI();
        RepPrintSection(10);
        ipi->Next();
    }
}

void TfrEntryBookModelP1::PreencherDadosPessoa(int linha) {
    TnClientDataSet* n = cdsNotas.get();
    FNomeEmpresa = n->FieldByName("NomePessoa")->AsString();
    FComplemento = LinhaInscricao(StrToIntDef(n->FieldByName("TipoInscr")->AsString(), 0),
                                  n->FieldByName("InscrFederal")->AsString(), n->FieldByName("InscrEstad")->AsString(),
                                  n->FieldByName("SiglaEstadoPessoa")->AsString());
    if (linha == 1) Var("pDetalhe", FNomeEmpresa);
    if (linha == 2) Var("pDetalhe", FComplemento);
}

void TfrEntryBookModelP1::GuardarIPINaoCreditado() {
    // Relies on the range ImprimirNotas set for the posting and CFOP of the current group, and
    // stores one text for each row found in it.
    for (CFOPICMSSP()->First(); !CFOPICMSSP()->Eof(); CFOPICMSSP()->Next())
        FTextosIPINaoCreditado.push_back("IPI não Creditado: " +
                                         FormatarValor(CFOPICMSSP()->FieldByName("OUTRAS")->AsFloat(), false));
}

void TfrEntryBookModelP1::ImprimirTextosIPINaoCreditado() {
    for (const auto& t : FTextosIPINaoCreditado) {
        LimparLinha();
        Var("pDetalhe", t);
        RepPrintSection(10);
    }
    // Emptied after printing because this method also runs at the end of each document; texts
    // printed earlier would otherwise come out twice.
    FTextosIPINaoCreditado.clear();
}

void TfrEntryBookModelP1::ImprimirIPINaoCreditado() {
    GuardarIPINaoCreditado();
    ImprimirTextosIPINaoCreditado();
}

void TfrEntryBookModelP1::ImprimirComplemento() {
    const std::string compl_ = Trim(cdsNotas->FieldByName("ComplHist")->AsString());
    if (!compl_.empty()) {
        FLista->Clear();
        FLista->SetText(compl_);
        // The wrapped result is read back from the same list, so one long history becomes as many
        // detail lines as the column width requires.
        Rep()->WrapText(FLista.get(), EtqTemp(), true, true);
        for (int i = 0; i < FLista->Count(); ++i) {
            Var("pDetalhe", FLista->Strings(i));
            RepPrintSection(10);
        }
        Var("pDetalhe", "");
    }
    // Runs even when the history is empty, since it also clears the substitution and IPI sums of
    // the document.
    if (FApurarDetalheProd) ImprimirDetalheIPI();
}

void TfrEntryBookModelP1::ImprimirDetalheIPI() {
    std::string t;
    if (FBaseCalculoST != 0) t = "BC. ST. Ret: " + FormatarValor(FBaseCalculoST, false) + "  ";
    if (FValorST != 0) t += "ICMS ST. Ret: " + FormatarValor(FValorST, false);
    if (FBaseCalculoST != 0 || FValorST != 0) {
        Var("pDetalhe", t);
        RepPrintSection(10);
    }
    if (FVAlorIPI != 0) {
        Var("pDetalhe", "IPI: " + FormatarValor(FVAlorIPI, false));
        RepPrintSection(10);
    }
    // Without this reset the next document would start with the amounts of this one. The detail
    // column is cleared for the same reason.
    FBaseCalculoST = FValorST = FVAlorIPI = 0;
    Var("pDetalhe", "");
}

// ---- page and period totals ----

void TfrEntryBookModelP1::SomarTotalPagina(int qual) {
    TnClientDataSet* t = qual == 1 ? cdsLctosICMS.get() : cdsLctosIPI.get();
    TRecTotal* r = nullptr;
    // The row's code selects the total and the argument selects the tax: 1 is ICMS, otherwise IPI.
    // Code 13 exists on the ICMS side alone, and a row with any other code is left out of the
    // totals.
    switch (t->FieldByName("codigo")->AsInteger()) {
        case 1: r = qual == 1 ? &FTotalPagICMSOp1 : &FTotalPagIPIOp1; break;
        case 2: r = qual == 1 ? &FTotalPagICMSOp2 : &FTotalPagIPIOp2; break;
        case 3: r = qual == 1 ? &FTotalPagICMSOp3 : &FTotalPagIPIOp3; break;
        case 13: r = qual == 1 ? &FTotalPagSubs : nullptr; break;
        default: break;
    }
    if (!r) return;
    r->BaseCalculo += t->FieldByName("base")->AsFloat();
    r->ValorImposto += t->FieldByName("valorimposto")->AsFloat();
}

void TfrEntryBookModelP1::AcumularTotal(const TRecTotal& pagina, TRecTotal& periodo) {
    // Just base and tax are carried over, as these are the two amounts the total rows print.
    periodo.BaseCalculo += pagina.BaseCalculo;
    periodo.ValorImposto += pagina.ValorImposto;
}

void TfrEntryBookModelP1::AcumularTotalPeriodo() {
    // Adds without clearing the source, so calling it twice for one page would count that page
    // twice unless ZerarPagina runs in between.
    AcumularTotal(FTotalPagICMSOp1, FTotalPeriodoICMSOp1);
    AcumularTotal(FTotalPagICMSOp2, FTotalPeriodoICMSOp2);
    AcumularTotal(FTotalPagICMSOp3, FTotalPeriodoICMSOp3);
    AcumularTotal(FTotalPagSubs, FTotalPeriodoSubs);
    AcumularTotal(FTotalPagIPIOp1, FTotalPeriodoIPIOp1);
    AcumularTotal(FTotalPagIPIOp2, FTotalPeriodoIPIOp2);
    AcumularTotal(FTotalPagIPIOp3, FTotalPeriodoIPIOp3);
}

void TfrEntryBookModelP1::ZerarPagina() {
    for (TRecTotal* t : {&FTotalPagICMSOp1, &FTotalPagICMSOp2, &FTotalPagICMSOp3, &FTotalPagIPIOp1, &FTotalPagIPIOp2,
                         &FTotalPagIPIOp3, &FTotalPagSubs})
        *t = TRecTotal{};
}

void TfrEntryBookModelP1::ImprimirTotaisPagina() {
    const TRecTotal* icms[3] = {&FTotalPagICMSOp1, &FTotalPagICMSOp2, &FTotalPagICMSOp3};
    const TRecTotal* ipi[3] = {&FTotalPagIPIOp1, &FTotalPagIPIOp2, &FTotalPagIPIOp3};
    ImprimirTotais(icms, ipi, FTotalPagSubs);
}

void TfrEntryBookModelP1::ImprimirTotalPagina() {
    Var("pTotal", "Total da Página");
    ImprimirTotaisPagina();
    // Set after the totals are printed, and the page is zeroed before the break so that the next
    // document starts from empty totals.
    Rep()->SetCSLIsPageEnd(true);
    ZerarPagina();
    TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {19}, TnFimPagina::Depois, false);
}

void TfrEntryBookModelP1::ImprimirTotalPeriodo() {
    Var("pTotal", "Total da Página");
    ImprimirTotaisPagina();
    // The caption is set again because ImprimirTotais blanks it after the first printed row. The
    // period total already holds the page just printed, since ImprimirNotas added it at its end.
    Var("pTotal", "Total do Período");
    const TRecTotal* icms[3] = {&FTotalPeriodoICMSOp1, &FTotalPeriodoICMSOp2, &FTotalPeriodoICMSOp3};
    const TRecTotal* ipi[3] = {&FTotalPeriodoIPIOp1, &FTotalPeriodoIPIOp2, &FTotalPeriodoIPIOp3};
    ImprimirTotais(icms, ipi, FTotalPeriodoSubs);
}

// Rows for the codes 1, 2, 3 and ST; the caption stands on the first row.
void TfrEntryBookModelP1::ImprimirTotais(const TRecTotal* icms[3], const TRecTotal* ipi[3], const TRecTotal& st) {
    // Starts from blank columns because the same variables serve the page and the period totals.
    // If just ICMS code 3 has a base of 500, a single row with code 3 is printed and it carries
    // the caption.
    LimparTotais();
    bool impresso = false;
    for (int k = 1; k <= 3; ++k) {
        const TRecTotal& c = *icms[k - 1];
        const TRecTotal& p = *ipi[k - 1];
        const bool temICMS = ValidarTotal(c), temIPI = ValidarTotal(p);
        if (temICMS) {
            Var("pTotalBsICMS", FormatarValor(c.BaseCalculo, true));
            // The ICMS tax appears on the code 1 row alone; codes 2 and 3 hold amounts without
            // tax.
            if (k == 1) Var("pTotalVlrICMS", FormatarValor(c.ValorImposto, true));
            Var("pTotalSemImposto", IntToStr(k));
            Var("pTotalSemImpostoIPI", "");
            if (k > 1) {
                Var("pTotalVlrIPI", "");
                Var("pTotalBsIPI", "");
            }
        } else {
            // Blanks the ICMS columns left by the previous code before the IPI side is filled, so
            // a row with IPI alone does not repeat them.
            LimparTotais();
        }
        if (temIPI) {
            Var("pTotalBsIPI", FormatarValor(p.BaseCalculo, true));
            Var("pTotalVlrIPI", FormatarValor(p.ValorImposto, false));
            Var("pTotalSemImpostoIPI", IntToStr(k));
        }
        if (temICMS || temIPI) {
            RepPrintSection(20);
            impresso = true;
            // The caption belongs to the first row that is really printed, which need not be code
            // 1, so it is removed here and not by the loop counter.
            Var("pTotal", "");
            Var("pTotalSemImpostoIPI", "");
            Var("pTotalVlrICMS", "");
        } else {
            LimparTotais();
        }
    }
    if (ValidarTotal(st)) {
        Var("pTotalBsIPI", "");
        Var("pTotalBsICMS", FormatarValor(st.BaseCalculo, true));
        Var("pTotalVlrICMS", FormatarValor(st.ValorImposto, true));
        Var("pTotalSemImposto", "ST");
        Var("pTotalSemImpostoIPI", "");
        RepPrintSection(20);
        impresso = true;
        LimparTotais();
    }
    // The closing band is printed when at least one row came out and page ends are not suppressed;
    // graphic and text layouts use different bands for it.
    if (impresso && !Rep()->SuppressPageEnd) RepPrintSection(Grafico() ? 25 : 17);
}

void TfrEntryBookModelP1::LimparTotais() {
    for (const char* v : {"pTotalSemImposto", "pTotalSemImpostoIPI", "pTotalBsICMS", "pTotalVlrICMS", "pTotalBsIPI",
                          "pTotalVlrIPI", "pSemImpostoIPI", "pSemImposto", "pBaseCalculo", "pValorImposto",
                          "pBaseCalculoIPI", "pValorImpostoIPI"})
        Var(v, "");
}

// ---- the closing blocks' rows ----

// The document line of the tax-substitution list: IPI rows in the IPI
// columns, the others in the ICMS ones.
void TfrEntryBookModelP1::PreencherLinhaNota() {
    // Takes its data from the posting cursor, not from cdsNotas, so a row shows one tax of a
    // posting. The columns of the other tax are set to blank to remove what the previous row left.
    TnClientDataSet* d = Lancamentos();
    const TDateTime data = d->FieldByName("DataLctoFis")->AsDateTime();
    Var("pAno", IntToStr(YearOf(data)));
    Var("pDataEntrada", FormatDateTime("dd/mm", data));
    Var("pNumeroNF", Vexfuncoes_u::FmtNumero(d->FieldByName("NumeroNF")->AsString(), 9));
    Var("pEspecieNF", d->FieldByName("EspecieNF")->AsString());
    const std::string serie = d->FieldByName("SerieNF")->AsString(), sub = d->FieldByName("SubSerieNF")->AsString();
    Var("pSerieNF", SerieImpressa(serie, sub));
    Var("pDataEmissao", d->FieldByName("DataEmissao")->AsString());
    Var("pCodigoPessoa", d->FieldByName("CodigoPessoa")->AsString());
    Var("pSiglaEstado", d->FieldByName("SiglaEstado")->AsString());
    const std::string base = FormatarValor(d->FieldByName("BaseImposto")->AsFloat(), true);
    const std::string valor = FormatarValor(d->FieldByName("ValorImposto")->AsFloat(), true);
    const bool ipi = d->FieldByName("TipoImposto")->AsInteger() == 10;
    Var("pBaseCalculoIPI", ipi ? base : "");
    Var("pValorImpostoIPI", ipi ? valor : "");
    Var("pBaseCalculo", ipi ? "" : base);
    Var("pValorImposto", ipi ? "" : valor);
}

bool TfrEntryBookModelP1::ValidarTotal(const TnSomaResumo& t) {
    // Exempt and other amounts take no part in the test; base and tax alone decide whether a
    // summary total counts.
    return Nutil::RoundValor(t.BaseCalculo + t.ValorImposto, 2) != 0;
}

namespace {
// The fiscal-values code of a summary row, from its own amounts.
std::string CodigoResumo(const TnSomaResumo& rec) {
    // Exempt alone gives 2, other alone gives 3 and neither gives 1. With both present no single
    // code fits, so the column stays blank.
    const bool isentas = rec.Isentas != 0, outras = rec.Outras != 0;
    if (isentas && outras) return "";
    return isentas ? "2" : outras ? "3" : "1";
}
}  // namespace

void TfrEntryBookModelP1::PreencherLinhaResumoICMS(const std::string& codigo, const TnSomaResumo& rec) {
    // pCod receives the code handed in by the caller, while pCodigo shows the fiscal-values code
    // derived from the amounts.
    Var("pCod", codigo);
    Var("pCodigo", CodigoResumo(rec));
    Var("pCodigoIPI", "");
    Var("pTotalVlrContabil", FormatarValor(rec.ValorContabil, true));
    Var("pTotalBsCalculo", FormatarValor(rec.BaseCalculo, true));
    Var("pTotalVlrImposto", FormatarValor(rec.ValorImposto, true));
    Var("pIsentasICMS", FormatarValor(rec.Isentas, true));
    Var("pOutrasICMS", FormatarValor(rec.Outras, true));
}

// The IPI record of the product detail keeps the IPI value in ValorContabil.
void TfrEntryBookModelP1::PreencherColunasIPIDetalhe(const TRecTotal& ipi) {
    Var("pTotalBsCalculoIPI", FormatarValor(ipi.BaseCalculo, true));
    Var("pTotalVlrImpostoIPI", FormatarValor(ipi.ValorContabil, true));
    Var("pIsentasIPI", FormatarValor(ipi.Isentas, true));
    Var("pOutrasIPI", FormatarValor(ipi.Outras, true));
}

void TfrEntryBookModelP1::FecharLinhaResumo(const std::string& descricao) {
    RepParam("pDescricao", descricao);
    RepPrintSection(12);
    // The box closes at the page foot before the next row goes on the next page.
    if (Grafico() && !Rep()->DelphiCanPrintSection(22) && !Rep()->SuppressPageEnd) RepPrintSection(25);
    Var("pCodigo", "");
    // The exempt and other ICMS columns are not in this list, so they keep their text after the
    // row. That is why the IPI and ICMS/ST rows blank them explicitly.
    for (const char* v : {"pTotalBsCalculo", "pTotalVlrContabil", "pTotalVlrImposto", "pTotalBsCalculoIPI",
                          "pTotalVlrImpostoIPI", "pIsentasIPI", "pOutrasIPI"})
        Var(v, " ");
}

void TfrEntryBookModelP1::ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao,
                                             const std::string& imposto, const TnSomaResumo& rec,
                                             const std::string& chave) {
    // Holds the IPI of this row alone. It stays filled after the row is printed so that
    // ColherIPIDetalhe can add it to the subtotals, and rows without product detail leave it at
    // zero.
    FRecTotalIPI = TRecTotal{};
    if (TemIPI()) Var("pImposto", imposto);
    if (imposto == "ICMS") {
        PreencherLinhaResumoICMS(codigo, rec);
        if (FApurarDetalheProd && (FEhTotalCFOP || FEhTotalEstado)) {
            SomarIPIDetalhe(FRecTotalIPI, chave);
            PreencherColunasIPIDetalhe(FRecTotalIPI);
            // For a branch outside SP, the other amounts of the IPI detail replace those just
            // written from the ICMS record, so this has to follow PreencherLinhaResumoICMS.
            if (SiglaEstadoFilial() != "SP") Var("pOutrasICMS", FormatarValor(FRecTotalIPI.Outras, true));
        }
        FecharLinhaResumo(descricao);
    } else if (imposto == "IPI") {
        // With product detail the IPI columns were already filled on the ICMS row, and a separate
        // IPI row would show the tax twice.
        if (FApurarDetalheProd) return;
        Var("pCodigoIPI", CodigoResumo(rec));
        Var("pCodigo", "");
        for (const char* v : {"pTotalBsCalculo", "pTotalVlrContabil", "pTotalVlrImposto", "pCod"}) Var(v, " ");
        Var("pIsentasIPI", FormatarValor(rec.Isentas, true));
        Var("pOutrasIPI", FormatarValor(rec.Outras, true));
        Var("pTotalBsCalculoIPI", FormatarValor(rec.BaseCalculo, true));
        Var("pTotalVlrImpostoIPI", FormatarValor(rec.ValorImposto, true));
        Var("pIsentasICMS", "");
        Var("pOutrasICMS", "");
        FecharLinhaResumo(descricao);
    } else if (imposto == "ICMS/ST") {
        Var("pCod", "");
        Var("pCodigo", CodigoResumo(rec));
        Var("pCodigoIPI", "");
        Var("pTotalVlrContabil", "");
        Var("pTotalBsCalculo", FormatarValor(rec.BaseCalculo, true));
        Var("pTotalVlrImposto", FormatarValor(rec.ValorImposto, true));
        Var("pTotalBsCalculoIPI", "");
        Var("pTotalVlrImpostoIPI", "");
        // Not the exempt and other amounts of the ICMS row above it.
        Var("pIsentasICMS", "");
        Var("pOutrasICMS", "");
        FecharLinhaResumo("Valores da ST");
    }
}

// A total row whose IPI columns come from the IPI the rows collected.
void TfrEntryBookModelP1::ImprimirLinhaTotalIPIDetalhe(const std::string& codigo, const std::string& descricao,
                                                       const std::string& imposto, const TnSomaResumo& icms,
                                                       const TnSomaResumo& ipi) {
    if (imposto != "ICMS") return;
    // Cleared so that a ColherIPIDetalhe call after a total row adds nothing: the total is made of
    // amounts that were already collected.
    FRecTotalIPI = TRecTotal{};
    if (TemIPI()) Var("pImposto", imposto);
    PreencherLinhaResumoICMS(codigo, icms);
    // The record is filled by position with exempt, other, IPI value and base, so reordering the
    // fields of TRecTotal would move amounts to other columns. The IPI value travels in
    // ValorContabil, as PreencherColunasIPIDetalhe expects.
    if (FEhTotalCFOP || FEhTotalEstado)
        PreencherColunasIPIDetalhe(TRecTotal{ipi.Isentas, ipi.Outras, ipi.ValorContabil, ipi.BaseCalculo, 0});
    FecharLinhaResumo(descricao);
}

bool TfrEntryBookModelP1::ImprimirTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi,
                                                 const TnSomaResumo& st, const std::string& legenda, bool fechar) {
    // The ICMS total decides for the whole block: when it rounds to zero, neither separators nor
    // IPI or substitution rows are printed, and the caller learns this from the false result.
    if (!ValidarTotal(icms)) return false;
    ImprimirLinhaSeparadora();
    if (FApurarDetalheProd) {
        ImprimirLinhaTotalIPIDetalhe(" ", legenda, "ICMS", icms, ipi);
    } else {
        ImprimirLinhaTotal(" ", legenda, "ICMS", icms, "");
        if (ValidarTotal(ipi)) ImprimirLinhaTotal(" ", " ", "IPI", ipi, "");
    }
    // The closing separator comes before the substitution row, which therefore stands below the
    // line.
    if (fechar) ImprimirLinhaSeparadora();
    if (ValidarTotal(st)) ImprimirLinhaTotal(" ", " ", "ICMS/ST", st, "");
    return true;
}

// The IPI of the product detail of a CFOP or state, as the document lines
// gathered it.
void TfrEntryBookModelP1::SomarIPIDetalhe(TRecTotal& rec, const std::string& chave) {
    rec = TRecTotal{};
    // The CFOP flag takes precedence when both are on, so a state summary gets its own table just
    // when FEhTotalCFOP is off.
    TnClientDataSet* t = FEhTotalCFOP ? cdsTotalCFOPIPI.get() : FEhTotalEstado ? cdsTotalEstadoIPI.get() : nullptr;
    if (!t) return;
    TField* fChave = t->Fields(0);
    TField* fBase = t->FieldByName("BASECALCULO");
    TField* fValor = t->FieldByName("VALORIPI");
    TField* fOutras = t->FieldByName("OUTRAS");
    TField* fIsentas = t->FieldByName("ISENTASNTRIB");
    for (t->First(); !t->Eof(); t->Next()) {
        // The comparison is on the exact text. CFOP keys were stored by IntToStr, so "1102" finds
        // its row while a key with a dot in it would give zero amounts.
        if (fChave->AsString() != chave) continue;
        rec.BaseCalculo += fBase->AsFloat();
        rec.ValorContabil += fValor->AsFloat();
        rec.Outras += fOutras->AsFloat();
        rec.Isentas += fIsentas->AsFloat();
    }
}

void TfrEntryBookModelP1::ColherIPIDetalhe(TnSomaResumo* subtotal, TnSomaResumo& total) {
    // Meant to be called after the row has been printed by ImprimirLinhaTotal, which leaves that
    // row's IPI in FRecTotalIPI. The IPI value goes to ValorContabil of the sums, where the total
    // row looks for it.
    if (!FApurarDetalheProd) return;
    TnSomaResumo r;
    r.ValorContabil = FRecTotalIPI.ValorContabil;
    r.BaseCalculo = FRecTotalIPI.BaseCalculo;
    r.Isentas = FRecTotalIPI.Isentas;
    r.Outras = FRecTotalIPI.Outras;
    // A null subtotal means the summary has no inner level, and the amounts go to the total alone.
    if (subtotal) subtotal->Somar(r);
    total.Somar(r);
    // Emptied after collecting, so a second call for the same row adds zero.
    FRecTotalIPI = TRecTotal{};
}

void TfrEntryBookModelP1::InicioResumoCFOP() {
    // Reorders the movement by CFOP for the summary. From here on it can no longer be ranged by
    // posting and CFOP, which the building of documents needs.
    if (FApurarDetalheProd && MovimentoIPI()) MovimentoIPI()->SetIndexFieldNames("CODIGOCFOP");
    // Makes the total rows take their IPI columns from the CFOP table until IniciarPeriodo or
    // other code turns the flag off.
    FEhTotalCFOP = true;
}
