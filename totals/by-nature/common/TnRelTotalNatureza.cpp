/*
 * Prints, company by company, a report of fiscal amounts grouped by movement, optional operation
 * code, nature (CFOP) and branch. ImprimirInterno reads the options and creates the provider, then
 * Passagem loads one company's tables and hands them to a walk of cdsTotal: with documents when
 * Modelo is 1, totals alone otherwise. Both walks drive a TnTotalizador, which opens group headers
 * before a row, sums it, and closes groups once the cursor has moved on. The methods share the
 * current row of cdsTotal, the column positions from CarregarIndices, the running totalizer in
 * FTotais and a memory of the amounts last written to the report. The row order given by
 * PegarIndiceTotal must agree with the order of the groups in DeclararGrupos.
 */
#include "TnRelTotalNatureza.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnFDTableSQLite.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnImpressorBlocos.h"
#include "TnOperacoesTotal.h"
#include "TnpqObjetos.h"

using rtl::Variant;

// Sets up two lifetimes: FPassada holds what lasts a whole run, FDaEmpresa what lasts one company.
// Release goes against the order of registration, so the provider registered second goes before
// the header registered first.
TnRelTotalNatureza::TnRelTotalNatureza(TnrwReport* _ARep) : TnrwBaseDll(_ARep) {
    // The provider's tables go before it, the header last.
    FPassada.Possuir(FCabecalho);
    FPassada.Possuir(ADM);
    FDaEmpresa.Possuir(FTotalProprio);
    FDaEmpresa.Possuir(FNaturezaPropria);
    FDaEmpresa.Possuir(cdsTotalOperacao);
    // These pointers do not own their tables, which belong to the provider or to one of the
    // report's own copies. They are registered here so that they are dropped along with the
    // company's tables and never outlive them.
    for (TnClientDataSet** t : {&cdsNatureza, &cdsFilial, &cdsTotal, &cdsOperacao, &cdsImposto, &cdsDocFiscal})
        FDaEmpresa.Emprestar(*t);
    FDaEmpresa.Emprestar(FDocumentosPosicionados);
    FDaEmpresa.Emprestar(FNaturezaFormatada);
}

TnRelTotalNatureza::~TnRelTotalNatureza() = default;

// Most columns of a line are empty of the tax listed: zero is written
// without the mask.
std::string TnRelTotalNatureza::Valor(double v) { return v == 0 ? std::string("0,00") : rtl::FormatFloat("#,##0.00", v); }

void TnRelTotalNatureza::ImprimirInterno() {
    // Ends whatever an earlier run of the same object still holds before anything new is built.
    FPassada.Encerrar();
    if (CdsEstab()->IsEmpty()) return;
    // The memory of written amounts must start empty, or an amount equal to the last one of the
    // previous run would not be written to the report.
    EsquecerValores();
    FOpcoes = TOpcoes();
    LerParametros(FOpcoes);
    // 1 details by state, 2 by municipality, 0 neither; the state wins when both options are on.
    FDetalharOrigem = FOpcoes.DetalharNoEstado ? 1 : FOpcoes.DetalharNoMunicipio ? 2 : 0;
    // With one establishment the model fixes the first level.
    FMultiplaSelecaoFilial = rtl::StrToIntDef(RepParam("pCodigoEstab"), 0) == 0;
    // With one establishment, Modelo 2 breaks by branch (2) and the other models by nature (1),
    // whatever the options asked for.
    if (!FMultiplaSelecaoFilial) FOpcoes.Quebra = FOpcoes.Modelo == 2 ? 2 : 1;
    AjustarColunas();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {11, 11}, .BandaColunas = 12, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = rtl::Trim(RepParam("pCodigoEstab"))});
    // The result must stay in a variable: the link to the section event lasts as long as this
    // scope. It is declared before the clean-up below, so the clean-up runs while the link is
    // still there.
    auto ligacao = LigarNoEscopo(Rep()->AfterSection, &TnRelTotalNatureza::DoAfterSection);
    // The company's tables, the provider and the header go however the run
    // ends.
    auto fim = rtl::AoSair([this] {
        // The company goes first because its borrowed pointers may lead into tables of the
        // provider, which the next call releases.
        LiberarEmpresa();
        FPassada.Encerrar();
    });
    ADM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisTotal");
    ParametrosFixos(*ADM->Params());
    // Companies printed by an earlier run must not count as already done in this one.
    FEmpresas.clear();
    PercorrerEstabelecimentos([this] { Passagem(); });
}

// One pass per company: the provider lists the whole establishment
// selection, so a second cursor row of a company would print it again.
void TnRelTotalNatureza::Passagem() {
    // Set before everything else in the pass, as RodarProvedor sends this code to the provider.
    FCodigoEmpresa = CdsEstab()->FieldByName("CODIGOEMPRESA")->AsInteger();
    // The insertion fails for a company already in the set. With cursor rows of companies 1, 1 and
    // 2, the second row returns here and two passes are printed.
    if (!FEmpresas.insert(FCodigoEmpresa).second) return;
    LiberarEmpresa();
    EsquecerValores();
    FCabecalho->Executar(FCodigoEmpresa);
    CarregarEmpresa();
    PrepararEmpresa();
    if (FOpcoes.Modelo == 1) ImprimirAnalitico();
    else ImprimirSintetico();
    LiberarEmpresa();
}

// The document positions and the column positions are tied to tables by address. A new table may
// be created at the address of an old one, so both must be emptied here or they would be taken as
// valid for the wrong table.
void TnRelTotalNatureza::LiberarEmpresa() {
    FDaEmpresa.Encerrar();
    FPosicaoDocumento.clear();
    FPosicoesValidas = false;
    FColunas.clear();
}

void TnRelTotalNatureza::DepoisConfigurar(rtl::TWinControl* _AParent) {
    TnrwBaseDll::DepoisConfigurar(_AParent);
    ConfigurarFormulario();
}

// Takes ownership of a table and makes it the one the walks read. A table held before is destroyed
// by the assignment, so pointers or fields taken from it must not be used afterwards.
void TnRelTotalNatureza::DefinirTotal(TnClientDataSetPtr proprio) {
    FTotalProprio = std::move(proprio);
    cdsTotal = FTotalProprio.get();
}

// Same ownership rule as DefinirTotal, for the register of natures.
void TnRelTotalNatureza::DefinirNatureza(TnClientDataSetPtr propria) {
    FNaturezaPropria = std::move(propria);
    cdsNatureza = FNaturezaPropria.get();
}

// Runs after each printed section. It draws the page header after section 1 and keeps
// FLinhaEmBranco true to what was printed last.
void TnRelTotalNatureza::DoAfterSection(rtl::TObject* Sender, int Section) {
    if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
    if (Section == 8) {
        // Section 8 serves both headings and blank lines. With RQuebra empty it was a blank line,
        // so the flag is left alone; with text it was a heading, and a blank line may follow
        // again.
        if (!RepParam("RQuebra").empty()) FLinhaEmBranco = false;
    } else {
        FLinhaEmBranco = false;
    }
}

// Runs the provider for the current company over one period. FCodigoEmpresa and ADM must be set;
// the establishment selection goes as the user gave it, not one branch at a time.
void TnRelTotalNatureza::RodarProvedor(rtl::TDateTime inicio, rtl::TDateTime fim) {
    TnpqPowerParam& p = *ADM->Params();
    p.Param("pCodigoEmpresa")->SetValue(std::to_string(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(RepParam("pCodigoEstab"));
    p.Param("pDataInicial")->SetAsDate(inicio);
    p.Param("pDataFinal")->SetAsDate(fim);
    ADM->Executar();
}

TnClientDataSet* TnRelTotalNatureza::TabelaProvedor(const std::string& nome) {
    return Nutildb::CDSM(ADM->FindComponent(nome));
}

TnFisDPListarLctoFisTotal& TnRelTotalNatureza::Provedor() const {
    // Asked for at every look-up of a document: told once per provider.
    if (!ADM || FProvedor.first != ADM.get()) {
        // The cast result is kept along with the address it was made from, so a new provider is
        // cast again. A null or foreign provider gives a null cast and ends in the exception.
        auto* p = dynamic_cast<TnFisDPListarLctoFisTotal*>(ADM.get());
        if (!p) throw rtl::Exception("O provedor TnFisDPListarLctoFisTotal não é do tipo esperado.");
        FProvedor = {ADM.get(), p};
    }
    return *FProvedor.second;
}

bool TnRelTotalNatureza::UsarSQLite() const { return Provedor().UsarFDTableSQLite; }

// Finds a row by the values of the table's current index, so the index must already be in the
// order of the key given. The SQLite search is used when both the provider's option and the
// table's real type call for it.
bool TnRelTotalNatureza::LocalizarChave(TnClientDataSet* tabela, const rtl::TVariantArray& chave) {
    if (UsarSQLite() && dynamic_cast<TnFDTableSQLite*>(tabela)) return Nutildb::FDTSQLite(tabela)->FindKey(chave);
    return tabela->FindKey(chave);
}

// Gives the starting slot of a document key in the hash table. The mask must be a power of two
// minus one, since the result is cut down with a bitwise and; different keys may share a slot, so
// callers compare the whole key.
std::size_t TnRelTotalNatureza::Vaga(long long estab, long long chave, char origem, std::size_t mascara) {
    // The arithmetic is unsigned on purpose: overflow wraps in a defined way, which signed
    // integers would not do.
    std::uint64_t h = static_cast<std::uint64_t>(chave) * 0x9E3779B97F4A7C15ULL;
    // The movement takes the low eight bits and the branch the bits above. Branch 3 with movement
    // 'A' (65) gives 3 * 256 + 65 = 833, so the two parts do not run into each other.
    h ^= (static_cast<std::uint64_t>(estab) << 8 | static_cast<unsigned char>(origem)) * 0xC2B2AE3D27D4EB4FULL;
    // The low bits of a product are the least mixed, so they are shifted out before the mask is
    // applied.
    return static_cast<std::size_t>(h >> 17) & mascara;
}

// The first row of each key, as a search in the index's order finds it;
// none when the documents are not a memory table in that order, or a key
// is not of the kind the positions hold (a movement of one character).
void TnRelTotalNatureza::PosicionarDocumentos() {
    // Noted before the checks below, so that a table found unfit is not examined again at every
    // look-up.
    FDocumentosPosicionados = cdsDocFiscal;
    FPosicaoDocumento.clear();
    FPosicoesValidas = false;
    // Positions stand for places in this very order. Another order, an SQLite table or one listed
    // by query leaves FPosicoesValidas false, and look-ups then use the ordinary search.
    if (!cdsDocFiscal || UsarSQLite() || cdsDocFiscal->ListadaPorConsulta() ||
        rtl::UpperCase(cdsDocFiscal->IndexFieldNames()) != "ORIGEM;CODIGOESTAB;CHAVELCTOFIS")
        return;
    TField* origem = cdsDocFiscal->FieldByName("ORIGEM");
    TField* estab = cdsDocFiscal->FieldByName("CODIGOESTAB");
    TField* chave = cdsDocFiscal->FieldByName("CHAVELCTOFIS");
    auto inteira = [](const TField* f) {
        return f->DataType() == TFieldType::ftInteger || f->DataType() == TFieldType::ftLargeint ||
               f->DataType() == TFieldType::ftSmallint;
    };
    if (origem->DataType() != TFieldType::ftString || !inteira(estab) || !inteira(chave)) return;
    // The size is a power of two and at least twice the rows: 1500 rows need 3000 slots, so 1024
    // doubles to 2048 and then 4096. At most half the slots fill up, so a probe is sure to meet an
    // empty one and stop.
    std::size_t tamanho = 1024;
    while (tamanho < static_cast<std::size_t>(cdsDocFiscal->RecordCount()) * 2) tamanho *= 2;
    FPosicaoDocumento.assign(tamanho, TPosicaoDocumento());
    const std::size_t mascara = tamanho - 1;
    // Counts rows from 1, as SetRecNo expects, which leaves position 0 free to mean an empty slot.
    int n = 0;
    for (cdsDocFiscal->First(); !cdsDocFiscal->Eof(); cdsDocFiscal->Next()) {
        ++n;
        // A row with a null key part gets no slot but has already been counted, or the positions
        // of all later rows would be off by one.
        if (origem->IsNull() || estab->IsNull() || chave->IsNull()) continue;
        const std::string o = origem->AsString();
        // One movement that does not fit in a character gives up the whole table: FPosicoesValidas
        // is still false here, so nothing filled so far is used.
        if (o.size() != 1 || o[0] == 0) return;
        const long long e = estab->AsLargeInt(), c = chave->AsLargeInt();
        std::size_t i = Vaga(e, c, o[0], mascara);
        // Steps to the next slot, wrapping at the end, until it finds an empty one or the same
        // key.
        while (FPosicaoDocumento[i].Posicao &&
               !(FPosicaoDocumento[i].Chave == c && FPosicaoDocumento[i].Estab == e && FPosicaoDocumento[i].Origem == o[0]))
            i = (i + 1) & mascara;
        // A repeated key keeps its first row, the one a key search would stop at.
        if (!FPosicaoDocumento[i].Posicao) FPosicaoDocumento[i] = {e, c, n, o[0]};
    }
    cdsDocFiscal->First();
    // Set after the full pass, so a half-filled table is never taken for a complete one.
    FPosicoesValidas = true;
}

// Moves cdsDocFiscal to the document of a posting and tells whether it exists. Depending on the
// table, it filters at the source, jumps to a stored position or searches by key.
bool TnRelTotalNatureza::LocalizarDocumento(const Variant& origem, const Variant& estab, double chave) {
    if (cdsDocFiscal->ListadaPorConsulta()) {
        // The provider keeps the documents: only the one asked for is read.
        cdsDocFiscal->SetFilter("ORIGEM = " + Nutil::ValorParaFiltro(origem) +
                                " and CODIGOESTAB = " + Nutil::ValorParaFiltro(estab) +
                                " and CHAVELCTOFIS = " + Nutil::ValorParaFiltro(Variant(chave)));
        // The filter stays on after the call, and the next look-up replaces it. The key search
        // below then works on the rows let through and also gives the answer.
        cdsDocFiscal->SetFiltered(true);
        return LocalizarChave(cdsDocFiscal, {origem, estab, chave});
    }
    // Positions are built at the first look-up in a table and serve until the table changes.
    // Reordering, filtering or adding rows to cdsDocFiscal after that would make them point at
    // other rows.
    if (FDocumentosPosicionados != cdsDocFiscal) PosicionarDocumentos();
    // Keys of the columns' own kinds only; any other goes through the search.
    const bool direto = FPosicoesValidas && origem.Type() == rtl::TVarType::String && origem.Texto().size() == 1 &&
                        estab.Type() == rtl::TVarType::Integer && chave == static_cast<double>(static_cast<long long>(chave));
    // A key with a fraction, a branch that is not an integer or a longer movement text cannot be
    // compared with the stored keys, so it takes the ordinary search.
    if (!direto) return LocalizarChave(cdsDocFiscal, {origem, estab, chave});
    const long long e = estab.AsInteger(), c = static_cast<long long>(chave);
    const char o = origem.Texto()[0];
    const std::size_t mascara = FPosicaoDocumento.size() - 1;
    // Follows the same steps as the filling loop. An empty slot proves the key is absent, because
    // filling would have used that slot; the cursor then stays where it was.
    for (std::size_t i = Vaga(e, c, o, mascara); FPosicaoDocumento[i].Posicao; i = (i + 1) & mascara) {
        const TPosicaoDocumento& p = FPosicaoDocumento[i];
        if (p.Chave == c && p.Estab == e && p.Origem == o) {
            cdsDocFiscal->SetRecNo(p.Posicao);
            return true;
        }
    }
    return false;
}

void TnRelTotalNatureza::DefinirFaixa(TnClientDataSet* tabela, const rtl::TVariantArray& de,
                                      const rtl::TVariantArray& ate) {
    // The table kind is chosen as in LocalizarChave, and CancelarFaixa must make the same choice
    // to undo the range on the same object.
    if (UsarSQLite() && dynamic_cast<TnFDTableSQLite*>(tabela)) Nutildb::FDTSQLite(tabela)->SetRange(de, ate);
    else tabela->SetRange(de, ate);
}

void TnRelTotalNatureza::CancelarFaixa(TnClientDataSet* tabela) {
    if (UsarSQLite() && dynamic_cast<TnFDTableSQLite*>(tabela)) Nutildb::FDTSQLite(tabela)->CancelRange();
    else tabela->CancelRange();
}

// A copy of the report's own: an SQLite table goes to a file of its own in
// the temporary folder, deleted with the copy.
TnClientDataSetPtr TnRelTotalNatureza::CopiarTabela(TnClientDataSet* tabela, const std::string& nome) {
    if (UsarSQLite() && dynamic_cast<TnFDTableSQLite*>(tabela))
        return Nutildb::CopiarTabelaSQLite(*Nutildb::FDTSQLite(tabela), nome);
    return Nutildb::CloneCDS(tabela);
}

void TnRelTotalNatureza::AtualizarIndiceTabela(TnClientDataSet* tabela, const std::string& campos) {
    TnFisDPListarLctoFisTotal::AtualizarIndice(tabela, campos);
}

int TnRelTotalNatureza::VerificarOpcao(const std::string& texto) const {
    // The text counts when it occurs anywhere within pTipoMovimento, in upper or lower case, so
    // the parameter may name several movements at once.
    return rtl::Pos(rtl::UpperCase(texto), rtl::UpperCase(RepParam("pTipoMovimento"))) > 0 ? 1 : 0;
}

// Leaves cdsTotal with either the rows split by operation or the plain rows per nature. Both kinds
// together would count the same amounts twice.
void TnRelTotalNatureza::SepararOperacoes(bool porOperacao) {
    if (porOperacao) {
        TnOperacoesTotal::Separar(cdsTotal);
        return;
    }
    TnClientDataSet* t = cdsTotal;
    const std::string indice = t->IndexFieldNames();
    const bool filtrado = t->Filtered();
    // Rows hidden by the filter must be reached too, and without an index the rows are met in
    // their stored order. Both settings are put back at the end.
    t->SetFiltered(false);
    t->SetIndexFieldNames("");
    const int op = t->FieldByName("CODIGOOPERACAOFIS")->Index();
    const int registro = t->FieldByName("TIPOREGISTRO")->Index();
    // One row per nature: the rows of the key.
    t->First();
    while (!t->Eof()) {
        if (t->Fields(op)->IsNull() && t->Fields(registro)->AsInteger() == 0) {
            t->Next();
            continue;
        }
        // No Next here: deleting puts the cursor on the following row, and a further step would
        // skip it.
        t->Delete();
    }
    t->SetIndexFieldNames(indice);
    t->SetFiltered(filtrado);
}

// Builds the order the walks need: rows of one group must be adjacent, or its header and total
// would be printed more than once. With Quebra 2 and DetalharOperacao the result is
// "Origem;CodigoEstab;CodigoCFOP;CodigoOperacaoFis".
std::string TnRelTotalNatureza::PegarIndiceTotal() const {
    std::string s = "Origem;";
    if (FOpcoes.QuebraInicialPorOperacao) s += "CodigoOperacaoFis;";
    s += FOpcoes.Quebra == 2 ? "CodigoEstab;CodigoCFOP" : "CodigoCFOP;CodigoEstab";
    if (FOpcoes.DetalharOperacao) s += ";CodigoOperacaoFis";
    return s;
}

// The registers of the run's postings: branches and operation codes.
void TnRelTotalNatureza::TomarCadastros() {
    cdsFilial = TabelaProvedor("cdsFilial");
    // DadosFilial finds a branch by this single field, so the index must start with it.
    cdsFilial->SetIndexFieldNames("CODIGOESTAB");
    // Null stands for a report that shows no operations; CarregarIndices and the operation texts
    // test for it before use.
    cdsOperacao = nullptr;
    if (FOpcoes.QuebraInicialPorOperacao || FOpcoes.DetalharOperacao) {
        cdsOperacao = TabelaProvedor("cdsOperacaoFis");
        cdsOperacao->SetIndexFieldNames("CODIGOOPERACAOFIS");
    }
}

// Fits the column headings to the model. Quebra must be final by now, since a single establishment
// overrides it.
void TnRelTotalNatureza::AjustarColunas() {
    // One label serves two purposes: heading of the natures when branches come first in Modelo 2,
    // heading of the posting numbers in Modelo 1. In the other cases it is hidden.
    TnpqLabel* nr = Rep()->LabelByName("etiNrLcto");
    if (FOpcoes.Modelo == 2 && FOpcoes.Quebra == 2) {
        nr->Left = PosicaoNivel(2);
        nr->Width = 60;
        nr->Alignment = 0;
        nr->SetCaption("Natureza");
        nr->Visible = true;
    } else if (FOpcoes.Modelo == 1) {
        nr->Left = PosicaoNivel(0);
        nr->Width = 42;
        nr->Alignment = 1;
        nr->SetCaption("Nr Lcto");
        nr->Visible = true;
    } else {
        nr->Visible = false;
    }
    if (FOpcoes.TipoImposto != 12) Rep()->LabelByName("etiAliqImposto")->Visible = FOpcoes.Modelo == 1;
    for (const char* n : {"etiPessoa", "etiDataLctoFis", "etiNumeroNF", "etiEspecieNF", "etiSerieNF", "etiCodigoCFOP"})
        Rep()->LabelByName(n)->Visible = FOpcoes.Modelo == 1;
    // Called last, so what it sets on a label stands over the common settings above.
    AjustarColunasProprias();
}

// Returns the positions of the amount columns in a table, found by name the first time and
// remembered. Several tables are in use at once, such as cdsTotal and cdsTotalOperacao, and the
// same column may sit at a different position in each.
const TnRelTotalNatureza::TColunas& TnRelTotalNatureza::ColunasDe(TnClientDataSet* ds) {
    for (const auto& c : FColunas)
        if (c.Tabela == ds) return c;
    TColunas c;
    c.Tabela = ds;
    auto ix = [ds](const char* n) {
        TField* f = ds->FindField(n);
        // -1 marks a column the table lacks; ValoresDaLinha reads it as zero.
        return f ? f->Index() : -1;
    };
    c.ValorContabil = ix("VALORCONTABIL");
    c.BaseImposto = ix("BASEIMPOSTO");
    c.ValorImposto = ix("VALORIMPOSTO");
    c.IsentasImposto = ix("ISENTASIMPOSTO");
    c.OutrasImposto = ix("OUTRASIMPOSTO");
    c.ValorSTDeduzido = ix("VALORSTDEDUZIDO");
    c.ValorFCPST = ix("VALORFCPST");
    c.ValorExAdicional = ix("VALOREXVALORADICIONAL");
    c.ValorIpiNaoCreditado = ix("VALORIPINAOCREDITADO");
    c.CodigoCFOP = ix("CODIGOCFOP");
    FColunas.push_back(c);
    return FColunas.back();
}

// Stores column positions so that the walks need no search by name on each row. It must run after
// the company's tables are in place and before any call that reads the current row through Tot.
void TnRelTotalNatureza::CarregarIndices() {
    // Tables may have been replaced since the last call, so the positions kept per table are found
    // again.
    FColunas.clear();
    ixFIL_APELIDOESTAB = cdsFilial->FieldByName("APELIDOESTAB")->Index();
    ixFIL_NOMEESTAB = cdsFilial->FieldByName("NOMEESTAB")->Index();
    ixNAT_DESCRCFOP = cdsNatureza->FieldByName("DESCRCFOP")->Index();
    ixTOT_ORIGEM = cdsTotal->FieldByName("ORIGEM")->Index();
    ixTOT_CODIGOESTAB = cdsTotal->FieldByName("CODIGOESTAB")->Index();
    ixTOT_CODIGOCFOP = cdsTotal->FieldByName("CODIGOCFOP")->Index();
    ixTOT_CODIGOOPERACAOFIS = cdsTotal->FieldByName("CODIGOOPERACAOFIS")->Index();
    ixTOT_VALORCONTABIL = cdsTotal->FieldByName("VALORCONTABIL")->Index();
    ixTOT_BASEIMPOSTO = cdsTotal->FieldByName("BASEIMPOSTO")->Index();
    ixTOT_VALORIMPOSTO = cdsTotal->FieldByName("VALORIMPOSTO")->Index();
    ixTOT_VALORSTDEDUZIDO = cdsTotal->FieldByName("VALORSTDEDUZIDO")->Index();
    ixTOT_VALORFCPST = cdsTotal->FieldByName("VALORFCPST")->Index();
    ixTOT_VALOREXADICIONAL = cdsTotal->FieldByName("VALOREXVALORADICIONAL")->Index();
    ixTOT_ISENTASIMPOSTO = cdsTotal->FieldByName("ISENTASIMPOSTO")->Index();
    ixTOT_OUTRASIMPOSTO = cdsTotal->FieldByName("OUTRASIMPOSTO")->Index();
    ixTOT_SIGLAESTADOORIGEM = cdsTotal->FieldByName("SIGLAESTADOORIGEM")->Index();
    ixTOT_ALIQIMPOSTO = cdsTotal->FieldByName("ALIQIMPOSTO")->Index();
    // This column is optional: FindField gives null where it is missing, and the position becomes
    // -1. Readers must test for that.
    TField* ipi = cdsTotal->FindField("VALORIPINAOCREDITADO");
    ixTOT_VALORIPINAOCREDITADO = ipi ? ipi->Index() : -1;
    if (cdsOperacao) ixOPE_DESCROPERACAOFIS = cdsOperacao->FieldByName("DESCROPERACAOFIS")->Index();
}

// ---- Values and totals.

bool TnRelTotalNatureza::LinhaDeGrupo(TnClientDataSet* ds) {
    if (FOpcoes.TipoTotal != 2) return false;
    const int c = ColunasDe(ds).CodigoCFOP;
    if (c < 0) return false;
    const std::string codigo = ds->Fields(c)->AsString();
    // Recognises the rows ConsolidarNaturezas adds: 5102999 has "999" after its four-digit group
    // and is a group total, 5102001 is not.
    return codigo.size() >= 7 && codigo.substr(4, 3) == "999";
}

// Tells whether the row's nature is marked as not assessing IPI. The search moves the cursor of
// cdsNatureza, and a nature not in the register counts as assessing it.
bool TnRelTotalNatureza::CFOPSemApuracaoIPI(TnClientDataSet* ds) {
    if (!FOpcoes.EhIpiSP || !cdsNatureza) return false;
    if (!cdsNatureza->FindKey({ds->FieldByName("CodigoCFOP")->AsInteger()})) return false;
    return cdsNatureza->FieldByName("ApuraIpi")->AsInteger() == 0;
}

// Turns a row into the array of amounts the totalizers add up. somada tells a row that must stay
// out of the sums from one whose amounts just happen to be zero.
TnDoubleArray TnRelTotalNatureza::ValoresDaLinha(TnClientDataSet* ds, bool& somada) {
    TnDoubleArray r(kValores, 0.0);
    somada = false;
    // Group total rows are printed, never summed.
    if (LinhaDeGrupo(ds)) return r;
    const TColunas& c = ColunasDe(ds);
    auto v = [ds](int coluna) { return coluna < 0 ? 0.0 : ds->Fields(coluna)->AsFloat(); };
    if (FOpcoes.ExisteExValorAdicionado) {
        r[vValorExAdicional] = v(c.ValorExAdicional);
        // When added values are listed, a row without one is left out of the sums, just as
        // ImprimirLinhaTotal leaves it out of the print.
        if (r[vValorExAdicional] == 0) return r;
    }
    somada = true;
    r[vValorContabil] = v(c.ValorContabil);
    if (FOpcoes.TipoImposto == 13) {
        // The base and tax of the document's own ICMS are the document walk's.
        r[vBaseCalculoSubTribut] = v(c.BaseImposto);
        r[vValorSubTribut] = v(c.ValorImposto);
        r[vValorSTDeduzido] = v(c.ValorSTDeduzido);
        r[vValorFCPST] = v(c.ValorFCPST);
    } else {
        r[vValorIpiNaoCreditado] = v(c.ValorIpiNaoCreditado);
        r[vBaseImposto] = v(c.BaseImposto);
        // The document model leaves the tax at zero for a nature that assesses no IPI; its base
        // and book value still count.
        if (!(FOpcoes.Modelo == 1 && CFOPSemApuracaoIPI(ds))) r[vValorImposto] = v(c.ValorImposto);
    }
    if (TemIsentasOutras()) {
        r[vIsentasImposto] = v(c.IsentasImposto);
        r[vOutrasImposto] = v(c.OutrasImposto);
    }
    return r;
}

bool TnRelTotalNatureza::TotalNaoZerado(const TnDoubleArray& t) {
    return t[vValorContabil] + t[vBaseImposto] + t[vValorImposto] + t[vIsentasImposto] + t[vOutrasImposto] +
               t[vValorIpiNaoCreditado] + t[vBaseCalculoSubTribut] + t[vValorExAdicional] + t[vValorSubTribut] !=
           0;
}

void TnRelTotalNatureza::SomarNosGrupos(const TnDoubleArray& v) {
    // FTotais is set during a walk alone, so a call at any other time adds nothing.
    if (FTotais) FTotais->Somar(v);
}

namespace {
// The variables of the amounts, in the order of the columns (the value
// added last).
const std::string kVariaveisValor[] = {"RValorContabil",  "RBaseImposto",          "RValorImposto",
                                       "RIsentasImposto", "RValorIPINaoCreditado", "ROutrasImposto",
                                       "RBaseCalculoSubTribut", "RValorSubTribut",  "RValorSTDeduzido",
                                       "RValorFCPST",     "RValorAdicional"};
}  // namespace

// Declares the columns in the order of the names above. Position i must mean the same amount in a
// value array, in a totalizer and in the report variables, so all three have to be changed
// together.
void TnRelTotalNatureza::DeclararValores(TnTotalizador& t) {
    for (const std::string& n : kVariaveisValor) t.Coluna(n);
}

// Writes an amount when it differs from the last one written. Code that sets one of these
// variables in another way must call EsquecerValores, or the next equal amount is skipped and the
// wrong text stays.
void TnRelTotalNatureza::EscreverValor(std::size_t i, double v) {
    TValorEscrito& e = FValoresEscritos[i];
    if (e.Escrito && e.Valor == v) return;
    RepParam(kVariaveisValor[i], Valor(v));
    e = {v, true};
}

void TnRelTotalNatureza::EscreverValores(const TnDoubleArray& t) {
    for (std::size_t i = 0; i < FValoresEscritos.size(); ++i) EscreverValor(i, t[i]);
    // The added value is written directly each time, and its variable is left untouched when the
    // option is off.
    if (FOpcoes.ExisteExValorAdicionado) RepParam(kVariaveisValor[vValorExAdicional], Valor(t[vValorExAdicional]));
}

void TnRelTotalNatureza::LimparValores() {
    for (std::size_t i = 0; i < FValoresEscritos.size(); ++i) RepParam(kVariaveisValor[i], "");
    // The blanks went past the memory of written amounts. Without this call, a next amount equal
    // to the last one would be skipped and its column would print empty.
    EsquecerValores();
    if (FOpcoes.ExisteExValorAdicionado) RepParam(kVariaveisValor[vValorExAdicional], "");
}

// Prints the current row of cdsTotal as a total line, or, without comValores, as a heading with
// empty amounts. It must be called before the cursor moves on.
void TnRelTotalNatureza::ImprimirLinhaTotal(const std::string& descricao, int nivel, bool comValores) {
    if (FOpcoes.ExisteExValorAdicionado && Tot(ixTOT_VALOREXADICIONAL)->AsFloat() == 0) return;
    if (!comValores) {
        PosicionarEtiqueta("etiTotal", nivel);
        RepParam("RTotal", descricao);
        LimparValores();
        RepPrintSection(10);
        return;
    }
    // The amounts are read straight from the row and not through ValoresDaLinha, which gives zeros
    // for the group total rows that have to be printed here.
    TnDoubleArray t(kValores, 0.0);
    t[vValorContabil] = Tot(ixTOT_VALORCONTABIL)->AsFloat();
    if (FOpcoes.ExisteExValorAdicionado) t[vValorExAdicional] = Tot(ixTOT_VALOREXADICIONAL)->AsFloat();
    if (FOpcoes.TipoImposto == 13) {
        // With TipoImposto 13 the same two source columns hold the base and tax of the
        // substitution, so they go to other report columns than in the branch below.
        t[vBaseCalculoSubTribut] = Tot(ixTOT_BASEIMPOSTO)->AsFloat();
        t[vValorSubTribut] = Tot(ixTOT_VALORIMPOSTO)->AsFloat();
        t[vValorSTDeduzido] = Tot(ixTOT_VALORSTDEDUZIDO)->AsFloat();
        t[vValorFCPST] = Tot(ixTOT_VALORFCPST)->AsFloat();
    } else {
        if (ixTOT_VALORIPINAOCREDITADO >= 0) t[vValorIpiNaoCreditado] = Tot(ixTOT_VALORIPINAOCREDITADO)->AsFloat();
        t[vBaseImposto] = Tot(ixTOT_BASEIMPOSTO)->AsFloat();
        t[vValorImposto] = Tot(ixTOT_VALORIMPOSTO)->AsFloat();
    }
    if (TemIsentasOutras()) {
        t[vIsentasImposto] = Tot(ixTOT_ISENTASIMPOSTO)->AsFloat();
        t[vOutrasImposto] = Tot(ixTOT_OUTRASIMPOSTO)->AsFloat();
    }
    ImprimirTotal(t, descricao, nivel);
}

void TnRelTotalNatureza::ImprimirTotal(const TnDoubleArray& t, const std::string& descricao, int nivel) {
    PosicionarEtiqueta("etiTotal", nivel);
    RepParam("RTotal", descricao);
    EscreverValores(t);
    RepPrintSection(10);
}

void TnRelTotalNatureza::ImprimirTotalST(const TnDoubleArray& t, const std::string& descricao, int nivel) {
    PosicionarEtiqueta("etiTotal", nivel);
    RepParam("RTotal", descricao);
    // The columns that do not belong to a substitution total are blanked so that they do not
    // repeat the previous line.
    for (const char* n : {"RValorContabil", "RValorIPINaoCreditado", "RBaseImposto", "RValorImposto"}) RepParam(n, "");
    RepParam("RValorSubTribut", Valor(t[vValorSubTribut]));
    RepParam("RValorSTDeduzido", Valor(t[vValorSTDeduzido]));
    RepParam("RValorFCPST", Valor(t[vValorFCPST]));
    RepParam("RBaseCalculoSubTribut", Valor(t[vBaseCalculoSubTribut]));
    // These variables were written directly, so the remembered amounts no longer match the report.
    EsquecerValores();
    RepPrintSection(10);
}

void TnRelTotalNatureza::LinhaEmBranco() {
    // Callers may ask for a blank line without checking what came before: a second one in a row is
    // dropped here.
    if (FLinhaEmBranco) return;
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", "");
    // A blank line never opens a page: none after the company's last page.
    if (Rep()->PaginaAberta()) TnImpressorBlocos::ImprimirSeCouber(*Rep(), 8);
    // Set even when nothing was printed for lack of an open page, so the request counts as met
    // until another section is printed.
    FLinhaEmBranco = true;
}

// Gives the left edge of a level, 18 units per step, closing up the levels that are not shown.
// Without a first break by operation, level 2 stands at 30 for one establishment and at 48 for
// several; with that break and several establishments it is 30 + 18 * 2 = 66.
int TnRelTotalNatureza::PosicaoNivel(int nivel) const {
    if (nivel <= 0) return 30;
    const int a = FOpcoes.QuebraInicialPorOperacao ? 0 : 1;
    const int b = nivel > 1 && !FMultiplaSelecaoFilial ? 1 : 0;
    return 30 + 18 * (nivel - a - b);
}

void TnRelTotalNatureza::PosicionarEtiqueta(const char* nome, int nivel) {
    Rep()->LabelByName(nome)->Left = PosicaoNivel(nivel);
}

namespace {
// The first level's value of the postings without a CFOP: a nature of their
// own (an empty value would read as no nature at all).
const std::string kSemCFOP = "(sem CFOP)";
}  // namespace

// Gives the key of the first level. A change in this text closes the group, and DescricaoQuebra
// later turns the same text back into a caption.
std::string TnRelTotalNatureza::PegarValorQuebra() const {
    if (FOpcoes.Quebra == 2) return Tot(ixTOT_CODIGOESTAB)->AsString();
    return SemCFOP() ? kSemCFOP : Tot(ixTOT_CODIGOCFOP)->AsString();
}

bool TnRelTotalNatureza::SemCFOP() const { return Tot(ixTOT_CODIGOCFOP)->IsNull(); }

// A missing code stays null instead of becoming 0, so that it is not mistaken for a nature with
// that number.
Variant TnRelTotalNatureza::CFOPDoTotal() const {
    return SemCFOP() ? Variant() : Variant(Tot(ixTOT_CODIGOCFOP)->AsInteger());
}

// ---- Lookups.

std::string TnRelTotalNatureza::GambiFormatarCFOP(const std::string& codigo) {
    // The lines of a totals row share its code: formatted once.
    if (codigo == FCFOPFormatado.first && cdsNatureza == FNaturezaFormatada) return FCFOPFormatado.second;
    // The result depends on what the register contains, so the remembered text is tied to the
    // table as well as to the code.
    FNaturezaFormatada = cdsNatureza;
    // A code found in the register is formatted whole; an unknown one is cut to its group, so
    // 5102001 is formatted as 5102.
    FCFOPFormatado = {codigo, cdsNatureza->FindKey({rtl::StrToIntDef(codigo, 0)})
                                  ? Nfissfuncoes_u::FormatarCFOP(codigo)
                                  : Nfissfuncoes_u::FormatarCFOP(codigo.substr(0, 4))};
    return FCFOPFormatado.second;
}

std::string TnRelTotalNatureza::DescricaoCFOP(const std::string& codigo) {
    // Group total rows have no entry of their own in the register and take a fixed text.
    if (FOpcoes.TipoTotal == 2 && codigo.size() >= 7 && codigo.substr(4, 3) == "999") return "*** Totalização";
    bool achou = cdsNatureza->FindKey({rtl::StrToIntDef(codigo, 0)});
    // CompletarCFOP turns 5102 into 5102000, while a regrouped register still holds 5102. This
    // second search undoes the filling to find the description.
    if (!achou && codigo.size() == 7 && codigo.substr(4) == "000")
        achou = cdsNatureza->FindKey({rtl::StrToIntDef(codigo.substr(0, 4), 0)});
    return achou ? cdsNatureza->Fields(ixNAT_DESCRCFOP)->AsString() : std::string();
}

void TnRelTotalNatureza::DadosFilial(TRecFilial& f, const std::string& codigo) {
    // Cleared first, so an unknown branch gives empty names and not those of the previous one.
    f = TRecFilial();
    if (cdsFilial->FindKey({rtl::StrToIntDef(codigo, 0)})) {
        f.ApelidoEstab = cdsFilial->Fields(ixFIL_APELIDOESTAB)->AsString();
        f.NomeEstab = cdsFilial->Fields(ixFIL_NOMEESTAB)->AsString();
    }
}

std::string TnRelTotalNatureza::DescricaoOperacao(const std::string& codigo) {
    if (cdsOperacao && cdsOperacao->FindKey({rtl::StrToIntDef(codigo, 0)}))
        return "Operação " + codigo + " - " + cdsOperacao->Fields(ixOPE_DESCROPERACAOFIS)->AsString();
    return "";
}

// ---- The groups of the walks, their headers and totals.

void TnRelTotalNatureza::DeclararGrupos(TnTotalizador& t) {
    // The groups are declared from the outermost inwards, each with its key, header and total, in
    // the order PegarIndiceTotal sorts the rows. The levels returned are needed later to ask the
    // totalizer for keys and sums.
    FNivelMovimento = t.Grupo(
        "Movimento", [this] { return Variant(Tot(ixTOT_ORIGEM)->AsString()); }, [this] { ImprimirCabecalhoMovimento(); },
        [this] { FinalizarMovimento(); });
    // Stays at -1 when the report has no first break by operation; ImprimirTotalOperacao is tied
    // to that group and does not run then.
    FNivelOperacao = -1;
    if (FOpcoes.QuebraInicialPorOperacao)
        FNivelOperacao = t.Grupo(
            "Operação", [this] { return Variant(Tot(ixTOT_CODIGOOPERACAOFIS)->AsString()); },
            [this] { ImprimirCabecalhoOperacao(); }, [this] { ImprimirTotalOperacao(); });
    FNivelQuebra = t.Grupo(
        "Quebra", [this] { return Variant(PegarValorQuebra()); }, [this] { ImprimirCabecalhoQuebra(); },
        [this] { ImprimirTotalQuebra(); });
    DeclararValores(t);
}

void TnRelTotalNatureza::ImprimirCabecalhoMovimento() {
    const std::string tipo = Tot(ixTOT_ORIGEM)->AsString();
    // Without pages per movement, the movement is announced by a line among the rows. With them it
    // goes into RTipo, and the person column can be named for suppliers or customers, since the
    // page holds one movement.
    if (!FOpcoes.QuebraPorMovimento) {
        RepParam("RTipo", "");
        Rep()->SetDelphiObjCaption("etiPessoa", "Pessoa");
        PosicionarEtiqueta("etiQuebra", 0);
        RepParam("RQuebra", tipo == "A" ? "- Entradas" : "- Saídas");
        RepPrintSection(8);
        LinhaEmBranco();
    } else if (tipo == "A") {
        RepParam("RTipo", " - Entrada");
        Rep()->SetDelphiObjCaption("etiPessoa", "Fornecedor");
    } else {
        RepParam("RTipo", " - Saída");
        Rep()->SetDelphiObjCaption("etiPessoa", "Cliente");
    }
}

void TnRelTotalNatureza::ImprimirCabecalhoOperacao() {
    const std::string codigo = Tot(ixTOT_CODIGOOPERACAOFIS)->AsString();
    // An operation missing from the register still gets its heading, with the code and no
    // description, so its rows do not appear under the previous one.
    const bool achou = cdsOperacao && cdsOperacao->FindKey({rtl::StrToIntDef(codigo, 0)});
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", "Operação " + codigo + " - " + (achou ? cdsOperacao->Fields(ixOPE_DESCROPERACAOFIS)->AsString() : ""));
    RepPrintSection(8);
    // The blank line is left out in just one case, the totals walk of a single establishment.
    if (!(FOpcoes.Modelo != 1 && !FMultiplaSelecaoFilial)) LinhaEmBranco();
}

// Builds the first level's caption from its key alone, as the total is printed when the row is no
// longer current. Branch 3 reads "Filial: 0003" and its names in the header, "Total Filial: 0003"
// and the short name in the total.
std::string TnRelTotalNatureza::DescricaoQuebra(const std::string& valor, bool total) {
    if (FOpcoes.Quebra == 2) {
        const std::string filial = rtl::FormatFloat("0000", rtl::StrToIntDef(valor, 0));
        TRecFilial f;
        DadosFilial(f, filial);
        return total ? "Total Filial: " + filial + "  " + f.ApelidoEstab
                     : "Filial: " + filial + "  " + f.NomeEstab + " - " + f.ApelidoEstab;
    }
    const std::string cfop = valor == kSemCFOP ? std::string() : valor;
    const std::string d = "Natureza: " + GambiFormatarCFOP(cfop) + "  " + DescricaoCFOP(cfop);
    return total ? "Total " + d : d;
}

void TnRelTotalNatureza::ImprimirCabecalhoQuebra() {
    // With one establishment and a break by branch, the heading would name the same branch
    // throughout, so it is left out.
    if (!(FMultiplaSelecaoFilial || FOpcoes.Quebra == 1)) return;
    PosicionarEtiqueta("etiQuebra", 1);
    RepParam("RQuebra", DescricaoQuebra(PegarValorQuebra(), false));
    RepPrintSection(8);
}

// Describes the second level, which is the half the first one does not show: natures under a
// branch, or branches under a nature. Modelo 2 drops the word "Natureza" because its column
// heading already says it.
std::string TnRelTotalNatureza::DescricaoSubQuebra() {
    const std::string cfop = Tot(ixTOT_CODIGOCFOP)->AsString();
    if (FOpcoes.Quebra == 2)
        return (FOpcoes.Modelo == 2 ? "" : "Natureza: ") + GambiFormatarCFOP(cfop) + "  " + DescricaoCFOP(cfop);
    const std::string filial = rtl::FormatFloat("0000", Tot(ixTOT_CODIGOESTAB)->AsInteger());
    TRecFilial f;
    DadosFilial(f, filial);
    return filial + "  " + f.ApelidoEstab;
}

void TnRelTotalNatureza::ImprimirSubQuebra(const std::string& descricao) {
    // Under a nature, a single establishment would be the one entry of the second level.
    // ImprimirSubTotal keeps the same condition, so heading and subtotal appear or vanish
    // together.
    if (!(FMultiplaSelecaoFilial || FOpcoes.Quebra == 2)) return;
    PosicionarEtiqueta("etiQuebra", 2);
    RepParam("RQuebra", descricao);
    RepPrintSection(8);
}

void TnRelTotalNatureza::ImprimirSubTotal(const std::string& descricao) {
    if (FMultiplaSelecaoFilial || FOpcoes.Quebra == 2) ImprimirLinhaTotal("Total " + descricao, 2, true);
}

// The first level's total, after the walk has moved on.
void TnRelTotalNatureza::ImprimirTotalQuebra() {
    if (FMultiplaSelecaoFilial || FOpcoes.Quebra == 1) {
        // Key and sums come from the totalizer: the current row already belongs to the next group,
        // or the table is at its end.
        ImprimirTotal(FTotais->Totais(FNivelQuebra), DescricaoQuebra(FTotais->Chave(FNivelQuebra).AsString(), true), 1);
        if (FDetalharOrigem == 0) LinhaEmBranco();
    } else if (FOpcoes.Modelo == 1) {
        LinhaEmBranco();
    }
}

void TnRelTotalNatureza::ContinuarQuebra() {
    // Applies while the first level is still open, when more rows of the same group follow; a
    // group that closed has done its own spacing.
    if (FOpcoes.Modelo == 1 && FTotais->Aberto(FNivelQuebra)) LinhaEmBranco();
}

void TnRelTotalNatureza::ImprimirTotalOperacao() {
    ImprimirTotal(FTotais->Totais(FNivelOperacao),
                  "Total " + DescricaoOperacao(FTotais->Chave(FNivelOperacao).AsString()), 0);
    LinhaEmBranco();
}

void TnRelTotalNatureza::FinalizarMovimento() {
    // With one establishment, Modelo 2 prints no first-level total and so no blank line after it.
    // This one sets the movement's total apart from the rows.
    if (FOpcoes.Modelo != 1 && !FOpcoes.QuebraInicialPorOperacao && !FMultiplaSelecaoFilial &&
        !FOpcoes.DetalharOperacao && FDetalharOrigem == 0)
        LinhaEmBranco();
    ImprimirTotalPeriodo(FTotais->Chave(FNivelMovimento).AsString());
    // The company's last movement ends its page, as every movement does
    // on pages of its own.
    if (!cdsTotal->Eof() && !FOpcoes.QuebraPorMovimento) LinhaEmBranco();
    else RepEndOfPage(true);
}

void TnRelTotalNatureza::ImprimirTotalPeriodo(const std::string& movimento) {
    // Reads "Total de Entradas do Período de ..." when both movements share pages, and "Total do
    // Período de ..." when each has its own and the page already names it.
    std::string d = "Total";
    if (!FOpcoes.QuebraPorMovimento) d += std::string(" de ") + (movimento == "A" ? "Entradas" : "Saídas");
    d += " do Período de " + rtl::DateToStr(FOpcoes.DataInicial) + " a " + rtl::DateToStr(FOpcoes.DataFinal);
    ImprimirTotal(FTotais->Totais(FNivelMovimento), d, 0);
    if (FOpcoes.DetalharOperacao) ImprimirTotaisOperacao(movimento);
}

void TnRelTotalNatureza::ImprimirTotaisOperacao(const std::string& movimento) {
    TnClientDataSet* t = cdsTotalOperacao.get();
    if (!t) return;
    CancelarFaixa(t);
    // Equal lower and upper bounds keep the rows of one movement with the value 13, which needs an
    // index starting with those two fields. Any earlier range is cancelled first.
    DefinirFaixa(t, {movimento, 13}, {movimento, 13});
    t->SetFilter(" CodigoOperacaoFis > 0 ");
    t->SetFiltered(true);
    t->First();
    // Leaves before the heading, so a movement without operations prints nothing here.
    if (t->Eof()) return;
    TField* operacao = t->FieldByName("CodigoOperacaoFis");
    // A separate totalizer over another table: FTotais is still closing its groups and must not
    // receive these amounts again.
    TnTotalizador totais(t);
    totais.Grupo(
        "Operação", [operacao] { return Variant(operacao->AsString()); }, {},
        [this, &totais] {
            ImprimirTotalST(totais.Totais(totais.Nivel()), DescricaoOperacao(totais.Chave(totais.Nivel()).AsString()),
                            0);
        });
    DeclararValores(totais);
    LinhaEmBranco();
    RepParam("RQuebra", movimento == "A" ? "Total de Entradas por Operação" : "Total de Saídas por Operação");
    RepPrintSection(8);
    while (!t->Eof()) {
        // The order matters: open the groups for the current row, add it, move on, then close.
        // Fechar can tell that a group ended only by looking at the next row.
        totais.Abrir();
        bool somada = false;
        const TnDoubleArray v = ValoresDaLinha(t, somada);
        if (somada) totais.Somar(v);
        t->Next();
        totais.Fechar();
    }
    LinhaEmBranco();
    ImprimirTotalST(totais.TotaisGerais(), "Total das Operações", 0);
}

// The key of a classification: the movement and the CFOP's first digit.
std::unique_ptr<TnTotalizador> TnRelTotalNatureza::TotaisClassificacao() {
    // TipoImposto 12 has no such totals; the caller tests the pointer before each use.
    if (FOpcoes.TipoImposto == 12) return nullptr;
    auto t = std::make_unique<TnTotalizador>(cdsTotal);
    // The group's action needs the totalizer it belongs to. The plain pointer stays valid when
    // ownership passes to the caller, because the object itself does not move.
    TnTotalizador* p = t.get();
    t->Grupo(
        "Classificação",
        [this] { return Variant(Tot(ixTOT_ORIGEM)->AsString() + Tot(ixTOT_CODIGOCFOP)->AsString().substr(0, 1)); }, {},
        [this, p] { ImprimirTotalClassificacao(*p); });
    DeclararValores(*t);
    return t;
}

void TnRelTotalNatureza::ImprimirTotalClassificacao(TnTotalizador& t) {
    const std::string chave = t.Chave(t.Nivel()).AsString();
    std::string descricao;
    // The first character is the movement and the second the leading digit of the CFOP: "A1" comes
    // from movement A with CFOP 1102000. A row without a CFOP gives a one-character key and falls
    // into the default case.
    switch (chave.size() > 1 ? rtl::StrToIntDef(chave.substr(1, 1), 0) : 0) {
        case 1: case 5: descricao = "*** Totais no Estado"; break;
        case 2: case 6: descricao = "*** Totais Outros Estados"; break;
        case 3: case 7: descricao = "*** Totais no Exterior"; break;
        default: break;
    }
    // A classification without a caption leaves its rows to the next one.
    if (descricao.empty()) {
        t.Transportar();
        return;
    }
    LinhaEmBranco();
    const TnDoubleArray total = t.Totais(t.Nivel());
    // A classification whose amounts come to zero gets no line.
    if (TotalNaoZerado(total)) {
        ImprimirTotal(total, descricao, 1);
        LinhaEmBranco();
    }
}

// A nature's rows by state and rate go on up to the next nature, branch,
// operation code or movement: the rows of another branch never print under
// this one's line. Their total is of the values as the rows hold them.
std::unique_ptr<TnTotalizador> TnRelTotalNatureza::TotaisDetalheEstado() {
    auto t = std::make_unique<TnTotalizador>(cdsTotal);
    TnTotalizador* p = t.get();
    t->Grupo(
        "Natureza",
        [this] {
            // The separator keeps the joined parts apart: without it, "12" with "3" and "1" with
            // "23" would give the same key.
            return Variant(Tot(ixTOT_CODIGOCFOP)->AsString() + '\x1f' + Tot(ixTOT_CODIGOESTAB)->AsString() + '\x1f' +
                           Tot(ixTOT_ORIGEM)->AsString() + '\x1f' + Tot(ixTOT_CODIGOOPERACAOFIS)->AsString());
        },
        [this] { ImprimirLinhaTotal(DescricaoSubQuebra(), 2, false); },
        [this, p] {
            // The label is not moved, so the total stands where the last line placed it.
            RepParam("RTotal", "*** Total");
            EscreverValores(p->Totais(p->Nivel()));
            RepPrintSection(10);
            LinhaEmBranco();
        });
    DeclararValores(*t);
    return t;
}

// Handles one row by state and rate and also moves the cursor on. ImprimirSintetico does not
// advance in this case, so without the Next below its loop would not end.
void TnRelTotalNatureza::ImprimirDetalheEstado(TnTotalizador& detalhe) {
    // Must precede the line below: it prints the heading of a new nature, which would otherwise
    // come after its first row.
    detalhe.Abrir();
    ImprimirLinhaTotal(Tot(ixTOT_SIGLAESTADOORIGEM)->AsString() + " (" +
                           rtl::FormatFloat("#0.00", Tot(ixTOT_ALIQIMPOSTO)->AsFloat()) + "%)",
                       3, true);
    bool somada = false;
    const TnDoubleArray v = ValoresDaLinha(cdsTotal, somada);
    // Two sums are kept: the report's groups follow the rules of ValoresDaLinha, while the
    // nature's own total takes the amounts as printed.
    if (somada) FTotais->Somar(v);
    TnDoubleArray linha(kValores, 0.0);
    if (ixTOT_VALORIPINAOCREDITADO >= 0) linha[vValorIpiNaoCreditado] = Tot(ixTOT_VALORIPINAOCREDITADO)->AsFloat();
    linha[vValorContabil] = Tot(ixTOT_VALORCONTABIL)->AsFloat();
    // Base and tax go to both pairs of columns, so the total has them in whichever pair the report
    // shows.
    linha[vBaseImposto] = linha[vBaseCalculoSubTribut] = Tot(ixTOT_BASEIMPOSTO)->AsFloat();
    linha[vValorImposto] = linha[vValorSubTribut] = Tot(ixTOT_VALORIMPOSTO)->AsFloat();
    linha[vValorSTDeduzido] = Tot(ixTOT_VALORSTDEDUZIDO)->AsFloat();
    linha[vValorFCPST] = Tot(ixTOT_VALORFCPST)->AsFloat();
    if (FOpcoes.ExisteExValorAdicionado) linha[vValorExAdicional] = Tot(ixTOT_VALOREXADICIONAL)->AsFloat();
    if (TemIsentasOutras()) {
        linha[vIsentasImposto] = Tot(ixTOT_ISENTASIMPOSTO)->AsFloat();
        linha[vOutrasImposto] = Tot(ixTOT_OUTRASIMPOSTO)->AsFloat();
    }
    detalhe.Somar(linha);
    cdsTotal->Next();
    detalhe.Fechar();
}

// ---- The totals walk.

void TnRelTotalNatureza::ImprimirSintetico() {
    if (cdsTotal->IsEmpty()) return;
    // Goes first, because the two steps below already read the rows by these positions.
    CarregarIndices();
    // Regrouping yields four-digit codes, and CompletarCFOP brings them to seven digits, so the
    // order cannot be changed.
    ConsolidarNaturezas();
    CompletarCFOP();
    TnTotalizador totais(cdsTotal);
    DeclararGrupos(totais);
    // A borrowed pointer to a local object. It is cleared on every way out of the scope,
    // exceptions included, and before the totalizer itself is destroyed.
    FTotais = &totais;
    const auto fim = rtl::AoSair([this] { FTotais = nullptr; });
    // The detail by state and the classification totals exclude each other; at most one of the two
    // pointers is set.
    const std::unique_ptr<TnTotalizador> detalhe = FOpcoes.DetalharNoEstado ? TotaisDetalheEstado() : nullptr;
    const std::unique_ptr<TnTotalizador> classificacao = FOpcoes.DetalharNoEstado ? nullptr : TotaisClassificacao();
    for (cdsTotal->First(); !cdsTotal->Eof();) {
        totais.Abrir();
        if (detalhe) {
            ImprimirDetalheEstado(*detalhe);
        } else {
            if (classificacao) classificacao->Abrir();
            // The line is printed whether or not the row is summed, which is how group total rows
            // appear without counting twice.
            ImprimirLinhaTotal(DescricaoSubQuebra(), 2, true);
            bool somada = false;
            const TnDoubleArray v = ValoresDaLinha(cdsTotal, somada);
            if (somada) {
                totais.Somar(v);
                // A nature without a CFOP is in no state.
                if (classificacao && !SemCFOP()) classificacao->Somar(v);
            }
            cdsTotal->Next();
            // The classifications close before the first level.
            if (classificacao) classificacao->Fechar();
        }
        // Comes after the cursor has moved, in both branches above, so that the totals of finished
        // groups are printed.
        totais.Fechar();
    }
}

// ---- The document walk.

void TnRelTotalNatureza::ImprimirAnalitico() {
    if (cdsTotal->IsEmpty()) return;
    CarregarIndices();
    // Columns are looked up by name before the first line is printed, so a missing one shows up
    // before any output. This is also why the loop below looks up columns without keeping their
    // positions.
    auto ix = [](TnClientDataSet* ds, const char* n) { return ds->FieldByName(n)->Index(); };
    ixDOC_DATALCTOFIS = ix(cdsDocFiscal, "DATALCTOFIS");
    ixDOC_NUMERONF = ix(cdsDocFiscal, "NUMERONF");
    ixDOC_ESPECIENF = ix(cdsDocFiscal, "ESPECIENF");
    ixDOC_SERIENF = ix(cdsDocFiscal, "SERIENF");
    ixDOC_CODIGOPESSOA = ix(cdsDocFiscal, "CODIGOPESSOA");
    ixIMP_CHAVELCTOFIS = ix(cdsImposto, "CHAVELCTOFIS");
    ixIMP_CODIGOCFOP = ix(cdsImposto, "CODIGOCFOP");
    ixIMP_ALIQIMPOSTO = ix(cdsImposto, "ALIQIMPOSTO");
    // The columns the reports' document lines read.
    for (const char* n : {"CODIGOOPERACAOFIS", "VALORCONTABIL", "BASEIMPOSTO", "VALORIMPOSTO", "TIPOIMPOSTO",
                          "VALOREXVALORADICIONAL"})
        ix(cdsImposto, n);
    TnTotalizador totais(cdsTotal);
    DeclararGrupos(totais);
    FTotais = &totais;
    const auto fim = rtl::AoSair([this] { FTotais = nullptr; });
    for (cdsTotal->First(); !cdsTotal->Eof();) {
        totais.Abrir();
        // Worked out once and used for both heading and subtotal, which therefore read the same.
        const std::string sub = DescricaoSubQuebra();
        ImprimirSubQuebra(sub);
        SomarAntesDosDocumentos();
        ImprimirDocumentos();
        // Reads the amounts from the current row of cdsTotal, so it must come before the Next.
        ImprimirSubTotal(sub);
        cdsTotal->Next();
        totais.Fechar();
        ContinuarQuebra();
        LinhaEmBranco();
    }
}

// Fills the variables of a document line. cdsDocFiscal must already stand on the document of the
// current row of cdsImposto, since the two are read side by side and not compared here.
void TnRelTotalNatureza::EscreverDocumento() {
    RepParam("RDataLctoFis", cdsDocFiscal->Fields(ixDOC_DATALCTOFIS)->AsString());
    RepParam("RNumeroNF", cdsDocFiscal->Fields(ixDOC_NUMERONF)->AsString());
    RepParam("REspecieNF", cdsDocFiscal->Fields(ixDOC_ESPECIENF)->AsString());
    RepParam("RSerieNF", cdsDocFiscal->Fields(ixDOC_SERIENF)->AsString());
    RepParam("RCodigoPessoa", cdsDocFiscal->Fields(ixDOC_CODIGOPESSOA)->AsString());
    RepParam("RChaveLctoFis", cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsString());
    RepParam("RCodigoCFOP", GambiFormatarCFOP(cdsImposto->Fields(ixIMP_CODIGOCFOP)->AsString()));
    RepParam("RAliqImposto", Valor(cdsImposto->Fields(ixIMP_ALIQIMPOSTO)->AsFloat()));
}

// ---- Regrouping by the four-digit CFOP.

void TnRelTotalNatureza::ConsolidarNaturezas() {
    // Regroups cdsTotal by the first four digits of the CFOP. TipoTotal 1 replaces the rows by
    // their groups, 2 keeps them and adds a total row to groups of several, and 0 changes nothing.
    if (FOpcoes.TipoTotal == 0) return;
    TnClientDataSet* t = cdsTotal;
    const std::vector<std::string> somadas = ColunasSomadas();
    std::vector<int> chave, valores;
    for (int i = 0; i < t->FieldCount(); ++i) {
        const std::string nome = rtl::UpperCase(t->Fields(i)->FieldName());
        if (nome == "CODIGOCFOP") continue;
        (std::find(somadas.begin(), somadas.end(), nome) == somadas.end() ? chave : valores).push_back(i);
    }
    const int ixIpi = ixTOT_VALORIPINAOCREDITADO;
    struct TGrupo {
        std::vector<Variant> Linha;
        int Count = 0;
    };
    std::vector<TGrupo> grupos;
    // Maps a key to a place in the list of groups, which keeps them in the order they were first
    // met.
    std::map<std::string, std::size_t> porChave;
    const TBookmark marca = t->GetBookmark();
    for (t->First(); !t->Eof(); t->Next()) {
        const std::string codigo = Tot(ixTOT_CODIGOCFOP)->AsString();
        const long long grupo = rtl::StrToIntDef(codigo.substr(0, 4), 0);
        // The rows without a CFOP stay a group without one.
        const bool semCFOP = SemCFOP();
        // The dash cannot be the text of a number obtained here from four digits, so rows without
        // a CFOP do not mix with a group 0.
        std::string k = semCFOP ? std::string("-") : std::to_string(grupo);
        for (int c : chave) k += '\x1f' + t->Fields(c)->AsString();
        // The size of the list is the place the new group will take; for a known key the stored
        // place is kept.
        auto [it, novo] = porChave.try_emplace(k, grupos.size());
        if (novo) {
            TGrupo g;
            g.Linha.resize(static_cast<std::size_t>(t->FieldCount()));
            for (int c : chave) g.Linha[static_cast<std::size_t>(c)] = t->Fields(c)->Value();
            for (int c : valores) g.Linha[static_cast<std::size_t>(c)] = Variant(0.0);
            g.Linha[static_cast<std::size_t>(ixTOT_CODIGOCFOP)] = semCFOP ? Variant() : Variant(grupo);
            grupos.push_back(std::move(g));
        }
        TGrupo& g = grupos[it->second];
        auto somar = [&](int c, double v) {
            // Covers a table without the column of IPI not credited, whose position is -1.
            if (c < 0) return;
            auto& x = g.Linha[static_cast<std::size_t>(c)];
            x = Variant(x.AsFloat() + v);
        };
        const bool semIPI = CFOPSemApuracaoIPI(t);
        for (int c : valores) {
            // This column is not added with the others; it gets its amounts from the step below.
            if (c == ixIpi) continue;
            // A nature that assesses no IPI gives its group the book value alone; its base, tax
            // and other amounts stay out.
            if (semIPI && c != ixTOT_VALORCONTABIL) continue;
            somar(c, t->Fields(c)->AsFloat());
        }
        if (semIPI) {
            // The IPI of a CFOP that assesses none is the group's IPI not
            // credited: still in the tax of the rows regrouped (1), already
            // moved to its own column in the rows kept (2).
            somar(ixIpi, FOpcoes.TipoTotal == 1 ? Tot(ixTOT_VALORIMPOSTO)->AsFloat() : Tot(ixIpi)->AsFloat());
        }
        if (FOpcoes.TipoTotal == 2) ++g.Count;
    }
    if (t->BookmarkValid(marca)) t->GotoBookmark(marca);
    const std::string indice = t->IndexFieldNames();
    const bool filtrado = t->Filtered();
    if (FOpcoes.TipoTotal == 1) {
        // The filter goes first so that all rows are emptied, including those it hides.
        t->SetFiltered(false);
        t->EmptyDataSet();
        for (auto& g : grupos) t->AppendRecord(g.Linha);
        // The register's first row of each group describes it.
        auto n = std::make_unique<TnClientDataSet>();
        n->FieldDefs().Assign(cdsNatureza->FieldDefs());
        n->CreateDataSet();
        const int ixEstab = cdsNatureza->FieldByName("CodigoEstab")->Index();
        const int ixCfop = cdsNatureza->FieldByName("CodigoCFOP")->Index();
        const std::string indiceNat = cdsNatureza->IndexFieldNames();
        // In this order the first row met of each branch and group is the one with the lowest
        // code, and its description stands for the group.
        cdsNatureza->SetIndexFieldNames("CodigoEstab;CodigoCFOP");
        std::set<std::pair<long long, long long>> vistos;
        for (cdsNatureza->First(); !cdsNatureza->Eof(); cdsNatureza->Next()) {
            const long long estab = cdsNatureza->Fields(ixEstab)->AsInteger();
            const long long grupo = rtl::StrToIntDef(cdsNatureza->Fields(ixCfop)->AsString().substr(0, 4), 0);
            // Later rows of the same branch and group are passed over: after 5102001, the row
            // 5102002 adds nothing.
            if (!vistos.insert({estab, grupo}).second) continue;
            rtl::TVariantArray linha = cdsNatureza->ValoresAtuais();
            linha[static_cast<std::size_t>(ixEstab)] = Variant(estab);
            linha[static_cast<std::size_t>(ixCfop)] = Variant(grupo);
            n->AppendRecord(linha);
        }
        cdsNatureza->EmptyDataSet();
        // The rows went through a second table because the register cannot be emptied while it is
        // still being read.
        for (n->First(); !n->Eof(); n->Next()) cdsNatureza->AppendRecord(n->ValoresAtuais());
        cdsNatureza->SetIndexFieldNames(indiceNat);
        // The table is the same object with other contents, so comparing addresses would not
        // notice the change and a text formatted before would be used again.
        FNaturezaFormatada = nullptr;
    } else {
        for (auto& g : grupos) {
            // A group of one row would only repeat it, and rows without a CFOP have no code from
            // which to make a total row.
            if (g.Count <= 1 || g.Linha[static_cast<std::size_t>(ixTOT_CODIGOCFOP)].IsNull()) continue;
            // 5102001 and 5102002 give 5102 * 1000 + 999 = 5102999. It sorts after the usual codes
            // of its group, and LinhaDeGrupo knows it by the ending.
            g.Linha[static_cast<std::size_t>(ixTOT_CODIGOCFOP)] =
                Variant(g.Linha[static_cast<std::size_t>(ixTOT_CODIGOCFOP)].AsInteger() * 1000 + 999);
            t->AppendRecord(g.Linha);
        }
    }
    t->SetIndexFieldNames(indice);
    t->SetFiltered(filtrado);
    t->First();
}

// Brings four-digit codes to the seven digits of the others: 5102 becomes 5102000. Codes of
// another length, and empty ones, are left alone.
void TnRelTotalNatureza::CompletarCFOP() {
    TnClientDataSet* t = cdsTotal;
    const std::string indice = t->IndexFieldNames();
    // Puts the index back when the method ends, also by an exception.
    struct TRestaurar {
        TnClientDataSet* t;
        std::string indice;
        ~TRestaurar() { t->SetIndexFieldNames(indice); }
    } restaurar{t, indice};
    // The loop changes a column of the index. With the index active, an edited row would move to
    // another place and the walk could skip rows or meet them twice.
    t->SetIndexFieldNames("");
    for (t->First(); !t->Eof(); t->Next()) {
        const std::string codigo = Tot(ixTOT_CODIGOCFOP)->AsString();
        if (codigo.size() != 4) continue;
        t->Edit();
        Tot(ixTOT_CODIGOCFOP)->SetAsInteger(static_cast<long long>(rtl::StrToIntDef(codigo, 0)) * 1000);
        t->Post();
    }
}
