/*
 * Prints the register of exits: the document lines of each sub-period with page and period totals,
 * the tax-substitution operations by group, and the total rows of the summaries. The base class
 * drives the run and calls the overrides here, first to load a sub-period and then to print it.
 * The steps share the cursor of the postings table, the amounts of the current row and two lists
 * of text still waiting to be printed. IniciarPeriodo must come before any printing, and the lines
 * before the summaries, since the lines record the deductions that the summary groups later take
 * off.
 */
#include "frExitBook.h"

#include <algorithm>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nDMConexao.h"

using namespace rtl;

namespace {
// The operations of the register: none, or one of the range other than 11407.
std::string FiltroOperacoes() {
    // Writes an operation code as a number literal in the filter's own syntax, so the codes are
    // compared as numbers and not as text.
    auto n = [](double v) { return Nutil::ValorParaFiltro(Variant(v), TFieldType::ftFloat); };
    // The outer parentheses hold the whole choice together, so callers can append further
    // conditions such as FiltroDatas. Without them an added date limit would bind only to the last
    // alternative, the rows with no operation.
    return " ((CodigoOperacaoFis >= " + n(11396) + " and CodigoOperacaoFis <= " + n(11421) +
           ") and (CodigoOperacaoFis <> " + n(11407) + ") or (CodigoOperacaoFis is null)) ";
}

// Begins with " and", so it can only follow a complete condition. Both dates belong to the range.
std::string FiltroDatas(TDateTime inicial, TDateTime final) {
    return " and DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(inicial), TFieldType::ftDate) +
           " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(final), TFieldType::ftDate);
}

// Takes the first line off the list and returns it, or an empty text when nothing is left, so a
// caller may ask for the next line without counting first.
std::string Tirar(TStringList* l) {
    if (l->Count() == 0) return "";
    std::string s = l->Strings(0);
    l->Delete(0);
    return s;
}

// Brings the rows of a document together, and within one CFOP the ICMS row (1) before IPI (10) and
// ST (13). ImprimirLancamentos needs this order: it compares a row only with the one before, and
// takes the accounting value from the row that opens the document.
const char* const kIndiceLinhas = "DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO;";
}  // namespace

TfrExitBook::TfrExitBook(TnrwReport* _ARep) : TnRegistroFiscal(_ARep) {
    Perfil().TipoLivro = 2;
    Perfil().Diagonal = TnDiagonal{24, 3, 15, 24, 15, 4, 0};
    Perfil().FormasRetrato = {"LinhaVertical76", "LinhaVertical95"};
    TnPerfilRegistro& r = PerfilRegistro();
    r.Titulo = "R E G I S T R O   D E   S A Í D A S";
    r.TituloAntesDeValidar = true;
    r.TiposProprios = {2, 23};
    r.OpcoesProvedor = {"pSaida", "pListarICMS", "pListarIPI", "pListarSUBTRIBUT", "pListarCompl"};
    r.DadosPessoaAntesDeIPI = true;
    r.DetalharIPIFixo = false;
    r.ProvedorPorPeriodo = true;
    // Can be fixed here once and for all, because the condition depends on neither dates nor
    // parameters.
    r.FiltroDocumentos = FiltroOperacoes();
    r.VariaveisLimpas = {"pDataEntrada", "pNumeroNF",     "pNumeroNFFinal",    "pEspecieNF",       "pSerieNF",
                         "pDataEmissao", "pCodigoPessoa", "pSiglaEstado",      "pValorContabil",   "pContaCtbLivro",
                         "pCodigoCFOP",  "pImposto",      "pBaseCalculo",      "pAliquota",        "pValorImposto",
                         "pIsentas",     "pOutras",       "pDetalhe",          "pCod",             "pTotalVlrContabil",
                         "pTotalBsCalculo", "pTotalVlrImposto", "pTotalIsentas", "pTotalOutras",   "pComplHist"};
    r.CabecalhosColunas = {{1, {8, 8, {}}}, {2, {11, 11, {"LinhaVTotal1", "LinhaVTotal2"}}}, {0, {15, 0, {}}}};
    r.Observacao = {{24, 14}, {25, 15}};
    r.ColunaNomeEstab = "NomeEstab";
    r.DescreveResumos = true;
    r.LegendaSTResumo = "ST";
    r.TotalNoResumoEstado = false;
    r.FechamentoResumos = {13, 0};
    // The host's form instance, which DepoisConfigurar hooks, goes before the
    // print instance runs: this one lays its own layout out.
    Ligar(Rep()->LayoutSetup, &TfrExitBook::DoAjustarLayout);
    // The objects themselves come later: the two lists in CriarListas, the copy in
    // AgruparCuponsFiscais when coupons are merged.
    Modulos().Possuir(FCopiaSaida);
    Modulos().Possuir(FListaComplHist);
    Modulos().Possuir(FLista);
}

TfrExitBook::~TfrExitBook() = default;

std::string TfrExitBook::Versao() { return "[versao: 1.1.31.0]"; }

void TfrExitBook::DepoisConfigurar(TWinControl* _AParent) {
    TnRegistroFiscal::DepoisConfigurar(_AParent);
    Ligar(Rep()->LayoutSetup, &TfrExitBook::DoAjustarLayout);
}

// Adds the names this register uses to those already in the lists. The numbered objects are built
// in loops with the same name patterns that DoAjustarLayout and PreencherCabecalho use, so the
// limits must change together.
void TfrExitBook::NomesDoRegistro(TnrwNomesUsados& n) const {
    for (const char* p : {"pOrientacao", "pSimplificado", "pListarCFAgrupado"}) n.Parametros.push_back(p);
    for (int b : {16, 17, 18, 20, 23, 24, 25, 26}) n.Bandas.push_back(b);
    for (const char* o : {"etiImposto", "etiIPI", "EtiTituloTotal", "EtqComplHist", "EtqComplHist2",
                          "EtqTituloComplHist", "EtqLivroFolha", "EtqPeriodo", "EtqTitulo", "LinhaVertical1",
                          "EtiSemMovimento", "LinhaHorizontal14"})
        n.Objetos.push_back(o);
    for (int i = 1; i <= 5; ++i) n.Objetos.push_back("etiSep" + IntToStr(i));
    for (int i = 1; i <= 13; ++i) n.Objetos.push_back("LinhaHorizontal" + IntToStr(i));
    for (int i = 1; i <= 17; ++i) n.Objetos.push_back("ComplHistLinhaVer" + IntToStr(i));
    for (const char* v : {"pModelo", "pSep1", "pNumeroNFFinal", "pIsentas", "pOutras", "pComplHist", "pCod",
                          "pTotalVlrContabil", "pTotalBsCalculo", "pTotalVlrImposto", "pTotalIsentas", "pTotalOutras",
                          "pTotalTituloICMS", "pTotalVlrContabilICMS", "pTotalBsICMS", "pTotalVlrICMS",
                          "pTotalIseICMS", "pTotalOutICMS", "pTotalTituloIPI", "pTotalVlrContabilIPI", "pTotalBsIPI",
                          "pTotalVlrIPI", "pTotalIseIPI", "pTotalOutIPI", "pTotalTituloSUBS", "pTotalBsSUBS",
                          "pTotalVlrSUBS"})
        n.Variaveis.push_back(v);
}

bool TfrExitBook::EhPaisagem() const { return ParamInteiro("pOrientacao", 0) == 1; }

void TfrExitBook::DoParamChange(TObject*, TnpqParamItem* Item) { HabilitarAssinaturasTermos(Item); }

// ---- the run ----

void TfrExitBook::LerParametrosProprios() {
    nDMConexao->CommitRO(1);
    // An option counts as on only when its parameter reads exactly 1; an empty or non-numeric
    // value becomes 0 and leaves it off.
    auto um = [&](const char* nome) { return StrToIntDef(RepParam(nome), 0) == 1; };
    FSimplificado = um("pSimplificado");
    FListarCFAgrupado = um("pListarCFAgrupado");
    FQuebrarPorAliquotaCfop = true;
    // The band for the title and blank lines of an operation in ImprimirOperacoesSubstituicao,
    // which differs between the graphic and the text model.
    FDetalheLongo = Grafico() ? 23 : 13;
    FPodeEmitirLinhaH = false;
}

void TfrExitBook::TomarEtiquetas() {
    FEtqComplHist = Rotulo("EtqComplHist");
    // The graphic model names all its taxes in the caption of etiImposto, one below the other, so
    // the separate IPI label would repeat one of them.
    Rotulo("etiIPI")->Visible = !Grafico();
}

// Has to run before the first document line, since the lists are used from there on without a null
// check.
void TfrExitBook::CriarListas() {
    FLista = std::make_unique<TStringList>();
    FListaComplHist = std::make_unique<TStringList>();
}

void TfrExitBook::ParametrosDaExecucao(TnpqPowerParam* p) {
    p->SetValues("pDetalharIPI", RepParam("pDetalharIPI"));
    // The option changes its name on the way: the report's pListarCFAgrupado reaches the provider
    // as pAgruparCF.
    p->SetValues("pAgruparCF", RepParam("pListarCFAgrupado"));
}

std::string TfrExitBook::IndiceLancamentos() const { return kIndiceLinhas; }

// The order matters: loading the postings finds out whether there are ST rows, and the header
// filled at the end chooses its captions by that.
void TfrExitBook::IniciarPeriodo() {
    FPodeEmitirLinhaH = false;
    CarregarLancamentosPeriodo();
    // Either condition is enough. The query on the IPI options runs only when the product detail
    // is off.
    FDetalheProdIPI = VerificarDetalheProduto() || VerificarTipoApuracaoIPI();
    if (FDetalheProdIPI) CarregarMovimentoIPI(FQuebrarPorAliquotaCfop, true);
    // The page totals are cleared along with the period's, so nothing from the last page of one
    // sub-period enters the next one's first page.
    for (TRecTotal* t : {&FTotalPagICMS, &FTotalPagIPI, &FTotalPagSubs, &FTotalPeriodoICMS, &FTotalPeriodoIPI,
                         &FTotalPeriodoSubs, &FRecDetalhaIPI})
        IniciarTotal(*t);
    PreencherCabecalho();
}

void TfrExitBook::ImprimirPeriodo() {
    // The sub-period's tables go empty at its end, also when it fails.
    auto esvaziar = AoSair([this] {
        // A table that does not exist is skipped, so this clean-up also works when the run stops
        // early.
        for (TnClientDataSet* t : {Lancamentos(), TabelaCFOP(), TabelaEstados()})
            if (t) t->EmptyDataSet();
    });
    TnRegistroFiscal::ImprimirPeriodo();
}

// ---- postings of a sub-period ----

void TfrExitBook::CarregarLancamentosPeriodo() {
    ExecutarFisco(PeriodoInicial(), PeriodoFinal());
    // This call may replace the table behind Lancamentos(), so the lines below ask for it again
    // instead of keeping a pointer from before.
    AgruparCuponsFiscais(Lancamentos());
    Lancamentos()->SetIndexFieldNames("TIPOIMPOSTO");
    // Tells whether ST rows exist without walking the table. The range works on the index field
    // set just above, so the index has to come first.
    Lancamentos()->SetRange({13}, {13});
    // The flag is only raised here; a sub-period without ST rows leaves it as it was.
    if (!Lancamentos()->IsEmpty()) FTemSubs = true;
    Lancamentos()->CancelRange();
    // Puts back the document order, which ImprimirLancamentos relies on, after the range has been
    // lifted.
    Lancamentos()->SetIndexFieldNames(kIndiceLinhas);
}

// Without the option the provider's table is used as it stands. With it, the rows go into a copy
// in which the coupons (model 2D) that share day, CFOP, rate, tax and series become one row with
// summed amounts, while other documents are copied row by row. Three coupons of 10, 20 and 30 with
// equal keys leave one row of 60.
void TfrExitBook::AgruparCuponsFiscais(TnClientDataSet* tabela) {
    if (!FListarCFAgrupado) {
        DefinirLancamentos(tabela);
        return;
    }
    tabela->SetFiltered(false);
    tabela->SetFilter(FiltroOperacoes() + FiltroDatas(DataInicial(), DataFinal()));
    tabela->SetFiltered(true);
    // One row for each establishment and day with the lowest and highest coupon number, which a
    // merged line prints as its number range.
    TnClientDataSetPtr faixas = Nutildb::ExecutarSQL(
        "select L.CODIGOESTAB, L.DATALCTOFIS, min(L.NUMERONF) NUMERONFMIN, max(L.NUMERONF) NUMERONFMAX from LCTOFISSAI "
        "L where l.CODIGOEMPRESA = :pCodigoEmpresa and L.CDMODELO = '2D' and L.DATALCTOFIS BETWEEN :pDataInicial AND "
        ":pDataFinal GROUP BY L.DATALCTOFIS, L.CODIGOESTAB ",
        {CodigoEmpresa(), Variant::FromDate(DataInicial()), Variant::FromDate(DataFinal())}, true, false, -1, "",
        nullptr, true);
    // FindKey below looks up by these two fields in this order.
    faixas->SetIndexFieldNames("CODIGOESTAB;DATALCTOFIS");
    // The previous day's copy goes with the new one.
    auto copia = std::make_unique<TnClientDataSetMem>();
    copia->SetName("cdsSaidaAgrupada");
    // Repeats the fields in the same order, because the rows are later copied by position and not
    // by name.
    for (int i = 0; i < tabela->FieldCount(); ++i) {
        TField* f = tabela->Fields(i);
        copia->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    copia->CreateDataSet();
    FCopiaSaida = std::move(copia);
    // From here on Lancamentos() stands for the copy, while tabela still points to the source
    // rows. The target taken below depends on this switch.
    DefinirLancamentos(FCopiaSaida.get());

    // The tax type is part of the merge: the ICMS, IPI and ST rows of one day
    // stay apart.
    tabela->SetIndexFieldNames("CDMODELO;DATALCTOFIS;CODIGOCFOP;EspecieNF;SerieNF;SubSerieNF;TIPOIMPOSTO;ALIQIMPOSTO;");
    // The same seven fields follow the model in the index above. Rows with equal keys are
    // therefore neighbours, and comparing with the previous row is enough; a field added here must
    // be added there as well.
    const char* const chaves[] = {"DataLctoFis", "CodigoCFOP", "AliqImposto", "EspecieNF", "SerieNF", "SubSerieNF",
                                  "TipoImposto"};
    const char* const somas[] = {"ValorContabil", "ValorContabilCFOP", "BaseImposto", "ValorImposto",
                                 "IsentasImposto", "OutrasImposto"};
    TVariantArray anterior;
    auto chaveDaLinha = [&] {
        TVariantArray k;
        for (const char* c : chaves) k.push_back(tabela->FieldByName(c)->Value());
        return k;
    };
    auto iguais = [](const TVariantArray& a, const TVariantArray& b) {
        // The key is empty before the first row, so the sizes differ and the first row is always
        // appended.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Variant::Compare(a[i], b[i]) != 0) return false;
        return true;
    };
    TnClientDataSet* destino = Lancamentos();
    for (tabela->First(); !tabela->Eof(); tabela->Next()) {
        const bool cupom = tabela->FieldByName("CDModelo")->AsString() == "2D";
        const TVariantArray chave = chaveDaLinha();
        if (cupom && iguais(chave, anterior) && !destino->IsEmpty()) {
            // The open group is the row appended last, so its amounts grow in place.
            destino->Last();
            destino->Edit();
            for (const char* c : somas)
                destino->FieldByName(c)->SetAsFloat(destino->FieldByName(c)->AsFloat() + tabela->FieldByName(c)->AsFloat());
        } else {
            destino->Append();
            for (int i = 0; i < tabela->FieldCount(); ++i) destino->Fields(i)->SetValue(tabela->Fields(i)->Value());
            // The numbers are those of the whole day, not of the merged group. If a day's coupons
            // run from 101 to 140, each of its merged rows shows 101 to 140, whatever its CFOP or
            // rate. The lookup is made once, when the group opens.
            if (cupom && faixas->FindKey({tabela->FieldByName("CodigoEstab")->Value(),
                                          tabela->FieldByName("DataLctoFis")->Value()})) {
                destino->FieldByName("NumeroNF")->SetValue(faixas->FieldByName("NUMERONFMIN")->Value());
                destino->FieldByName("NumeroNFFinal")->SetValue(faixas->FieldByName("NUMERONFMAX")->Value());
            }
        }
        destino->Post();
        // Set after a merge as well as after an append, so a run of any length ends up in one row.
        anterior = chave;
    }
}

bool TfrExitBook::VerificarTipoApuracaoIPI() const {
    TnClientDataSetPtr opcao = Nutildb::ExecutarSQL(
        "select TIPOAPURACAO, APURAIPI from OPCAOIPI where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
        ":pCodigoEstab and DATAIPI <= :pDataFinal order by 1, 2 desc ",
        {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataFinal())}, true, true, 1, "", nullptr, true);
    // The query sorts by TIPOAPURACAO, and only the first row is read: the lowest type among the
    // options dated up to the final date decides. Without any option the answer is no.
    return !opcao->IsEmpty() && opcao->FieldByName("TIPOAPURACAO")->AsInteger() == 1;
}

// ---- model header ----

void TfrExitBook::PreencherCabecalho() {
    const bool grafico = Grafico();
    auto separadores = [&](bool visiveis) {
        for (int i = 1; i <= 5; ++i) Forma("etiSep" + IntToStr(i))->Visible = visiveis;
    };
    // The presence of IPI picks the model, and ST only changes the captions: IPI gives Modelo P2
    // with or without ST, and the other two cases give P2-A.
    if (TemIPI()) {
        RepParam("pModelo", "Modelo P2");
        if (grafico) {
            Rotulo("etiImposto")->SetCaption(FTemSubs ? "ICMS\r\nIPI\r\nST" : "ICMS\r\nIPI");
            separadores(true);
        } else {
            // The text model has two fixed labels where the graphic one has a caption of several
            // lines, so here ICMS and IPI are named apart.
            RepParam("pSep1", "|");
            Rotulo("etiImposto")->SetCaption("ICMS");
            Rotulo("etiIPI")->SetCaption("IPI");
        }
    } else if (!FTemSubs) {
        RepParam("pModelo", "Modelo P2-A");
        // With ICMS alone the lines do not name their tax, and ImprimirLancamentos leaves the
        // variable untouched. It is emptied here so that a name from an earlier sub-period is not
        // printed.
        RepParam("pImposto", "");
        Rotulo("etiImposto")->SetCaption("");
        if (grafico) {
            separadores(false);
        } else {
            RepParam("pSep1", "");
            Rotulo("etiIPI")->SetCaption("");
        }
    } else {
        // ST without IPI: the model without the IPI columns, whose tax
        // column names the two taxes its lines carry.
        RepParam("pModelo", "Modelo P2-A");
        if (grafico) {
            Rotulo("etiImposto")->SetCaption("ICMS\r\nST");
            separadores(true);
        } else {
            RepParam("pSep1", "|");
            Rotulo("etiImposto")->SetCaption("ICMS");
            Rotulo("etiIPI")->SetCaption("ST");
        }
    }
    PreencherCabecalhoComum();
    // The year of the sub-period's start stands until the first document line replaces it with the
    // year of its own date.
    Linha("pAno", IntToStr(YearOf(PeriodoInicial())));
}

// ---- document lines ----

std::string TfrExitBook::GerarChaveDocumento() const {
    std::string k;
    // The CFOP is part of the key, so a note with two CFOPs counts as two documents and prints an
    // accounting value for each. Note 100, species NF, series 1, no subseries, CFOP 5102 gives
    // "100;NF;1;;5102"; the empty part keeps its place.
    for (const char* c : {"NumeroNF", "EspecieNF", "SerieNF", "SubSerieNF", "CodigoCFOP"}) {
        if (!k.empty()) k += ';';
        k += CampoLancamento(c)->AsString();
    }
    return k;
}

void TfrExitBook::CarregarValoresLinha() {
    FTotalLinha.ValorContabil = CampoLancamento("ValorContabil")->AsFloat();
    FTotalLinha.BaseCalculo = CampoLancamento("BaseImposto")->AsFloat();
    FTotalLinha.Aliquota = CampoLancamento("AliqImposto")->AsFloat();
    FTotalLinha.ValorImposto = CampoLancamento("ValorImposto")->AsFloat();
    FTotalLinha.Isentas = CampoLancamento("IsentasImposto")->AsFloat();
    FTotalLinha.Outras = CampoLancamento("OutrasImposto")->AsFloat();
    if (FSimplificado) {
        // The simplified book shows no taxed amounts: the base moves to the other amounts. Base
        // 1000, tax 180 and other 50 become other 1050, with base, rate and tax at zero. The sum
        // has to come before the base is cleared.
        FTotalLinha.Outras += FTotalLinha.BaseCalculo;
        FTotalLinha.BaseCalculo = FTotalLinha.Aliquota = FTotalLinha.ValorImposto = 0;
    }
}

void TfrExitBook::ValoresSubstituicao(TField* const campos[4], double valores[4]) const {
    TnRegistroFiscal::ValoresSubstituicao(campos, valores);
    if (!FSimplificado) return;
    // Makes the same move as CarregarValoresLinha for the sums of tax substitution, so they agree
    // with the simplified lines: the base at index 0 joins the other amounts at index 3, then base
    // and tax go to zero.
    valores[3] += valores[0];
    valores[0] = valores[1] = 0;
}

// Expects the row's amounts in FTotalLinha and the flags for a new document and a merged row to be
// set already. Besides the columns it fills the two lists of texts, which ImprimirLinhaDocumento
// and ImprimirDetalhesPendentes then print line by line.
void TfrExitBook::PreencherLinhaDocumento() {
    const TDateTime data = CampoLancamento("DataLctoFis")->AsDateTime();
    Linha("pAno", IntToStr(YearOf(data)));
    Linha("pDataEntrada", FormatDateTime("dd/mm", data));
    Linha("pNumeroNF", CampoLancamento("NumeroNF")->AsString());
    Linha("pNumeroNFFinal", CampoLancamento("NumeroNFFinal")->AsString());
    Linha("pEspecieNF", CampoLancamento("EspecieNF")->AsString());
    const std::string serie = CampoLancamento("SerieNF")->AsString(), sub = CampoLancamento("SubSerieNF")->AsString();
    // The slash appears only between two values: series 1 with subseries 2 prints "1/2". When one
    // is empty, joining them leaves just the other.
    Linha("pSerieNF", !serie.empty() && !sub.empty() ? serie + "/" + sub : serie + sub);
    Linha("pSiglaEstado", CampoLancamento("SiglaEstado")->AsString());
    Linha("pBaseCalculo", FormatarValor(FTotalLinha.BaseCalculo, true));
    Linha("pValorImposto", FormatarValor(FTotalLinha.ValorImposto, true));
    // A further row of the same document, such as its IPI row or a second rate, leaves out the
    // accounting value, account and CFOP printed on the first one. Returning here also keeps the
    // text lists, whose remaining lines go out beside these rows.
    if (!FEhNovoDoc) {
        if (FRegAgrupado) {
            // A merged ICMS row prints the accounting value it adds to the
            // total; a merged row of another tax prints none, as a
            // document's IPI line: the day's value is on its ICMS line.
            const bool icms = CampoLancamento("TipoImposto")->AsInteger() == 1;
            Linha("pValorContabil", icms ? FormatarValor(CampoLancamento("ValorContabil")->AsFloat(), true) : "");
        } else {
            Linha("pValorContabil", "");
            Linha("pContaCtbLivro", "");
            Linha("pCodigoCFOP", "");
        }
        return;
    }
    Linha("pValorContabil", FormatarValor(CampoLancamento("ValorContabil")->AsFloat(), true));
    Linha("pCodigoCFOP", FormatFloat("#,###", CampoLancamento("CodigoCFOP")->AsInteger()));
    Linha("pContaCtbLivro", CampoLancamento("ContaCtbLivro")->AsString());
    // Emptied only when a new document starts. Its predecessor's lines are gone by then, as
    // ImprimirLancamentos prints them before moving on.
    FLista->Clear();
    if (DadosPessoa()) {
        FLista->Add(CampoLancamento("NomePessoa")->AsString());
        const std::string l =
            LinhaInscricao(StrToIntDef(CampoLancamento("TipoInscr")->AsString(), 0), CampoLancamento("InscrFederal")->AsString(),
                           CampoLancamento("InscrEstad")->AsString(), CampoLancamento("SiglaEstadoPessoa")->AsString());
        // The graphic model skips an empty registration line; the text model keeps it as a blank
        // one.
        if (!Grafico() || !l.empty()) FLista->Add(l);
    }
    FListaComplHist->Clear();
    const std::string hist = CampoLancamento("ComplHist")->AsString();
    if (Trim(hist).empty()) return;
    // In portrait there is no history column, so the history follows the person's data in the same
    // list and is wrapped to the same width. In landscape each text is wrapped against the label
    // of its own column.
    if (!EhPaisagem()) {
        FLista->SetText(FLista->Text() + hist);
        Rep()->WrapText(FLista.get(), EtqTemp(), true, true);
    } else {
        Rep()->WrapText(FLista.get(), EtqTemp(), true, true);
        FListaComplHist->SetText(hist);
        Rep()->WrapText(FListaComplHist.get(), FEtqComplHist, true, true);
    }
}

void TfrExitBook::ImprimirLinhaDocumento() {
    // Any line, of a new document or not, carries the next piece of history if one is waiting, and
    // an empty text otherwise.
    Linha("pComplHist", Tirar(FListaComplHist.get()));
    if (!FEhNovoDoc) {
        Linha("pDetalhe", Tirar(FLista.get()));
        RepPrintSection(10);
    } else {
        // The rule separates documents, so it stays out before the first one of a sub-period and
        // after a page break, where FPodeEmitirLinhaH is false.
        if (Grafico() && EmitirLinhaHorizontal() && FPodeEmitirLinhaH) RepPrintSection(17);
        RepPrintSection(9);
        // The document counts as begun once its first line is out. Sums that depend on this flag
        // must be made before the call, as ImprimirLancamentos does.
        FEhNovoDoc = false;
    }
    if (EmitirLinhaHorizontal()) FPodeEmitirLinhaH = true;
}

void TfrExitBook::ImprimirDetalhesPendentes() {
    // Prints what the document's own rows left over, taking one line from each list at a time.
    // Three detail lines and one history line need three rows, the first of them with both texts.
    while (FLista->Count() > 0 || FListaComplHist->Count() > 0) {
        // Clears the columns first, so that these rows do not repeat the amounts of the document
        // line.
        LimparLinha();
        if (FLista->Count() > 0) Linha("pDetalhe", Tirar(FLista.get()));
        if (FListaComplHist->Count() > 0) Linha("pComplHist", Tirar(FListaComplHist.get()));
        RepPrintSection(10);
    }
}

void TfrExitBook::CalcularIPINaoCreditado(double& outras, double& isentas) {
    // Both results start at zero and stay there for a row that repeats the previous key, so an
    // amount is taken off once and not for every row of the same posting, CFOP and rate.
    outras = isentas = 0;
    const std::string chave = CampoLancamento("CHAVELCTO")->AsString() + CampoLancamento("CodigoCFOP")->AsString() + "_" +
                              CampoLancamento("ALIQIMPOSTO")->AsString();
    if (chave != FOldChaveDetalheIPI) {
        const double v = SomarIPIMovimento(CampoLancamento("CHAVELCTO")->AsFloat(), CampoLancamento("CodigoCFOP")->AsInteger(),
                                           CampoLancamento("ALIQIMPOSTO")->AsFloat());
        // The row's own other and exempt amounts decide how the sum found is shared between the
        // two results.
        DividirIPINaoCreditado(v, CampoLancamento("OutrasImposto")->AsFloat(), CampoLancamento("IsentasImposto")->AsFloat(),
                               outras, isentas);
    }
    FOldChaveDetalheIPI = chave;
}

void TfrExitBook::PreencherTotais(const TRecTotal& icms, const TRecTotal& ipi, const TRecTotal& st) {
    PreencherTotaisImpostos(icms, ipi, st, false, true);
}

void TfrExitBook::ImprimirLancamentos() {
    TnClientDataSet* d = Lancamentos();
    if (FDetalheProdIPI) IniciarIPINaoCreditado(true);
    // Forgets the last key of the previous sub-period, so the first row here is always worked out.
    FOldChaveDetalheIPI.clear();
    if (d->IsEmpty()) return;
    AgruparSubstituicao("");
    // Goes back to the start, since the grouping just before works on the same postings.
    d->First();
    std::string anterior;
    // The key of the row the cursor stands on, made once for it.
    std::string seguinte = d->Eof() ? std::string() : GerarChaveDocumento();
    while (!d->Eof()) {
        // True only for coupon rows while the merge is on; it affects both the printed accounting
        // value and the sums.
        FRegAgrupado = FListarCFAgrupado && CampoLancamento("CDModelo")->AsString() == "2D";
        const std::string chave = std::move(seguinte);
        // The previous key is empty at the start, so the first row always opens a document.
        FEhNovoDoc = chave != anterior;
        CarregarValoresLinha();
        PreencherLinhaDocumento();
        double o = 0, i = 0;
        if (FDetalheProdIPI) {
            CalcularIPINaoCreditado(o, i);
            FRecDetalhaIPI.Isentas = i;
            FRecDetalhaIPI.Outras = o;
        }
        const int tipo = CampoLancamento("TipoImposto")->AsInteger();
        // The tax is named on the line only when the book can hold more than ICMS, in step with
        // the captions chosen by PreencherCabecalho.
        if (TemIPI() || FTemSubs) {
            if (tipo == 1) Linha("pImposto", "ICMS");
            if (tipo == 10) Linha("pImposto", "IPI");
            if (tipo == 13) Linha("pImposto", "ST");
        }
        if (tipo == 1) Linha("pAliquota", FormatarValor(FTotalLinha.Aliquota, true));
        if (tipo == 10) Linha("pAliquota", " ");
        if (tipo == 13) Linha("pAliquota", "");

        const TRecTotal& L = FTotalLinha;
        // Printed and summed amounts are those left after the uncredited IPI comes off; both
        // deductions are zero when that detail is not in use.
        const double isentas = L.Isentas - i;
        double outras = L.Outras - o;
        if (tipo == 10 && FDetalheProdIPI) {
            // The exempt amount comes off the other amounts of an IPI row,
            // never below zero.
            const double deduzido = outras - isentas;
            // Other 100 and exempt 30 give 70. Other 20 and exempt 30 would give -10 and end at 0,
            // while an amount that was already -5 stays at -5. With no exempt amount above zero
            // the plain difference stands.
            outras = isentas > 0 && deduzido < 0 ? std::min(outras, 0.0) : deduzido;
        }
        for (TRecTotal* t : {&FTotalPagICMS, &FTotalPeriodoICMS, &FTotalPagIPI, &FTotalPeriodoIPI, &FTotalPagSubs,
                             &FTotalPeriodoSubs}) {
            const bool doICMS = t == &FTotalPagICMS || t == &FTotalPeriodoICMS;
            const bool doIPI = t == &FTotalPagIPI || t == &FTotalPeriodoIPI;
            if ((tipo == 1 && doICMS) || (tipo == 10 && doIPI)) {
                // The accounting value belongs to the document, not to the rate: a note with ICMS
                // rows at 18 and 12 counts it once. Merged rows each bring their own sum and all
                // count. IPI rows never add to it.
                if (tipo == 1 && (FEhNovoDoc || FRegAgrupado)) t->ValorContabil += L.ValorContabil;
                t->BaseCalculo += L.BaseCalculo;
                t->ValorImposto += L.ValorImposto;
                t->Isentas += isentas;
                t->Outras += outras;
            } else if (tipo == 13 && !doICMS && !doIPI) {
                // ST rows bring only base and tax to their totals; their exempt and other amounts
                // are not summed.
                t->BaseCalculo += L.BaseCalculo;
                t->ValorImposto += L.ValorImposto;
            }
        }
        // Passes on what was taken off, including the exempt part removed from an IPI row. With
        // other 100, exempt 30 and no uncredited amount, 30 is recorded for the other column.
        if (FDetalheProdIPI && (tipo == 1 || tipo == 10)) GuardarDeducao(tipo, L.Isentas - isentas, L.Outras - outras);
        Linha("pIsentas", FormatarValor(isentas, true));
        Linha("pOutras", FormatarValor(outras, true));
        ImprimirLinhaDocumento();

        anterior = chave;
        d->Next();
        // Looks one row ahead to see whether the document ends here. The waiting texts live in the
        // lists and not in the table, so they can still be printed after the cursor has moved.
        seguinte = d->Eof() ? std::string() : GerarChaveDocumento();
        if ((d->Eof() || seguinte != anterior) && (FLista->Count() > 0 || FListaComplHist->Count() > 0))
            ImprimirDetalhesPendentes();
        // Band 26 serves as a measure of the room left. When it no longer fits, the page is closed
        // with its total, the page sums restart and the next page begins without a separating
        // rule.
        if (!Rep()->DelphiCanPrintSection(26)) {
            if (Grafico()) RepPrintSection(18);
            RepObjCaption("EtiTituloTotal", "Total da Página");
            PreencherTotais(FTotalPagICMS, FTotalPagIPI, FTotalPagSubs);
            RepPrintSection(20);
            for (TRecTotal* t : {&FTotalPagICMS, &FTotalPagIPI, &FTotalPagSubs}) IniciarTotal(*t);
            Rep()->SetCSLIsPageEnd(true);
            FPodeEmitirLinhaH = false;
        }
    }
    if (Grafico()) RepPrintSection(18);
}

void TfrExitBook::ImprimirTotalPeriodo() {
    // Closes the last, partly filled page. If the last row had just filled a page, its total is
    // already out and the sums are zero, so no second one is printed.
    if (ValidarTotal(FTotalPagICMS) || ValidarTotal(FTotalPagIPI) || ValidarTotal(FTotalPagSubs)) {
        RepObjCaption("EtiTituloTotal", "Total da Página");
        PreencherTotais(FTotalPagICMS, FTotalPagIPI, FTotalPagSubs);
        RepPrintSection(20);
    }
    RepObjCaption("EtiTituloTotal", "Total do Período");
    PreencherTotais(FTotalPeriodoICMS, FTotalPeriodoIPI, FTotalPeriodoSubs);
    RepPrintSection(20);
}

// ---- tax-substitution operations ----

void TfrExitBook::ImprimirOperacoesSubstituicao() {
    // Has nothing to show in the simplified book, where base and tax are cleared from the lines.
    if (!ImprimirComplementar() || FSimplificado) return;
    TnClientDataSet* d = Lancamentos();
    const TnPeriodoLivro& periodo = PeriodoDaLista();
    auto n = [](double v) { return Nutil::ValorParaFiltro(Variant(v), TFieldType::ftFloat); };
    // Narrower than the filter of the register: rows without an operation stay out, since the
    // groups below are formed by operation.
    d->SetFilter(" ((CodigoOperacaoFis is not null) and ((CodigoOperacaoFis >= " + n(11396) +
                 " and CodigoOperacaoFis <= " + n(11421) + " ) and " + "(CodigoOperacaoFis <> " + n(11407) + ")))" +
                 FiltroDatas(periodo.Inicial, periodo.Final));
    d->SetFiltered(true);
    if (d->IsEmpty()) return;
    DefinirCabecalho(1);
    Rep()->SetCSLIsPageEnd(true);
    const std::string indice = d->IndexFieldNames();
    // Contribuinte is also given as the descending field, so within a state the rows marked 1, the
    // contributors, come before the others.
    d->AddIndex("Indice", "TipoImposto;CodigoOperacaoFis;SiglaEstado;Contribuinte", ixNone, "Contribuinte");
    d->SetIndexName("Indice");
    // Puts the former index back and drops the temporary one on every way out, also when printing
    // fails halfway.
    auto restaurar = AoSair([&] {
        d->SetIndexFieldNames(indice);
        d->DeleteIndex("Indice");
    });
    TField* fTipo = Campo(d, "TipoImposto");
    TField* fOperacao = Campo(d, "CodigoOperacaoFis");
    TField* fEstado = Campo(d, "SiglaEstado");
    TField* fContribuinte = Campo(d, "Contribuinte");
    TField* fBase = Campo(d, "BaseImposto");
    TField* fImposto = Campo(d, "ValorImposto");
    TField* fGrupo = Campo(TabelaOperacoes(), "CodigoGruOperacaoFis");
    TField* fDescricao = Campo(TabelaOperacoes(), "DescrOperacaoFis");
    // The rows that take part: with base or tax, of an operation outside group 24.
    std::vector<TBookmark> linhas;
    for (d->First(); !d->Eof(); d->Next()) {
        if (fBase->AsFloat() + fImposto->AsFloat() == 0) continue;
        // An operation missing from the table is kept; only one found there in group 24 is passed
        // over.
        if (TabelaOperacoes()->FindKey({fOperacao->AsFloat()}) && fGrupo->AsInteger() == 24) continue;
        // Bookmarks are gathered first so that the group breaks can look at the next row that
        // really prints. A skipped row of another state would otherwise seem to end a group.
        linhas.push_back(d->GetBookmark());
    }
    std::string operacao, estado, contribuinte;
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        d->GotoBookmark(linhas[k]);
        DefinirTipoImposto(fTipo->AsInteger());
        const bool st = TipoImposto() == 13;
        if (fOperacao->AsString() != operacao) {
            LimparLinha();
            // All three sums restart with the operation, including the state and contributor ones,
            // which only ST rows fill.
            for (TRecTotal* t : {&FTotal, &FTotalEst, &FTotalContr}) IniciarTotal(*t);
            const std::string descricao =
                TabelaOperacoes()->FindKey({fOperacao->AsFloat()}) ? fDescricao->AsString() : "";
            Linha("pDetalhe", " ");
            if (ModeloImpressao() == 2) TnImpressorBlocos::ImprimirSeCouber(*Rep(), FDetalheLongo);
            Linha("pDetalhe", fOperacao->AsString() + " " + descricao);
            FecharPaginaCheia(18);
            RepPrintSection(FDetalheLongo);
            Linha("pDetalhe", " ");
            // The blank line after the title is printed only if it fits, so it never opens a page
            // by itself.
            TnImpressorBlocos::ImprimirSeCouber(*Rep(), FDetalheLongo);
            operacao = fOperacao->AsString();
        }
        CarregarValoresLinha();
        PreencherLinhaDocumento();
        // Here the rate is printed for every tax, while the register's own lines show it for ICMS
        // only.
        Linha("pAliquota", FormatarValor(CampoLancamento("AliqImposto")->AsFloat(), false));
        FecharPaginaCheia(17);
        RepPrintSection(9);
        FTotal.BaseCalculo += fBase->AsFloat();
        FTotal.ValorImposto += fImposto->AsFloat();
        if (st) {
            for (TRecTotal* t : {&FTotalEst, &FTotalContr}) {
                t->BaseCalculo += fBase->AsFloat();
                t->ValorImposto += fImposto->AsFloat();
            }
            estado = fEstado->AsString();
            contribuinte = fContribuinte->AsString();
        }
        if (FLista->Count() > 0 || FListaComplHist->Count() > 0) ImprimirDetalhesPendentes();
        // The group breaks, against the next row that takes part.
        const bool ultima = k + 1 == linhas.size();
        std::string proxOperacao, proxEstado, proxContribuinte;
        if (!ultima) {
            // Moves the cursor only to read the next group's values. The current ones are kept in
            // the local texts, which the totals below use, and the loop sets the cursor again at
            // its start.
            d->GotoBookmark(linhas[k + 1]);
            proxOperacao = fOperacao->AsString();
            proxEstado = fEstado->AsString();
            proxContribuinte = fContribuinte->AsString();
        }
        const bool outraOperacao = ultima || proxOperacao != operacao;
        // The totals go from the inner group to the outer one: contributor kind, state, operation.
        // A change further out also closes the groups inside it. From SP contributors to SP
        // non-contributors only the first total prints; from SP to RJ the state total follows too.
        if (st && (outraOperacao || proxEstado != estado || proxContribuinte != contribuinte))
            ImprimirTotalGrupo((contribuinte == "1" ? "*** Total Contribuintes do Estado "
                                                    : "*** Total não Contribuintes do Estado ") +
                                   estado,
                               FTotalContr, true);
        if (st && (outraOperacao || proxEstado != estado))
            ImprimirTotalGrupo("*** Total do Estado " + estado, FTotalEst, true);
        if (outraOperacao) {
            ImprimirTotalGrupo("*** Total da Operação " + operacao, FTotal, false);
            // Separates operations in the graphic model; after the last one the closing band below
            // takes its place.
            if (Grafico() && !ultima) RepPrintSection(17);
        }
    }
    if (Grafico()) RepPrintSection(18);
}

// Prints the sum and then clears it through the reference, so the next group starts from zero
// without any action by the caller.
void TfrExitBook::ImprimirTotalGrupo(const std::string& descricao, TRecTotal& rec, bool linhaBranca) {
    LimparLinha();
    Linha("pDetalhe", descricao);
    Linha("pBaseCalculo", FormatarValor(rec.BaseCalculo, true));
    Linha("pValorImposto", FormatarValor(rec.ValorImposto, true));
    FecharPaginaCheia(14);
    RepPrintSection(10);
    // The blank line is dropped when the page has no room for it, rather than starting a new page.
    if (linhaBranca && Rep()->DelphiCanPrintSection(10)) {
        LimparLinha();
        RepPrintSection(10);
    }
    IniciarTotal(rec);
}

// ---- total rows of the summaries ----

void TfrExitBook::ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                                     const TnSomaResumo& rec, const std::string&) {
    RepParam("pImposto", imposto);
    // IPI and ST rows stand below the ICMS row of the same group, so code and accounting value are
    // blank here and do not read as a second amount.
    const bool semCodigo = imposto == "IPI" || imposto == "ST";
    Linha("pCod", semCodigo ? " " : codigo);
    Linha("pTotalVlrContabil", semCodigo ? " " : FormatarValor(rec.ValorContabil, true));
    RepParam("pDescricao", descricao);
    Linha("pTotalBsCalculo", FormatarValor(rec.BaseCalculo, true));
    Linha("pTotalVlrImposto", FormatarValor(rec.ValorImposto, true));
    Linha("pTotalIsentas", FormatarValor(rec.Isentas, true));
    Linha("pTotalOutras", FormatarValor(rec.Outras, true));
    FecharPaginaCheia(13);
    RepPrintSection(12);
}

// What a line of the tax left out of its exempt and other amounts, kept under
// each summary group the line falls in: its CFOP, its contributor kind and
// state. A summary group then adds up to its printed lines, and a state's
// part comes off one contributor kind only.
void TfrExitBook::GuardarDeducao(int tipo, double isentas, double outras) {
    // The tax type leads the key and must match the prefixes used by AjustarGrupoICMS and
    // AjustarGrupoIPI. An ICMS row of CFOP 5102 for a contributor in SP is kept under "1;5102" and
    // "1;1|SP".
    const std::string t = IntToStr(tipo) + ";";
    // The callee takes the other amount before the exempt one, the reverse of this method's own
    // parameters.
    SomarIPINaoCreditado(t + CampoLancamento("CodigoCFOP")->AsString(), outras, isentas);
    SomarIPINaoCreditado(t + CampoLancamento("Contribuinte")->AsString() + "|" + CampoLancamento("SIGLAESTADO")->AsString(),
                         outras, isentas);
}

void TfrExitBook::AjustarGrupoICMS(TnSomaResumo& grupo, const std::string& chave) {
    // Deductions are recorded only while the IPI detail is on, so without it the group stays as it
    // was summed.
    if (FDetalheProdIPI) DeduzirIPINaoCreditado(grupo, "1;" + chave);
}

void TfrExitBook::AjustarGrupoIPI(TnSomaResumo& grupo, const std::string& chave) {
    // The same step for IPI, whose type is 10; with the ICMS prefix it would take off the other
    // tax's amounts.
    if (FDetalheProdIPI) DeduzirIPINaoCreditado(grupo, "10;" + chave);
}

// ---- layout for the orientation ----

void TfrExitBook::DoAjustarLayout(TObject*) {
    // Each pair of numbers below holds the landscape and the portrait measure. They differ by 240
    // throughout, so the right-hand objects move and the wide ones stretch by the same amount when
    // the orientation changes.
    const bool paisagem = EhPaisagem();
    AjustarPapel(paisagem);
    TnrwReport* r = Rep();
    const TnPosicoesLayout pos(r, paisagem);
    auto linhas = [&](int ate, const char* opcional) {
        for (int i = 1; i <= ate; ++i) pos.Largura("LinhaHorizontal" + IntToStr(i), 996, 756);
        // This line does not exist in every layout, so it is looked up before it is touched.
        if (r->ObjectByName(opcional)) pos.Largura(opcional, 996, 756);
    };
    // The layout for ReportFor 2 has fewer rules, 6 horizontal and 5 vertical against 14 and 17 in
    // the other, and slightly different positions. Each branch must name only the objects of its
    // own layout.
    if (ParamInteiro("ReportFor", 0) == 2) {
        for (const char* n : {"EtqLivroFolha", "EtqPeriodo"}) pos.Esquerda(n, 780, 540);
        pos.Esquerda("etiDuasPassagens", 954, 714);
        for (const char* n : {"EtiSemMovimento", "EtqTitulo"}) pos.Largura(n, 996, 756);
        linhas(6, "LinhaHorizontal7");
        for (int i = 1; i <= 5; ++i) pos.Mostrar("ComplHistLinhaVer" + IntToStr(i));
    } else {
        for (const char* n : {"EtqLivroFolha", "EtqPeriodo"}) pos.Esquerda(n, 786, 546);
        pos.Esquerda("etiDuasPassagens", 953, 713);
        pos.Esquerda("LinhaVertical1", 1026, 786);
        pos.Largura("EtqTitulo", 990, 750);
        pos.Largura("EtiSemMovimento", 987, 747);
        pos.Largura("LinhaHTotal", 996, 756);
        linhas(14, "LinhaHorizontal15");
        for (int i = 1; i <= 17; ++i) pos.Mostrar("ComplHistLinhaVer" + IntToStr(i));
    }
    // The labels of the history column, which PreencherLinhaDocumento fills only in landscape; in
    // portrait the history runs in the detail text.
    for (const char* n : {"EtqTituloComplHist", "EtqComplHist", "EtqComplHist2"}) pos.Mostrar(n);
}
