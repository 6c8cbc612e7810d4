/*
 * Prints a Brazilian ICMS assessment book: entries and exits by CFOP, then the assessment table,
 * then the state debits to be paid. Cursors are opened per establishment for the whole date range,
 * CarregarPeriodo loads what one period needs, and ImprimirPeriodo filters the movement and prints
 * the blocks in order. The print methods work by filling report parameters and then printing a
 * numbered band, so a parameter keeps its last value until something overwrites or clears it.
 * FTipoCabecalho2 tells the page header which column titles to print, and the fixed block of
 * subtotals has its own state in FTipoCabecalhoFixo.
 */
#include "TnLivroApuracaoICMS2.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"

using namespace rtl;


TnLivroApuracaoICMS2::TnLivroApuracaoICMS2(TnrwReport* _ARep) : TnLivroApuracaoICMS(_ARep) {
    Perfil().BandaTexto = 13;
    // Band 21 is also printed directly by the methods below to close a table, so these profile
    // entries and those calls have to change together.
    Perfil().BandaFechamento = 21;
    Perfil().BandaTesteFim = 21;
    Perfil().FechamentoEmTodosModelos = true;
    Perfil().Diagonal.PrimeiraLinha = 2;
    // Print model 2 is a text model like any other.
    Perfil().ValorCabecalho144 = false;
    PerfilICMS().EstadosRecusados = {};
    PerfilICMS().QuebraMes = TnQuebraMes::Nenhuma;
    PerfilICMS().ComDetalhe = false;
    PerfilICMS().ComTotais = false;
    PerfilICMS().ComFisco = false;
    PerfilICMS().ParametrosSubstTrib = {{"pIgnorarIcmsDifa", "1"}};
    PerfilICMS().QuadrosFechamentoSeCouber = true;
    PerfilICMS().BandaFechamentoQuadro = 21;
    PerfilICMS().AvisoAntesDoPrimeiro = false;
    PerfilICMS().EtiquetaDescrCFOP = "pDescrCFOP";
    for (auto* c : {&curCFOP, &cdsEntrada, &cdsSaida, &cdsRecolhimento, &curOutraOper}) Passada().Possuir(*c);
    // The provider owns its table: the reference only goes.
    Passada().Emprestar(cdsApuracao);
    Modulos().Possuir(FDM);
}

TnLivroApuracaoICMS2::~TnLivroApuracaoICMS2() = default;

// Appends to the lists, so names already collected in n stay. The fixed block also uses band 22,
// pSeq, pValorInf and pDescrTotal, which are not added here.
void TnLivroApuracaoICMS2::NomesICMS2(TnrwNomesUsados& n) const {
    n.Parametros.insert(n.Parametros.end(), {"pEstado", "pImprimirMovimento"});
    for (int b : {8, 9, 10, 11, 12, 13, 14, 19, 20, 21}) n.Bandas.push_back(b);
    n.Objetos.insert(n.Objetos.end(), {"pDescrCFOP", "pTexto", "pValor", "etiTexto"});
    n.Variaveis.insert(n.Variaveis.end(),
                       {"pTipoMovimento", "pTipoOp", "pTipoImposto", "pCodigoCFOP", "pDescrCFOP", "pValorContabil",
                        "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras", "pContaCtb", "pTipoResumo", "pValor",
                        "pAuxiliar", "pTextoM", "pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni",
                        "pDataPeriodoFim", "pNumero", "pData", "pOrigem"});
}

// The state names only the quadros' titles here; the establishments are
// checked before anything prints.
void TnLivroApuracaoICMS2::ValidarLivro() {
    // 1 prints entries and exits as separate tables, each with its own title; 2 prints them as one
    // table under a joint title. An absent parameter gives 0, which follows the branches for "not
    // 1" but does not get the joint title set for 2.
    FImpMovimento = ParamInteiro("pImprimirMovimento", 0);
    ValidarOpcaoEstabelecimentos();
}

// The header state goes back to 0 before the InicioPassada2 hook runs, so a new pass does not
// start with column titles left from the last one.
void TnLivroApuracaoICMS2::InicioPassadaICMS() {
    FTipoCabecalho2 = 0;
    InicioPassada2();
}

void TnLivroApuracaoICMS2::ProvedoresCriados() {
    FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>(FPerfilICMS2.ClasseApuracao);
}

// Swaps the provider in the middle of a book. The table pointer is cleared first because it points
// to a component of the provider being destroyed. An empty class name leaves FDM null, and
// CarregarDM must not run until another provider is set.
void TnLivroApuracaoICMS2::TrocarDMApuracao(const std::string& classe) {
    cdsApuracao = nullptr;
    FDM.reset();
    if (!classe.empty()) FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>(classe);
}

// ---- cursors ----

void TnLivroApuracaoICMS2::AbrirCursoresEstabelecimento() { AbrirCFOPEMovimento(); }

// The first establishment opens the CFOP cursor and later ones refresh it with new parameters.
// Without MovimentoDosTotais the entry and exit cursors are not opened here, yet ImprimirPeriodo
// dereferences both.
void TnLivroApuracaoICMS2::AbrirCFOPEMovimento() {
    const TVariantArray v = {CodigoEmpresa(), CodigoEstab()};
    if (!curCFOP)
        curCFOP = Nutildb::ExecutarSQL(SQLCFOP(), v);
    else
        Nutildb::RefreshSQL(curCFOP, v, true);
    if (!FPerfilICMS2.MovimentoDosTotais) return;
    CriarCurMovimento(cdsEntrada, "'1', '2', '3'");
    CriarCurMovimento(cdsSaida, "'5', '6', '7'");
}

// Both forms keep only codes of exactly four characters. The key's type follows CFOPComoTexto, and
// ListarMovimento2 tests the same flag to search with a string or an integer, so the two must
// agree.
std::string TnLivroApuracaoICMS2::SQLCFOP() const {
    return            CFOPComoTexto()
           ? "select cast(CODIGOCFOP as varchar(10)) CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where "
             "{CHARACTER_LENGTH(cast(codigocfop as varchar(10)))} = 4 and CODIGOEMPRESA = :pCodigoEmpresa and "
             "CODIGOESTAB   = :pCodigoEstab order by CODIGOCFOP"
           : "select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where {CHARACTER_LENGTH(cast(CODIGOCFOP as "
             "varchar(10)))} = 4 and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab order by "
             "CODIGOCFOP";
}

// Loads the whole range of the book once per establishment; FiltrarMovimento then narrows it to
// each period. The filter left by the last period is switched off before the refresh.
void TnLivroApuracaoICMS2::CriarCurMovimento(TnClientDataSetPtr& cds, const std::string& digitos) {
    const TVariantArray v = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()), Variant::FromDate(DataFinal())};
    if (cds) {
        cds->SetFiltered(false);
        Nutildb::RefreshSQL(cds, v, true);
        return;
    }
    cds = Nutildb::ExecutarSQL(SQLMovimento(digitos), v);
}

// Gives one row per stored period, CFOP and operation code. Codes are cut to four characters, so
// 510201 and 510202 are summed together as 5102. The order by CFOP is what the listings rely on to
// detect the end of a code. The digits are spliced into the text as a finished quoted list, so
// callers pass fixed literals.
std::string TnLivroApuracaoICMS2::SQLMovimento(const std::string& digitos) const {
    return
        "select DATAINICIAL, DATAFINAL, CAST(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as Integer) CODIGOCFOP, "
        "T.CODIGOOPERACAOFIS, cast(sum(T.VALORTOTAL) as numeric(14,2)) as VALORTOTAL from TOTALCFOP T where "
        "T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB   = :pCodigoEstab and T.DATAINICIAL >= :pDataInicial and "
        "T.DATAFINAL <= :pDataFinal and T.TIPOIMPOSTO in  (" +
        Nutil::ValorParaSQL(Variant(1), TFieldType::ftInteger) + "," + Nutil::ValorParaSQL(Variant(3), TFieldType::ftInteger) +
        ") and SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 1) IN (" + digitos +
        ") group by DATAINICIAL, DATAFINAL, SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4), T.CODIGOOPERACAOFIS "
        "order by CAST(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as Integer)";
}

// Limits the cursor to rows lying entirely inside the period. With whole months, a period from 10
// to 20 March is widened to 1 to 31 March, so that a row stored for the full month still matches.
// It must run before the IsEmpty tests of the print methods, which see only the filtered rows.
void TnLivroApuracaoICMS2::FiltrarMovimento(TnClientDataSet* cds) {
    cds->SetFiltered(false);
    const bool meses = FiltroEmMesesInteiros();
    const TDateTime ini = meses ? StartOfTheMonth(PeriodoInicial()) : PeriodoInicial();
    const TDateTime fim = meses ? EndOfTheMonth(PeriodoFinal()) : PeriodoFinal();
    cds->SetFilter(" DATAINICIAL >= " + Nutil::ValorParaFiltro(Variant::FromDate(ini)) +
                   " and DATAFINAL <= " + Nutil::ValorParaFiltro(Variant::FromDate(fim)));
    cds->SetFiltered(true);
    cds->First();
}

// The origin key becomes part of the statement when the cursor is created, and a refresh changes
// only the parameters. A different ChaveOrigemDebito therefore has no effect while the cursor
// exists.
void TnLivroApuracaoICMS2::CriarCurRecolhimento() {
    const TVariantArray v = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()), Variant::FromDate(DataFinal())};
    if (cdsRecolhimento) {
        Nutildb::RefreshSQL(cdsRecolhimento, v, true);
        return;
    }
    // The key is the book's own, from a fixed list: no outside text reaches the statement.
    cdsRecolhimento = Nutildb::ExecutarSQL(
        " SELECT  D.DATAVENCIMENTO,  D.CODIGOIMPOSTO,  D.VARIACAOIMPOSTO,  D.VALORDEBITO  FROM DEBITOESTADUAL D  WHERE "
        "D.CODIGOEMPRESA = :CODIGOEMPRESA  AND D.CODIGOESTAB = :CODIGOESTAB  AND D.DATALCTOCTR BETWEEN :DATAINICIAL AND "
        ":DATAFINAL  AND D.CHAVEORIGEM = '" + FPerfilICMS2.ChaveOrigemDebito +
            "'  ORDER BY  DATAVENCIMENTO,  CODIGOIMPOSTO,  VARIACAOIMPOSTO ",
        v, true, false);
}

// Prepares all that ImprimirPeriodo reads for one period. ImprimirInfoCompl uses the cursor opened
// by the last step, so a book that prints that block needs ComRecolhimento set.
void TnLivroApuracaoICMS2::CarregarPeriodo() {
    CursorPeriodo()->Locate("DATAINICIAL", {Variant::FromDate(PeriodoDaLista().Inicial)});
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
    CriarCurOutraOperacao();
    CarregarDM();
    if (FPerfilICMS2.ComRecolhimento) CriarCurRecolhimento();
}

// The parameters are set before Executar, and the table is looked up by name only after it. With
// no table name, cdsApuracao keeps its former value, and ImprimirApuracao must then be given a
// table by its caller.
void TnLivroApuracaoICMS2::CarregarDM() {
    FDM->Params()->SetValues("pDataInicial", DateToStr(PeriodoDaLista().Inicial));
    FDM->Params()->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    FDM->Params()->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    FDM->Executar();
    if (!FPerfilICMS2.TabelaApuracao.empty())
        cdsApuracao = Nutildb::CDS(FDM->FindComponent(FPerfilICMS2.TabelaApuracao));
}

// Both cursors are filtered before anything prints, because each side also checks whether the
// other is empty. The page is ended after the exits so that the assessment starts on a new one.
void TnLivroApuracaoICMS2::ImprimirPeriodo() {
    FiltrarMovimento(cdsEntrada.get());
    FiltrarMovimento(cdsSaida.get());
    ImprimirEntradasSaidas();
    ImprimirEntradas();
    ImprimirSaidas();
    FimDePagina();
    ImprimirApuracao();
    ImprimirInfoCompl();
    ImprimirSubTributEDifalFCP();
}

// State 1 repeats the titles of the movement columns. State 7 prints nothing and only moves on to
// 8, and the remaining states leave the header without column titles.
void TnLivroApuracaoICMS2::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho2 == 1) {
        RepPrintSection(8);
        RepPrintSection(14);
    } else if (FTipoCabecalho2 == 7) {
        FTipoCabecalho2 = 8;
    }
}

// ---- entries and exits ----

void TnLivroApuracaoICMS2::ImprimirPeriodoSemMovimentacao(bool branco) {
    AntesSemMovimentacao2();
    if (branco) {
        ImprimirDiagonal(true);
        return;
    }
    FimDePagina();
    RepParam("pTexto", "");
    RepParam("pTipoMovimento", FTituloSemMovimento);
    RepPrintSection(8);
    RepPrintSection(13);
    FTipoCabecalho2 = 0;
    ImprimirDiagonal(false);
    if (!Perfil().FimDePaginaAposFechamento) Rep()->SetCSLIsPageEnd(true);
}

void TnLivroApuracaoICMS2::ImprimirSemMovimento(const std::string& titulo) {
    FTituloSemMovimento = titulo;
    ImprimirPeriodoSemMovimentacao(false);
}

void TnLivroApuracaoICMS2::ImprimirEntradasSaidas() { ImprimirEntradasSaidas(cdsEntrada->IsEmpty() && cdsSaida->IsEmpty()); }

// The optional callback replaces the standard page for a period without movement and receives the
// title to print.
void TnLivroApuracaoICMS2::ImprimirEntradasSaidas(bool semMovimento,
                                                  const std::function<void(const std::string&)>& pagina) {
    if (semMovimento) ImprimirSemEntradasSaidas(pagina);
    // The joint title is set once here, since ImprimirEntradas and ImprimirSaidas write a title
    // only in mode 1.
    if (FImpMovimento == 2) RepParam("pTipoMovimento", kEntradasSaidas);
}

void TnLivroApuracaoICMS2::ImprimirSemEntradasSaidas(const std::function<void(const std::string&)>& pagina) {
    auto imprimir = [&](const std::string& titulo) {
        if (pagina) pagina(titulo);
        else ImprimirSemMovimento(titulo);
    };
    if (FImpMovimento == 1) {
        imprimir("E N T R A D A S");
        imprimir("S A Í D A S");
    } else {
        imprimir(kEntradasSaidas);
    }
}

// An empty side prints nothing here, as the case of both sides empty was already handled by
// ImprimirEntradasSaidas. The closing band is printed only in mode 1; in mode 2 the table stays
// open and ImprimirSaidas closes it.
void TnLivroApuracaoICMS2::ImprimirEntradas() {
    if (cdsEntrada->IsEmpty()) return;
    LimparParametros();
    FTipoCabecalho2 = 1;
    RepParam("pTipoOp", "Crédito");
    RepParam("pTipoImposto", "Creditado");
    if (FImpMovimento == 1) RepParam("pTipoMovimento", "E N T R A D A S");
    ListarMovimento2(cdsEntrada.get(), "Total Geral Entradas");
    if (FImpMovimento == 1) RepPrintSection(21);
    FTipoCabecalho2 = 0;
}

void TnLivroApuracaoICMS2::ImprimirSaidas() {
    if (cdsSaida->IsEmpty()) {
        // In the joint layout the entries left the table open, so it is closed even when there are
        // no exits.
        if (FImpMovimento == 2) ImprimirFechamento(21);
        return;
    }
    LimparParametros();
    FTipoCabecalho2 = 1;
    RepParam("pTipoOp", "Débito");
    RepParam("pTipoImposto", "Debitado");
    if (FImpMovimento == 1) {
        RepParam("pTipoMovimento", "S A Í D A S");
        // The list given to DelphiCanPrintSection holds pairs of band and quantity: here one each
        // of 8, 14 and 9, meaning the titles and at least one line. If they fit, the exits go on
        // below the entries under their own titles; if not, the page ends.
        FimDePagina();
    } else if (Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1}) || Rep()->SuppressPageEnd) {
        if (!cdsEntrada->IsEmpty()) {
            RepPrintSection(8);
            RepPrintSection(14);
        }
    } else {
        FimDePagina();
    }
    ListarMovimento2(cdsSaida.get(), "Total Geral Saídas");
    RepPrintSection(21);
    FTipoCabecalho2 = 0;
}

// Prints one line per CFOP, a total when the first digit changes and a grand total at the end.
// Take 1102 with 560 = 100 and 562 = 18, 1403 with 560 = 50, and 2102 with 560 = 30, with
// GrupoCFOP putting the first two in group 0 and the last in group 1. After 1403 the state total
// shows 150 and tax 18; after 2102 the next total shows 30; the grand total shows 180 and tax 18.
void TnLivroApuracaoICMS2::ListarMovimento2(TnClientDataSet* cds, const std::string& totalGeral) {
    TMapMovimento* m = cds->PegarMapa<TMapMovimento>();
    TMapCFOP* c = curCFOP->PegarMapa<TMapCFOP>();
    TRecTotalICMS grupos[3], geral, linha;
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    cds->First();
    while (!cds->Eof()) {
        const double v = m->VALORTOTAL->AsFloat();
        // Each operation code fills one column of the line being built. The value is assigned and
        // not added, so a later row with the same code replaces the earlier one.
        switch (m->CODIGOOPERACAOFIS->AsInteger()) {
            case 560: linha.ValorContabil = v; break;
            case 561: linha.BaseCalculo = v; break;
            case 562: linha.ValorImposto = v; break;
            case 563: linha.Isentas = v; break;
            case 564: linha.Outras = v; break;
            default: break;
        }
        // The code is kept before moving on, because m reads whichever row the cursor is on.
        // Looking one row ahead is how the end of a CFOP is found.
        const std::string antigo = m->CODIGOCFOP->AsString();
        cds->Next();
        const bool fim = cds->Eof();
        const std::string novo = fim ? "" : m->CODIGOCFOP->AsString();
        if (fim || novo != antigo) {
            // A CFOP missing from the register shows no description or account.
            const bool achou = CFOPComoTexto() ? curCFOP->FindKey({antigo})
                                                          : curCFOP->FindKey({StrToIntDef(antigo, 0)});
            ImprimirQuebrando(antigo, achou ? c->DescrCFOP->AsString() : "", linha, 9,
                              achou ? c->ContaCtbLivro->AsString() : "", false);
            const int g = GrupoCFOP(antigo);
            if (g >= 0) grupos[g].Somar(linha);
            geral.Somar(linha);
            // Without this reset, a column that the next CFOP has no row for would show the value
            // of this one.
            linha = TRecTotalICMS{};
        }
        // Still inside the same first digit, so no total yet. The accumulators in grupos are not
        // cleared after printing; this holds because the order by CFOP keeps each first digit in
        // one run.
        if (!fim && !novo.empty() && !antigo.empty() && novo[0] == antigo[0]) continue;
        const int g = GrupoCFOP(antigo);
        if (g >= 0 && grupos[g].TemValor()) ImprimirQuebrando("***", kTotais[g], grupos[g], 9, "", true);
    }
    if (geral.TemValor()) ImprimirQuebrando("***", totalGeral, geral, 9, "", true);
}

void TnLivroApuracaoICMS2::ImprimirQuebrando(const std::string& codigo, const std::string& descricao,
                                             const TRecTotalICMS& t, int banda, const std::string& conta, bool negrito,
                                             bool comValores) {
    TStringList* lista = StrLista();
    lista->Clear();
    lista->SetText(descricao);
    if (Length(lista->Text()) > PerfilICMS().LimiteDescricaoCFOP) Rep()->WrapText(lista, EtqDescrCFOP(), true, true);
    // An empty description still needs one line, or the code and the amounts would not print at
    // all.
    if (lista->Count() == 0) lista->Add("");
    const int n = lista->Count();
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            // Asks for room for all n lines at once, before the first, so that a description is
            // not split between pages.
            TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{banda, n}, TnFimPagina::Depois);
            RepParam("pContaCtb", conta);
            RepParam("pCodigoCFOP", codigo);
        }
        RepParam("pDescrCFOP", lista->Strings(i));
        if (i == n - 1 && comValores) EscreverValores(t);
        // Bold is written for every line, on or off, because the labels are shared: a detail line
        // after a total would otherwise stay bold.
        if ((ModeloImpressao() == 1 || FPerfilICMS2.EstiloEmTodosModelos) && EstiloNasLinhas())
            for (const char* e : {"pDescrCFOP", "pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras"})
                Rep()->LabelByName(e)->Font.Bold = negrito;
        // Keeps room for two of band 10 under the lines. When it is gone, the table is closed with
        // band 21 and the page marked as ended before this line prints.
        if (FPerfilICMS2.ReservaNasLinhas && !Rep()->DelphiCanPrintSection(std::vector<int>{10, 2})) {
            RepPrintSection(21);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepPrintSection(banda);
        if (i == 0) LimparParametros();
    }
    LimparParametros();
}

// ---- the assessment and the state debits ----

void TnLivroApuracaoICMS2::ImprimirApuracao(TnClientDataSet* tabela) {
    TnClientDataSet* apuracao = tabela ? tabela : cdsApuracao;
    TField* fCodigo = apuracao->FieldByName(CampoCodigoApuracao());
    TField* fDescricao = apuracao->FieldByName("Descricao");
    TField* fValor = apuracao->FieldByName(CampoValorApuracao());
    RepParam("pTipoMovimento", "");
    apuracao->First();
    while (!apuracao->Eof()) {
        // A row with a null value is a section title, not an amount of zero; a zero prints as an
        // ordinary line.
        if (fValor->IsNull()) {
            ImprimirTituloApuracao(fDescricao->AsString());
            apuracao->Next();
            continue;
        }
        // Both columns are blanked first, since only one is filled below and the other would
        // repeat the amount of the row before. The range includes both ends: 23330 goes to the
        // auxiliary column, 23331 to the main one.
        RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepParam("pTexto", fDescricao->AsString());
        const double codigo = fCodigo->AsFloat();
        // The codes whose values show in the auxiliary column.
        if (codigo >= 23290 && codigo <= 23330)
            RepParam("pAuxiliar", Valor(fValor->AsFloat()));
        else
            RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
        ImprimirOutrasOperacoes(codigo);
        apuracao->Next();
        if (apuracao->Eof()) RepPrintSection(12);
    }
    FTipoCabecalho2 = 0;
}

// The statement must take four parameters in this order: company, establishment, start and end of
// the period. The index on the operation code is required by SetRange in ListarOutrasOperacoes.
void TnLivroApuracaoICMS2::AbrirOutraOperacao(const std::string& sql) {
    Nutildb::ExecutarOuAtualizar(curOutraOper, sql,
                                 {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                  Variant::FromDate(PeriodoFinal())});
    curOutraOper->SetIndexFieldNames("CODIGOOPERACAOFIS");
}

// Prints the rows whose code lies from de to ate, both included; equal bounds select a single
// code. The range stays on the cursor afterwards, which is why each call cancels the previous one
// first.
void TnLivroApuracaoICMS2::ListarOutrasOperacoes(TnClientDataSet* cur, double de, double ate, const std::string& recuo) {
    cur->CancelRange();
    cur->SetRange({de}, {ate});
    TField* fValor = cur->FieldByName("VALOROUTRAOPERACAOFIS");
    TField* fObs = cur->FieldByName("OBSERVOUTRAOPERACAOFIS");
    for (cur->First(); !cur->Eof(); cur->Next()) {
        RepParam("pTexto", recuo + fObs->AsString());
        RepParam("pValor", "");
        RepParam("pAuxiliar", Valor(fValor->AsFloat()));
        RepPrintSection(11);
    }
}

void TnLivroApuracaoICMS2::ImprimirTituloApuracao(const std::string& titulo) {
    RepParam("pTipoResumo", titulo);
    RepParam("pTexto", "Descrição");
    RepParam("pAuxiliar", "");
    RepParam("pValor", "Valor");
    // With state 0, a page break caused by the room check below does not bring column titles ahead
    // of the section title.
    FTipoCabecalho2 = 0;
    TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{10, 1, 12, 1, 11, 1}, TnFimPagina::Depois);
    if (ModeloImpressao() == 1) {
        Rep()->LabelByName("pTexto")->Font.Bold = true;
        Rep()->LabelByName("pValor")->Font.Bold = true;
    }
    RepPrintSection(10);
    // Band 11 serves both the captions and the value lines, so the captions are printed as if they
    // were a row. Bold is taken off again afterwards to keep the amounts that follow in normal
    // type.
    RepPrintSection(11);
    RepPrintSection(12);
    FTipoCabecalho2 = 8;
    Rep()->LabelByName("pTexto")->Font.Bold = false;
    Rep()->LabelByName("pValor")->Font.Bold = false;
}

// The fields are looked up before the empty test, so the cursor must be open even when the period
// has no debits. In that case only the closing is printed and the loop does nothing.
void TnLivroApuracaoICMS2::ImprimirInfoCompl() {
    TField* fData = cdsRecolhimento->FieldByName("DataVencimento");
    TField* fCodigo = cdsRecolhimento->FieldByName("CodigoImposto");
    TField* fValor = cdsRecolhimento->FieldByName("ValorDebito");
    if (cdsRecolhimento->IsEmpty()) {
        ImprimirFechamento(21);
    } else {
        // The title band goes out only with room for at least one debit line under it; otherwise
        // the table is closed and the page marked as ended first.
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{19, 1, 20, 1})) {
            RepPrintSection(21);
            Rep()->SetCSLIsPageEnd(true);
        }
        FTipoCabecalho2 = 7;
        RepPrintSection(19);
    }
    for (cdsRecolhimento->First(); !cdsRecolhimento->Eof(); cdsRecolhimento->Next()) {
        RepParam("pNumero", fCodigo->AsString());
        RepParam("pData", fData->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepParam("pOrigem", "");
        RepPrintSection(20);
    }
    FTipoCabecalho2 = 0;
}

// ---- the fixed block of subtotals ----

void TnLivroApuracaoICMS2::ImprimirCabecalhoFixo() {
    if (FTipoCabecalhoFixo == 1) {
        RepPrintSection(8);
    } else if (FTipoCabecalhoFixo == 7) {
        RepPrintSection(19);
        FTipoCabecalhoFixo = 8;
    }
}

// Unlike ListarMovimento2, it shows no descriptions and prints no totals between the codes: the
// subtotals by destination come together in a block at the end. When this side is empty, mode 1
// gives it a page of its own; otherwise the call for the other side reports it.
void TnLivroApuracaoICMS2::ImprimirMovimentoFixo(bool entradas) {
    TnClientDataSet* cds = entradas ? CurEntrada() : CurSaida();
    TnClientDataSet* outro = entradas ? CurSaida() : CurEntrada();
    const char* titulo = entradas ? "E N T R A D A S" : "S A Í D A S";
    if (cds->IsEmpty()) {
        if (ImpMovimento() == 1) ImprimirSemMovimento(titulo);
        return;
    }
    LimparParametros();
    RepParam("pDescrTotal", "");
    FTipoCabecalhoFixo = 1;
    RepParam("pTipoOp", entradas ? "CRÉDITO" : "DÉBITO");
    RepParam("pTipoImposto", entradas ? "CREDITADO" : "DEBITADO");
    if (ImpMovimento() == 1) {
        RepParam("pTipoMovimento", titulo);
        if (!entradas && !Rep()->SuppressPageEnd) FimDePagina();
    } else if (!entradas) {
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1}) && !Rep()->SuppressPageEnd)
            FimDePagina();
        else if (!CurEntrada()->IsEmpty())
            RepPrintSection(8);
    }
    TMapMovimento* m = cds->PegarMapa<TMapMovimento>();
    TMapCFOP* c = CurCFOP()->PegarMapa<TMapCFOP>();
    TRecTotalICMS detalhe, estado, outroEstado, exterior, geral;
    // The loop has no step of its own because the body moves the cursor early, to compare the next
    // code with the current one.
    for (cds->First(); !cds->Eof();) {
        const double v = m->VALORTOTAL->AsFloat();
        double* coluna = nullptr;
        switch (m->CODIGOOPERACAOFIS->AsInteger()) {
            case 560: coluna = &detalhe.ValorContabil; break;
            case 561: coluna = &detalhe.BaseCalculo; break;
            case 562: coluna = &detalhe.ValorImposto; break;
            case 563: coluna = &detalhe.Isentas; break;
            case 564: coluna = &detalhe.Outras; break;
            default: break;
        }
        // Two rows of 100 and 50 for the same CFOP and operation give 150 when SomarLinhasDoCFOP
        // is on, and 50, the last one, when it is off.
        if (coluna) *coluna = SomarLinhasDoCFOP() ? *coluna + v : v;
        const std::string cfop = m->CODIGOCFOP->AsString();
        cds->Next();
        if (!cds->Eof() && m->CODIGOCFOP->AsString() == cfop) continue;
        // A CFOP missing from the register shows no account.
        const bool achou = CurCFOP()->FindKey({StrToIntDef(cfop, 0)});
        ImprimirQuebrando(cfop, " ", detalhe, 9, achou ? c->ContaCtbLivro->AsString() : "", false);
        const char d = cfop.empty() ? ' ' : cfop[0];
        // The first digit picks the subtotal: 1 or 5 in the state, 2 or 6 other states, 3 or 7
        // abroad. A code starting with anything else counts only in the grand total.
        if (d == '1' || d == '5') estado.Somar(detalhe);
        if (d == '2' || d == '6') outroEstado.Somar(detalhe);
        if (d == '3' || d == '7') exterior.Somar(detalhe);
        geral.Somar(detalhe);
        detalhe = TRecTotalICMS{};
    }
    RepPrintSection(21);
    const TnCodigosBlocoFixo k = CodigosBloco();
    // Positions 0, 1 and 2 must hold the codes for the state, the other states and abroad, in that
    // order.
    const std::string* codigos = entradas ? k.Entradas : k.Saidas;
    ImprimirQuebrando(k.Branco, "SUB TOTAIS", detalhe, 22, "", false, false);
    ImprimirQuebrando(codigos[0], entradas ? "DO ESTADO" : "PARA O ESTADO", estado, 22, "", false);
    ImprimirQuebrando(codigos[1], entradas ? "DE OUTROS ESTADOS" : "PARA OUTROS ESTADOS", outroEstado, 22, "", false);
    ImprimirQuebrando(codigos[2], entradas ? "DO EXTERIOR" : "PARA O EXTERIOR", exterior, 22, "", false);
    ImprimirQuebrando(k.Branco, "TOTAIS", geral, 22, "", false);
    const bool separados = entradas && ImpMovimento() == 1;
    // True when the missing side has to be reported here. In mode 2, entries without exits add the
    // line "Saídas Sem Movimento" and exits without entries the opposite one. In mode 1 it stays
    // false, as the empty side already had its own page.
    const bool semOutro = !separados && outro->IsEmpty() && (entradas || ImpMovimento() == 2);
    // The exits' header follows the entries' block without a band between.
    if (separados || semOutro || !entradas) RepPrintSection(21);
    if (semOutro) {
        RepParam("pTexto", entradas ? "Saídas Sem Movimento" : "Entradas Sem Movimento");
        RepPrintSection(13);
        RepPrintSection(21);
    }
    FTipoCabecalhoFixo = 0;
}

// comSeq is for layouts that have a pSeq label, which is then blanked and set in bold with the
// others. State 0 holds during the room check, and 8 afterwards keeps the header from adding
// column titles over the assessment lines.
void TnLivroApuracaoICMS2::ImprimirTituloApuracaoFixo(const std::string& titulo, bool comSeq) {
    RepParam("pTipoResumo", titulo);
    if (comSeq) RepParam("pSeq", "");
    RepParam("pTexto", "");
    RepParam("pAuxiliar", "COLUNA AUXILIAR");
    RepParam("pValor", "SOMAS");
    FTipoCabecalhoFixo = 0;
    TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{10, 1, 12, 1, 11, 1}, TnFimPagina::Depois);
    std::vector<const char*> etiquetas = {"pTexto", "pAuxiliar", "pValor"};
    if (comSeq) etiquetas.insert(etiquetas.begin(), "pSeq");
    if (ModeloImpressao() == 1)
        for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = true;
    RepPrintSection(10);
    RepPrintSection(11);
    RepPrintSection(12);
    FTipoCabecalhoFixo = 8;
    for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = false;
}

// The codigo callback lets each book decide how the tax code is written. The amount goes to
// pValorInf, and limparValor blanks pValor so that it does not show the last amount of the
// assessment.
void TnLivroApuracaoICMS2::ImprimirRecolherFixo(TnClientDataSet* cds, TField* fCodigo, TField* fData,
                                                        TField* fValor,
                                                        const std::function<std::string(TField*)>& codigo,
                                                        bool limparValor) {
    // State 7 is set before the room check, so that if the page ends, ImprimirCabecalhoFixo
    // supplies band 19 at the next header.
    FTipoCabecalhoFixo = 7;
    if (cds->IsEmpty()) {
        ImprimirFechamento(21);
    } else if (Rep()->DelphiCanPrintSection(std::vector<int>{19, 1, 20, 1})) {
        RepPrintSection(19);
    } else {
        // The column header then comes with the next page.
        RepPrintSection(21);
        Rep()->SetCSLIsPageEnd(true);
    }
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pNumero", codigo(fCodigo));
        RepParam("pData", fData->AsString());
        RepParam("pValorInf", Valor(fValor->AsFloat()));
        if (limparValor) RepParam("pValor", "");
        RepParam("pOrigem", "");
        RepPrintSection(20);
    }
    FTipoCabecalhoFixo = 0;
}

// ---- the quadros of the states: their lines wrap ----

void TnLivroApuracaoICMS2::ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) {
    RepParam(tipo == 13 ? "pTexto" : "pTextoM", texto);
    RepParam("pValor", Valor(valor));
    TStringList lista;
    lista.SetText(texto);
    if (Length(lista.Text()) > FPerfilICMS2.LimiteLinhaQuadro) Rep()->WrapText(&lista, Rep()->LabelByName("pTexto"), true, true);
    for (int i = 0; i < lista.Count(); ++i) {
        RepParam("pTexto", lista.Strings(i));
        if (i > 0) RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepPrintSection(11);
    }
}

// Type 13 is tax substitution and any other type is DIFAL/FCP. For the book's own state, type 13
// gives "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA NO ESTADO"; another state gets "OUTROS ESTADOS" followed
// by its name, or nothing more if NomeEstado returns an empty text.
std::string TnLivroApuracaoICMS2::GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) {
    const std::string quadro = tipo == 13 ? "SUBSTITUIÇÃO TRIBUTÁRIA" : "DIFAL/FCP";
    if (uf == Estado()) return "ICMS - " + quadro + " NO ESTADO";
    const std::string nome = NomeEstado(uf);
    return "ICMS - " + quadro + " OUTROS ESTADOS" + (nome.empty() ? "" : "  -  " + nome);
}
