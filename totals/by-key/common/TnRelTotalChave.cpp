/*
 * Prints fiscal totals grouped by movement and by a key or establishment, with or without the
 * document lines behind them. ImprimirInterno reads the parameters, creates the provider and runs
 * Passagem for each company; Passagem executes the provider, takes its tables and starts the
 * analytic or synthetic report. Both share PercorrerTotais, which walks cdsTotal while the groups
 * in FGrupos print headings and totals. The field positions in FIx must be loaded before the
 * groups are declared or a row is read, and they belong to the tables of the current pass.
 */
#include "TnRelTotalChave.h"

#include <algorithm>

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
#include "TnpqObjetos.h"

using rtl::Variant;

TnRelTotalChave::~TnRelTotalChave() = default;

// The mask's comma and point stand for the locale's separators: 1234.5 gives 1.234,50 under
// Brazilian settings, and zero prints as 0,00 rather than blank.
std::string TnRelTotalChave::Valor(double v) { return rtl::FormatFloat("#,##0.00", v); }

void TnRelTotalChave::ImprimirInterno() {
    if (CdsEstab()->IsEmpty()) return;
    // Parameters come before the columns, because AjustarColunas decides by FModelo and by the
    // FQuebra that AjustarQuebra may have changed.
    IniciarParametros();
    AjustarColunas();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {11, 11}, .BandaColunas = 12, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = rtl::Trim(RepParam("pCodigoEstab"))});
    auto ligacao = LigarNoEscopo(Rep()->AfterSection, &TnRelTotalChave::DoAfterSection);
    cdsFilial = cdsTotal = cdsImposto = cdsDocFiscal = nullptr;
    // The provider and the header go however the run ends; the provider's
    // tables go with it.
    struct TLimpeza {
        TnRelTotalChave& r;
        ~TLimpeza() {
            // These pointers lead into tables the provider owns, so they are cleared before ADM is
            // released.
            r.cdsFilial = r.cdsTotal = r.cdsImposto = r.cdsDocFiscal = nullptr;
            r.ADM.reset();
            r.FCabecalho.reset();
        }
    } limpeza{*this};

    ADM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisTotal");
    TnpqPowerParam& p = *ADM->Params();
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pTipoTotal")->SetAsString(TipoTotal());
    p.Param("pListarICMS")->SetAsString(ListarImposto(1));
    p.Param("pListarISS")->SetAsString(ListarImposto(2));
    p.Param("pListarIPI")->SetAsString(ListarImposto(10));
    p.Param("pListarFunRural")->SetAsString(ListarImposto(11));
    p.Param("pListarComplementar")->SetAsString(ListarImposto(12));
    p.Param("pListarSubTribut")->SetAsString(ListarImposto(13));
    p.Param("pSaida")->SetAsInteger(VerificarOpcao("2"));
    p.Param("pEntrada")->SetAsInteger(VerificarOpcao("1"));
    ParametrosProprios(p);
    p.Param("pCodigoCFOP")->SetAsString(RepParam("pCodigoCFOP"));
    p.Param("pControleDados")->SetAsString(ListaDocumentos() ? "0" : "1");

    // One pass per company: the provider lists the whole establishment
    // selection, so a second cursor row of a company would print it again.
    TnTotalizador empresas(CdsEstab());
    empresas.Grupo("empresa", CdsEstab()->FieldByName("CODIGOEMPRESA"), [this] { Passagem(); });
    PercorrerEstabelecimentos([&empresas] { empresas.Abrir(); });
}

// The test of FCabecalho matters at the end of a run: limpeza is destroyed before ligacao, so the
// header is already gone while the link object still exists.
void TnRelTotalChave::DoAfterSection(rtl::TObject* Sender, int Section) {
    if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

// Executes the provider for the company under the CdsEstab cursor, with the whole pCodigoEstab
// selection, and prints the result. ADM and FCabecalho must already exist, and are reused from one
// company to the next.
void TnRelTotalChave::Passagem() {
    // The company's walk, its groups and what the member made for it go
    // with it.
    auto fim = rtl::AoSair([this] {
        FGrupos.reset();
        FDaEmpresa.Encerrar();
    });
    FCodigoEmpresa = CdsEstab()->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCabecalho->Executar(FCodigoEmpresa);
    TnpqPowerParam& p = *ADM->Params();
    ParametrosDaEmpresa(p);
    p.Param("pCodigoEmpresa")->SetValue(std::to_string(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(RepParam("pCodigoEstab"));
    ADM->Executar();
    cdsTotal = TabelaProvedor("cdsTotal");
    // The groups react to a change between neighbouring rows, so this order has to keep the rows
    // of one movement and one key together; otherwise a heading and its total would print more
    // than once.
    cdsTotal->SetIndexFieldNames(PegarIndiceTotal());
    cdsFilial = TabelaProvedor("cdsFilial");
    // PegarFilial searches this table with FindKey by establishment code, which needs this index.
    cdsFilial->SetIndexFieldNames("CODIGOESTAB");
    // Null marks the document tables as not taken in this pass; CarregarIndices tests for it
    // before it looks up their fields.
    cdsImposto = cdsDocFiscal = nullptr;
    PrepararDados();
    if (cdsTotal->IsEmpty()) return;
    if (ListaDocumentos()) {
        cdsImposto = Provedor().TabelaImposto;
        TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto, ComDesempate(PegarIndiceImposto()));
        cdsDocFiscal = Provedor().TabelaDocFiscal;
        // LocalizarDocumento finds a document by CHAVELCTOFIS alone, so the index holds just that
        // field.
        TnFisDPListarLctoFisTotal::AtualizarIndice(cdsDocFiscal, "CHAVELCTOFIS");
    }
    Imprimir();
}

void TnRelTotalChave::Imprimir() {
    if (FModelo == 1) ImprimirAnalitico();
    else ImprimirSintetico();
}

TnClientDataSet* TnRelTotalChave::TabelaProvedor(const std::string& nome) {
    return Nutildb::CDSM(ADM->FindComponent(nome));
}

// Stores the table in cdsImposto as well as returning it, so later tests of that member see it. No
// index is applied here, unlike in Passagem.
TnClientDataSet* TnRelTotalChave::TomarTabelaImposto() { return cdsImposto = Provedor().TabelaImposto; }

// ADM is created from a class name given as text, so its real type is checked at run time. A null
// ADM also fails the cast and raises the same exception.
TnFisDPListarLctoFisTotal& TnRelTotalChave::Provedor() const {
    auto* p = dynamic_cast<TnFisDPListarLctoFisTotal*>(ADM.get());
    if (!p) throw rtl::Exception("O provedor TnFisDPListarLctoFisTotal não é do tipo esperado.");
    return *p;
}

// The values in chave must follow the fields of the table's current index. UsarFDTableSQLite tells
// which of the two table classes the provider is working with.
bool TnRelTotalChave::LocalizarChave(TnClientDataSet* tabela, const rtl::TVariantArray& chave) {
    if (Provedor().UsarFDTableSQLite) return Nutildb::FDTSQLite(tabela)->FindKey(chave);
    return Nutildb::CDSM(tabela)->FindKey(chave);
}

// Reads and checks the parameters. When ParametrosObrigatorios() is false, a missing value stays 0
// and the run goes on, but the comparison of dates still applies: a start date with no end date
// fails, as the end counts as 0. Equal dates pass, giving a period of one day.
void TnRelTotalChave::IniciarParametros() {
    const bool obrigatorios = ParametrosObrigatorios();
    auto exigir = [obrigatorios](bool falta, const char* mensagem) {
        if (obrigatorios && falta) throw rtl::Exception(mensagem);
    };
    FDataInicial = ParamData("pDataInicial");
    exigir(FDataInicial == 0, "Data inicial inválida.");
    FDataFinal = ParamData("pDataFinal");
    exigir(FDataFinal == 0, "Data final inválida.");
    if (FDataInicial > FDataFinal) throw rtl::Exception("Data inicial deve ser inferior a data final.");
    FModelo = ParamInteiro("pModelo", 0);
    exigir(FModelo == 0, "Nenhum modelo foi selecionado.");
    FQuebra = ParamInteiro("pQuebra", 0);
    exigir(FQuebra == 0, "Nenhuma quebra foi selecionada.");
    FOrdenar = ParamInteiro("pOrdenar", 0);
    exigir(FOrdenar == 0, "Nenhuma ordem foi definida.");
    if (obrigatorios) LerTipoImposto();
    IniciarParametrosProprios();
    FQuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    // In the optional case the tax type is read only if EscolheImposto() asks for it, and after
    // IniciarParametrosProprios has run; in the mandatory case it has been read before that.
    if (!obrigatorios && EscolheImposto()) LerTipoImposto();
    // A list, an interval, "0" or an empty text: several establishments.
    FMultiplaSelecaoFilial = rtl::StrToIntDef(RepParam("pCodigoEstab"), 0) == 0;
    // Comes last because the adjustment depends on FModelo and FMultiplaSelecaoFilial, both set
    // above.
    FQuebra = AjustarQuebra(FQuebra);
}

void TnRelTotalChave::LerTipoImposto() {
    FTipoImposto = ParamInteiro("pTipoImposto", 0);
    if (FTipoImposto == 0) throw rtl::Exception("O tipo de imposto não foi definido.");
}

// With a single establishment the model decides the break, whatever was asked: model 2 with break
// 1 becomes break 2, and model 1 with break 2 becomes break 1. With several establishments, or
// another model, the choice stands.
int TnRelTotalChave::AjustarQuebra(int quebra) const {
    if (!FMultiplaSelecaoFilial) {
        if (FModelo == 2) return 2;
        if (FModelo == 1) return 1;
    }
    return quebra;
}

// Tests whether texto occurs anywhere in pTipoMovimento and returns 1 or 0 for the provider's
// integer parameters. A value of "1,2" turns on both entries and exits; an empty one turns on
// neither.
int TnRelTotalChave::VerificarOpcao(const std::string& texto) const {
    return rtl::Pos(rtl::UpperCase(texto), rtl::UpperCase(RepParam("pTipoMovimento"))) > 0 ? 1 : 0;
}

void TnRelTotalChave::AjustarColunas() {
    // One label, etiNrLcto, serves as the key column in the synthetic report and as the entry
    // number in the analytic one. The synthetic position is one level below the break, the level
    // at which ImprimirSintetico prints its rows.
    if (FModelo == 2 && FQuebra == 2) MostrarColunaChave(NivelQuebra() + 1, 0, LegendaChave())->Width = 60;
    else if (FModelo == 1) MostrarColunaChave(0, 1, "Nr Lcto")->Width = 42;
    else Rep()->LabelByName("etiNrLcto")->Visible = false;
    for (const char* n : {"etiPessoa", "etiDataLctoFis", "etiNumeroNF", "etiEspecieNF", "etiSerieNF", "etiCodigoCFOP"})
        Rep()->LabelByName(n)->Visible = FModelo == 1;
    // The rate column of the layout has values on the document lines only.
    Rep()->LabelByName("etiAliqImposto")->Visible = FModelo == 1;
    AjustarColunasProprias();
}

// Any order other than 1 or 2, including 0 when the parameter was optional and absent, sorts by
// document number.
std::string TnRelTotalChave::PegarIndiceImposto() {
    switch (FOrdenar) {
        case 1: return "DATALCTOFIS";
        case 2: return "CHAVELCTOFIS";
        default: return "NUMERONF";
    }
}

std::string TnRelTotalChave::ComDesempate(const std::string& indice) {
    // Lines equal in the order asked go by date, document and the line's own
    // key (CFOP rows), whatever order the database gave them in. A
    // document's complements have no key of their own here: past their
    // operation, those equal in their values print alike.
    std::string r = indice;
    // Names are compared trimmed and in upper case, so a field already in the index is not added
    // twice; the index text itself keeps its spelling.
    std::vector<std::string> tem;
    for (const auto& c : Nutil::StrToStrArray(rtl::UpperCase(indice), ";")) tem.push_back(rtl::Trim(c));
    // From "DATALCTOFIS" the result begins "DATALCTOFIS;CHAVELCTOFIS;TIPOIMPOSTO" and runs on to
    // VALORIMPOSTO. From "CHAVELCTOFIS" the date follows the key, since fields asked for keep
    // their place in front.
    for (const char* c : {"DATALCTOFIS", "CHAVELCTOFIS", "TIPOIMPOSTO", "CODIGOCFOP", "ALIQIMPOSTO",
                          "CODIGOOPERACAOFIS", "BASEIMPOSTO", "VALORIMPOSTO"}) {
        if (std::find(tem.begin(), tem.end(), c) != tem.end()) continue;
        // No separator is added to an empty index or after one that already ends in a semicolon,
        // so no blank field name arises.
        if (!r.empty() && r.back() != ';') r += ';';
        r += c;
    }
    return r;
}

// Differs from PegarIndiceImposto in order 3 alone, which sorts by rate here and by document
// number there.
std::string TnRelTotalChave::IndiceImpostoComAliquota() const {
    switch (FOrdenar) {
        case 1: return "DATALCTOFIS";
        case 2: return "CHAVELCTOFIS";
        case 3: return "ALIQIMPOSTO";
        default: return "NUMERONF";
    }
}

// Looks the fields up by name once per walk, so that the row loops can read them by position. The
// tables have to be in place first, and the positions must be loaded again when a new pass takes
// new tables.
void TnRelTotalChave::CarregarIndices() {
    FIx.FIL_APELIDOESTAB = cdsFilial->FieldByName("APELIDOESTAB")->Index();
    FIx.FIL_NOMEESTAB = cdsFilial->FieldByName("NOMEESTAB")->Index();
    FIx.TOT_ORIGEM = cdsTotal->FieldByName("ORIGEM")->Index();
    FIx.TOT_CODIGOESTAB = cdsTotal->FieldByName("CODIGOESTAB")->Index();
    FIx.TOT_VALORCONTABIL = cdsTotal->FieldByName("VALORCONTABIL")->Index();
    FIx.TOT_BASEIMPOSTO = cdsTotal->FieldByName("BASEIMPOSTO")->Index();
    FIx.TOT_VALORIMPOSTO = cdsTotal->FieldByName("VALORIMPOSTO")->Index();
    CarregarIndicesProprios();
    if (TemIsentasOutras()) {
        FIx.TOT_ISENTASIMPOSTO = cdsTotal->FieldByName("ISENTASIMPOSTO")->Index();
        FIx.TOT_OUTRASIMPOSTO = cdsTotal->FieldByName("OUTRASIMPOSTO")->Index();
    }
    // A member's walk may add all five values of the tax lines, whatever
    // the tax.
    if (ListaDocumentos() && cdsImposto) {
        FIx.IMP_ISENTASIMPOSTO = cdsImposto->FieldByName("ISENTASIMPOSTO")->Index();
        FIx.IMP_OUTRASIMPOSTO = cdsImposto->FieldByName("OUTRASIMPOSTO")->Index();
    }
    if (ListaDocumentos() && cdsImposto && cdsDocFiscal) {
        FIx.DOC_DATALCTOFIS = cdsDocFiscal->FieldByName("DATALCTOFIS")->Index();
        FIx.DOC_NUMERONF = cdsDocFiscal->FieldByName("NUMERONF")->Index();
        FIx.DOC_ESPECIENF = cdsDocFiscal->FieldByName("ESPECIENF")->Index();
        FIx.DOC_SERIENF = cdsDocFiscal->FieldByName("SERIENF")->Index();
        FIx.DOC_CODIGOPESSOA = cdsDocFiscal->FieldByName("CODIGOPESSOA")->Index();
        FIx.IMP_CHAVELCTOFIS = cdsImposto->FieldByName("CHAVELCTOFIS")->Index();
        FIx.IMP_CODIGOCFOP = cdsImposto->FieldByName("CODIGOCFOP")->Index();
        FIx.IMP_VALORCONTABIL = cdsImposto->FieldByName("VALORCONTABIL")->Index();
        FIx.IMP_BASEIMPOSTO = cdsImposto->FieldByName("BASEIMPOSTO")->Index();
        FIx.IMP_VALORIMPOSTO = cdsImposto->FieldByName("VALORIMPOSTO")->Index();
        FIx.IMP_ALIQIMPOSTO = cdsImposto->FieldByName("ALIQIMPOSTO")->Index();
    }
}

// The order of these columns is the order of Vetor and DeVetor, which match amounts to columns by
// position alone. Moving or inserting a name here without changing both would put amounts under
// the wrong total.
void TnRelTotalChave::DeclararValores(TnTotalizador& t) {
    for (const char* v : {"RValorContabil", "RBaseImposto", "RValorImposto", "RIsentasImposto", "ROutrasImposto",
                          "RBaseCalculoSubTribut", "RValorSubTribut", "RValorFCPST", "RValorSTDeduzido",
                          "RExValorAdicional"})
        t.Coluna(v);
}

// Replaces the groups of any earlier walk, so their sums start afresh. FNivelChave stays -1 until
// GrupoChave declares the key group.
TnTotalizador& TnRelTotalChave::NovosGrupos() {
    FNivelChave = -1;
    FGrupos = std::make_unique<TnTotalizador>(cdsTotal);
    DeclararValores(*FGrupos);
    return *FGrupos;
}

// Raises instead of dereferencing null when called outside a walk; Passagem drops the groups as it
// ends.
TnTotalizador& TnRelTotalChave::Grupos() const {
    if (!FGrupos) throw rtl::Exception("TnRelTotalChave: nenhum percurso dos totais em curso");
    return *FGrupos;
}

// Takes the field through FIx.TOT_ORIGEM, so CarregarIndices must have run.
int TnRelTotalChave::GrupoMovimento(TnTotalizador::TnGancho cabecalho, TnTotalizador::TnGancho rodape) {
    return Grupos().Grupo("movimento", cdsTotal->Fields(FIx.TOT_ORIGEM), std::move(cabecalho), std::move(rodape));
}

// Groups by a computed value instead of a field, because the break may be the establishment or the
// report's key. The level is remembered in FNivelChave as well as returned.
int TnRelTotalChave::GrupoChave(TnTotalizador::TnGancho cabecalho, TnTotalizador::TnGancho rodape) {
    return FNivelChave = Grupos().Grupo("chave", [this] { return Variant(PegarValorQuebra()); }, std::move(cabecalho),
                          std::move(rodape));
}

// The order of declaration is the nesting: movement outside, then the groups from
// DefinirGruposExternos, then the key innermost. GrupoChave after GrupoMovimento keeps a key's
// total within its own movement.
TnTotalizador& TnRelTotalChave::IniciarGrupos() {
    TnTotalizador& g = NovosGrupos();
    GrupoMovimento([this] { AbrirMovimento(); }, [this] { FinalizarMovimento(); });
    DefinirGruposExternos(g);
    GrupoChave([this] { AbrirQuebra(); }, [this] { ImprimirTotalQuebra(); });
    return g;
}

// Position carries the meaning: the value at index 2 is the tax amount and the one at index 5 the
// substitution base, as DeclararValores lists them.
TnDoubleArray TnRelTotalChave::Vetor(const TValores& v) {
    return {v.ValorContabil,        v.BaseImposto,    v.ValorImposto, v.IsentasImposto,  v.OutrasImposto,
            v.BaseCalculoSubTribut, v.ValorSubTribut, v.ValorFCPST,   v.ValorSTDeduzido, v.ValorExValorAdicional};
}

// Fewer than ten values raise an exception before any is read past the end; values beyond the
// tenth are ignored.
TnRelTotalChave::TValores TnRelTotalChave::DeVetor(const TnDoubleArray& t) {
    if (t.size() < 10) throw rtl::Exception("TnRelTotalChave: valores incompletos");
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]};
}

TnRelTotalChave::TValores TnRelTotalChave::TotalGrupo(int nivel) const { return DeVetor(Grupos().Totais(nivel)); }

// Adds the amounts to the groups and, when the current row has a class, to that class's sum too. A
// row with an empty class counts in the groups only. AbrirMovimento clears the class sums, so they
// cover one movement.
void TnRelTotalChave::SomarNosGrupos(const TValores& v) {
    Grupos().Somar(Vetor(v));
    const std::string classe = ClasseDaLinha();
    if (!classe.empty()) FTotaisClasse.Somar({classe}, "", Vetor(v));
}

TnRelTotalChave::TValores TnRelTotalChave::TotalClasse(const std::string& classe) const {
    return DeVetor(FTotaisClasse.Soma({classe}));
}

// The groups close after the move to the next row, with it current.
void TnRelTotalChave::PercorrerTotais(const std::function<void()>& linha, const std::function<void()>& depois) {
    // Comes before IniciarGrupos, whose movement group picks its field by a position loaded here.
    CarregarIndices();
    cdsTotal->First();
    TnTotalizador& grupos = IniciarGrupos();
    while (!cdsTotal->Eof()) {
        // Opens the groups that start at this row before the row prints, so that their headings
        // stand above it.
        VerificarQuebra();
        linha();
        cdsTotal->Next();
        // Runs between the move and Fechar: the cursor is already on the next row, or at the end,
        // while the groups of the row just printed are still open. Their footers therefore print
        // below whatever depois prints.
        if (depois) depois();
        grupos.Fechar();
        // A key group still open means that the next row continues the same key, so the blank line
        // separates two of its rows. Had the group closed, ImprimirTotalQuebra would already have
        // left one.
        if (grupos.Aberto(NivelChave()) && LinhaEmBrancoSemTotal()) LinhaEmBranco();
    }
}

// Each row of cdsTotal becomes a heading, its document lines and a subtotal. The documents are
// tested first, so without any of them not even the totals print; Passagem sets cdsDocFiscal only
// when ListaDocumentos() is true.
void TnRelTotalChave::ImprimirAnalitico() {
    if (cdsDocFiscal->IsEmpty()) return;
    PercorrerTotais([this] {
        ImprimirSubQuebra();
        ImprimirDetalhe();
        ImprimirSubTotal();
    });
}

void TnRelTotalChave::ImprimirSintetico() {
    if (cdsTotal->IsEmpty()) return;
    PercorrerTotais(
        [this] {
            // With cdsTotal passed, the amounts come from the current row and the empty TValores
            // is only a starting value.
            ImprimirTotal(cdsTotal, TValores(), FDescrSubQuebra, NivelQuebra() + 1);
            SomarLinhaSintetica();
        },
        [this] { ImprimirDetalhamentos(); });
}

void TnRelTotalChave::AbrirMovimento() {
    FTotaisClasse.Limpar();
    // Kept in a member because the movement's footer runs after the cursor has moved on; by then
    // ORIGEM may already be that of the next movement.
    FTipo = Tot(FIx.TOT_ORIGEM)->AsString();
    ImprimirCabecalhoMovimento();
}

// Without a break by movement, the movement gets a heading line of its own and RTipo is emptied.
// With the break, it goes into RTipo and the person label turns to supplier or client. An origin
// other than "A" counts as an exit.
void TnRelTotalChave::ImprimirCabecalhoMovimento() {
    if (!FQuebraPorMovimento && !cdsTotal->Eof()) {
        RepParam("RTipo", "");
        Rep()->SetDelphiObjCaption("etiPessoa", "Pessoa");
        PosicionarEtiqueta("etiQuebra", 0);
        RepParam("RQuebra", FTipo == "A" ? "- Entradas" : "- Saídas");
        RepPrintSection(8);
        LinhaEmBranco();
    } else if (FTipo == "A") {
        RepParam("RTipo", " - Entrada");
        Rep()->SetDelphiObjCaption("etiPessoa", LegendaFornecedor());
    } else {
        RepParam("RTipo", " - Saída");
        Rep()->SetDelphiObjCaption("etiPessoa", "Cliente");
    }
    DepoisCabecalhoMovimento();
}

// Gives the value whose change ends a break: the establishment code when breaking by
// establishment, the report's key otherwise.
std::string TnRelTotalChave::PegarValorQuebra() {
    return QuebraPorFilial() ? Tot(FIx.TOT_CODIGOESTAB)->AsString() : ValorChave();
}

void TnRelTotalChave::DescricaoFilial(const std::string& codigo) {
    TRecFilial f;
    PegarFilial(f, codigo);
    FDescrQuebra = "Filial: " + codigo + "  " + f.NomeEstab + " - " + f.ApelidoEstab;
    FDescrTotal = "Total Filial: " + codigo + "  " + f.ApelidoEstab;
}

// Groups open only where their value changed, but the inner description is made again for each
// row, since each row may be another establishment or key. Establishment 7 is described as 0007.
void TnRelTotalChave::VerificarQuebra() {
    Grupos().Abrir();
    DescreverSubQuebra(rtl::FormatFloat("0000", Tot(FIx.TOT_CODIGOESTAB)->AsInteger()));
}

// The condition is the one in ImprimirTotalQuebra, so a break has both heading and total or
// neither. FDescrTotal is set here for that footer, while the cursor is still on the group's first
// row.
void TnRelTotalChave::AbrirQuebra() {
    if (!(FMultiplaSelecaoFilial || FQuebra == 1)) return;
    DescreverQuebra(rtl::FormatFloat("0000", Tot(FIx.TOT_CODIGOESTAB)->AsInteger()));
    PosicionarEtiqueta("etiQuebra", NivelQuebra());
    RepParam("RQuebra", FDescrQuebra);
    RepPrintSection(8);
}

void TnRelTotalChave::DescreverQuebra(const std::string& codigo) {
    if (QuebraPorFilial()) {
        DescricaoFilial(codigo);
    } else {
        FDescrQuebra = DescricaoChave();
        FDescrTotal = "Total " + FDescrQuebra;
    }
}

// Mirrors DescreverQuebra: when the outer break is the establishment the inner line describes the
// key, and when the outer break is the key the inner line names the establishment.
void TnRelTotalChave::DescreverSubQuebra(const std::string& codigo) {
    if (QuebraPorFilial()) {
        FDescrSubQuebra = DescricaoSubChave();
        FDescrSubTotal = "Total " + FDescrSubQuebra;
    } else {
        DescricaoSubFilial(codigo);
    }
}

void TnRelTotalChave::DescricaoSubFilial(const std::string& codigo) {
    TRecFilial f;
    PegarFilial(f, codigo);
    FDescrSubQuebra = codigo + "  " + f.ApelidoEstab;
}

void TnRelTotalChave::ImprimirSubQuebra() {
    if (!(FMultiplaSelecaoFilial || FQuebra == 2)) return;
    PosicionarEtiqueta("etiQuebra", NivelQuebra() + 1);
    RepParam("RQuebra", FDescrSubQuebra);
    RepPrintSection(8);
}

std::string TnRelTotalChave::FiltroDocumentos() {
    return Nutil::ValorParaFiltro(Tot(FIx.TOT_ORIGEM), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(FIx.TOT_CODIGOESTAB), "=", true);
}

// Selects by rate and movement but not by establishment. The establishment is applied through the
// documents, since LocalizarDocumento finds only those that FiltroDocumentos lets through.
std::string TnRelTotalChave::FiltroImpostos() {
    return Nutil::ValorParaFiltro(cdsTotal->FieldByName("ALIQIMPOSTO"), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(FIx.TOT_ORIGEM), "=", true);
}

void TnRelTotalChave::ImprimirDetalhe() {
    cdsDocFiscal->SetFilter(FiltroDocumentos());
    cdsDocFiscal->SetFiltered(true);
    // The remembered search belongs to the previous filter: a document missing for one
    // establishment may be present for the next, so the result must not carry over.
    FDocumento.reset();
    cdsImposto->SetFilter(FiltroImpostos());
    cdsImposto->SetFiltered(true);
    // Only the lines of the documents in view are read.
    cdsImposto->RestringirLeitura(cdsDocFiscal->IgualdadesDoFiltro());
    for (cdsImposto->First(); !cdsImposto->Eof(); cdsImposto->Next()) {
        // A line whose document is not among these (another establishment)
        // is neither printed nor added.
        if (!LocalizarDocumento(cdsImposto->Fields(FIx.IMP_CHAVELCTOFIS)->AsFloat())) continue;
        EscreverDetalhe();
        RepPrintSection(9);
        // Comes after the document test and the printing, so the sums hold exactly the lines that
        // were printed.
        SomarLinha(cdsImposto);
    }
}

// Expects both cursors in place: cdsDocFiscal on the document that LocalizarDocumento found and
// cdsImposto on the line being printed.
void TnRelTotalChave::EscreverDetalhe() {
    RepParam("RDataLctoFis", cdsDocFiscal->Fields(FIx.DOC_DATALCTOFIS)->AsString());
    RepParam("RNumeroNF", cdsDocFiscal->Fields(FIx.DOC_NUMERONF)->AsString());
    RepParam("REspecieNF", cdsDocFiscal->Fields(FIx.DOC_ESPECIENF)->AsString());
    RepParam("RSerieNF", cdsDocFiscal->Fields(FIx.DOC_SERIENF)->AsString());
    if (EscreveCodigoPessoa()) RepParam("RCodigoPessoa", cdsDocFiscal->Fields(FIx.DOC_CODIGOPESSOA)->AsString());
    RepParam("RChaveLctoFis", cdsImposto->Fields(FIx.IMP_CHAVELCTOFIS)->AsString());
    RepParam("RAliqImposto", Valor(cdsImposto->Fields(FIx.IMP_ALIQIMPOSTO)->AsFloat()));
    RepParam("RCodigoCFOP", Nfissfuncoes_u::FormatarCFOP(cdsImposto->Fields(FIx.IMP_CODIGOCFOP)->AsString()));
    RepParam("RValorContabil", Valor(cdsImposto->Fields(FIx.IMP_VALORCONTABIL)->AsFloat()));
    RepParam("RBaseImposto", Valor(cdsImposto->Fields(FIx.IMP_BASEIMPOSTO)->AsFloat()));
    RepParam("RValorImposto", Valor(cdsImposto->Fields(FIx.IMP_VALORIMPOSTO)->AsFloat()));
    if (TemIsentasOutras()) {
        RepParam("RIsentasImposto", Valor(cdsImposto->Fields(FIx.IMP_ISENTASIMPOSTO)->AsFloat()));
        RepParam("ROutrasImposto", Valor(cdsImposto->Fields(FIx.IMP_OUTRASIMPOSTO)->AsFloat()));
    }
}

bool TnRelTotalChave::LocalizarDocumento(double chave) {
    // The provider keeps the documents: the one asked for is read among
    // those in view, not every one of them held. A document's lines that
    // come together find it once.
    if (cdsDocFiscal->ListadaPorConsulta()) {
        // A failed search is remembered as well, so several lines of one document outside the view
        // cost a single search.
        if (FDocumento && FDocumento->first == chave) return FDocumento->second;
        // Equal lower and upper bounds narrow the reading to this one key.
        cdsDocFiscal->RestringirLeitura({{"CHAVELCTOFIS", rtl::Variant(chave), rtl::Variant(chave)}});
        FDocumento = {chave, LocalizarChave(cdsDocFiscal, {chave})};
        return FDocumento->second;
    }
    return LocalizarChave(cdsDocFiscal, {chave});
}

void TnRelTotalChave::ImprimirSubTotal() { ImprimirLinhaSubQuebra(FDescrSubTotal, NivelQuebra() + 1); }

// The amounts are those of the current cdsTotal row, not a sum of the lines printed above, so this
// must run before the cursor moves.
void TnRelTotalChave::ImprimirLinhaSubQuebra(const std::string& descricao, int nivel) {
    if (FMultiplaSelecaoFilial || FQuebra == 2) ImprimirTotal(cdsTotal, TValores(), descricao, nivel);
}

// Passes no dataset, because the cursor has left the group by the time it closes; the amounts come
// from the group's own sums. With a single establishment and break 2 there is no total, only the
// blank line if the report wants one.
void TnRelTotalChave::ImprimirTotalQuebra() {
    if (FMultiplaSelecaoFilial || FQuebra == 1) {
        ImprimirTotal(nullptr, TotalChave(), FDescrTotal, NivelQuebra());
        LinhaEmBranco();
    } else if (LinhaEmBrancoSemTotal()) {
        LinhaEmBranco();
    }
}

void TnRelTotalChave::FinalizarMovimento() {
    if (LinhaAntesDoTotalPeriodo()) LinhaEmBranco();
    ImprimirTotalPeriodo();
    // The footer runs after the move to the next row, so Eof here means that this was the last
    // movement. Otherwise the next movement goes on below, on the same page, unless each movement
    // is to have its own.
    if (cdsTotal->Eof() || FQuebraPorMovimento) RepEndOfPage(true);
    else LinhaEmBranco();
}

// The movement is named only when both may share a page: "Total de Entradas do Período de",
// against "Total do Período de" when RTipo already tells it.
std::string TnRelTotalChave::DescricaoTotalPeriodo() const {
    std::string d = "Total";
    if (!FQuebraPorMovimento) d += std::string(" de ") + (FTipo == "A" ? "Entradas" : "Saídas");
    return d + " do Período de " + rtl::DateToStr(FDataInicial) + " a " + rtl::DateToStr(FDataFinal);
}

void TnRelTotalChave::ImprimirTotalPeriodo() { ImprimirTotal(nullptr, TotalPeriodo(), DescricaoTotalPeriodo(), 0); }

// A dataset, when given, overrides the amounts in t, which is a copy, so the caller's values are
// untouched. Where the tax has no exempt and other amounts, those two keep what t brought. Five of
// the ten values print here; the substitution and additional ones do not.
void TnRelTotalChave::ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel) {
    if (ds) {
        t.ValorContabil = ds->Fields(FIx.TOT_VALORCONTABIL)->AsFloat();
        t.BaseImposto = ds->Fields(FIx.TOT_BASEIMPOSTO)->AsFloat();
        t.ValorImposto = ds->Fields(FIx.TOT_VALORIMPOSTO)->AsFloat();
        if (TemIsentasOutras()) {
            t.IsentasImposto = ds->Fields(FIx.TOT_ISENTASIMPOSTO)->AsFloat();
            t.OutrasImposto = ds->Fields(FIx.TOT_OUTRASIMPOSTO)->AsFloat();
        }
    }
    PosicionarEtiqueta("etiTotal", nivel);
    RepParam("RTotal", descricao);
    RepParam("RValorContabil", Valor(t.ValorContabil));
    RepParam("RBaseImposto", Valor(t.BaseImposto));
    RepParam("RValorImposto", Valor(t.ValorImposto));
    RepParam("RIsentasImposto", Valor(t.IsentasImposto));
    RepParam("ROutrasImposto", Valor(t.OutrasImposto));
    RepPrintSection(10);
}

// Reads by name, so it also suits datasets for which the positions in FIx do not hold. The five
// fields are read whatever the tax, and the remaining values of the result stay at their defaults.
TnRelTotalChave::TValores TnRelTotalChave::ValoresDe(TnClientDataSet* ds) {
    TValores r;
    r.ValorContabil = ds->FieldByName("ValorContabil")->AsFloat();
    r.BaseImposto = ds->FieldByName("BaseImposto")->AsFloat();
    r.ValorImposto = ds->FieldByName("ValorImposto")->AsFloat();
    r.IsentasImposto = ds->FieldByName("IsentasImposto")->AsFloat();
    r.OutrasImposto = ds->FieldByName("OutrasImposto")->AsFloat();
    return r;
}

void TnRelTotalChave::PegarFilial(TRecFilial& filial, const std::string& codigo) {
    // Emptied first, so an unknown code gives blank names instead of those left from another
    // establishment.
    filial = TRecFilial();
    if (cdsFilial->FindKey({codigo})) {
        filial.ApelidoEstab = cdsFilial->Fields(FIx.FIL_APELIDOESTAB)->AsString();
        filial.NomeEstab = cdsFilial->Fields(FIx.FIL_NOMEESTAB)->AsString();
    }
}

// Each level indents 18 units from a margin of 30. With several establishments, levels 0, 1 and 2
// stand at 30, 48 and 66. With one, the levels below the total move back a step, so level 1 is at
// 30 and level 2 at 48.
int TnRelTotalChave::PegarPosicao(int nivel) {
    const int n = nivel > 0 && !FMultiplaSelecaoFilial ? nivel - 1 : nivel;
    return 30 + 18 * n;
}

void TnRelTotalChave::PosicionarEtiqueta(const char* nome, int nivel) { Rep()->LabelByName(nome)->Left = PegarPosicao(nivel); }

// Returns the label so that the caller can set the width, which differs between the two uses.
TnpqLabel* TnRelTotalChave::MostrarColunaChave(int nivel, int alinhamento, const std::string& legenda) {
    TnpqLabel* nr = Rep()->LabelByName("etiNrLcto");
    nr->Left = PegarPosicao(nivel);
    nr->Alignment = alinhamento;
    nr->SetCaption(legenda);
    nr->Visible = true;
    return nr;
}

// Uses the same section 8 as the break headings, with RQuebra emptied so that the last heading
// does not print again. Headings must therefore set RQuebra and their position each time before
// printing.
void TnRelTotalChave::LinhaEmBranco() {
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", "");
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 8);
}
