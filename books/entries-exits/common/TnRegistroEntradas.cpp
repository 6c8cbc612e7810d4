/*
 * Supplies the entries register's own parts of the shared book run: its profile, its sort order
 * and the lists that come after the ordinary document lines. The constructor describes the book to
 * the base class; the parameters read later decide the posting index and whether the issuers list
 * is printed. The lists share one pattern: fetch or filter rows, write a row's values into the
 * report parameters, then print a band that shows them. Those parameters keep their values from
 * one band to the next, so stale ones are blanked before totals and empty lines. Model-specific
 * band numbers and the annex statement come from FPerfilEntradas, which has to be filled before
 * the run.
 */
#include "TnRegistroEntradas.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {
const char* const kTitulo = "L I V R O  R E G I S T R O   D E   E N T R A D A S";
}

TnRegistroEntradas::TnRegistroEntradas(TnrwReport* _ARep) : TnRegistroFiscal(_ARep) {
    // The type has to agree with TipoLivroProprio(), which returns the same 1 as text.
    Perfil().TipoLivro = 1;
    PerfilRegistro().Titulo = kTitulo;
    PerfilRegistro().TituloAntesDeValidar = false;
    PerfilRegistro().TiposProprios = {1};
    PerfilRegistro().OpcoesProvedor = {"pEntrada",         "pListarICMS",      "pListarIPI",
                                      "pListarSubTribut", "pListarPISCOFINS", "pListarCompl"};
    PerfilRegistro().DetalharIPIFixo = true;
    PerfilRegistro().ProvedorPorPeriodo = false;
    PerfilRegistro().VariaveisLimpas = {"pDataEntrada",  "pNumeroNF",    "pEspecieNF",     "pSerieNF",
                                       "pDataEmissao",  "pCodigoPessoa", "pSiglaEstado",  "pValorContabil",
                                       "pContaCtbLivro", "pCodigoCFOP", "pImposto",       "pBaseCalculo",
                                       "pAliquota",     "pValorImposto", "pSemImposto",   "pValorSemImposto",
                                       "pDetalhe"};
    PerfilRegistro().Observacao = {{23, 13}, {24, 14}};
    PerfilRegistro().ColunaNomeEstab = "NomeEmpresa";
    // The dataset pointer is still null at this point; the first call of CarregarOutrasCFOPDet
    // creates the dataset.
    Modulos().Possuir(cdsCFOPICMSSP);
}

TnRegistroEntradas::~TnRegistroEntradas() = default;

// Declares the names this class uses, then lets the model append its own through NomesDoModelo.
// The method is final, so a model cannot drop the family's names by overriding it. A parameter,
// band or variable newly used by the lists below belongs here too.
void TnRegistroEntradas::NomesDoRegistro(TnrwNomesUsados& n) const {
    for (const char* p : {"pListarEmitentes", "pOrdenar"}) n.Parametros.push_back(p);
    // Both band sets are declared because the choice between them is made only when the list is
    // printed. Linha and Fechamento go in without a test for 0, unlike the optional bands further
    // down, so a model is expected to set them in both sets.
    for (const TnBandasEmitentes* b : {&FPerfilEntradas.BandasEmitentesGrafico, &FPerfilEntradas.BandasEmitentesOutros}) {
        for (int x : b->Cabecalho) n.Bandas.push_back(x);
        for (int x : b->QuebraAntes) n.Bandas.push_back(x);
        for (int x : b->QuebraDepois) n.Bandas.push_back(x);
        n.Bandas.push_back(b->Linha);
        n.Bandas.push_back(b->Fechamento);
    }
    const TnPerfilEntradas& e = FPerfilEntradas;
    // In these profile fields 0 means that the model has no such band, so zeros are left out of
    // the declared bands.
    for (int x : {e.BandaQuebraSubstituicao, e.FechamentoSubstituicao.Grafico, e.FechamentoSubstituicao.Outros,
                  e.BandaQuebraAnexo, e.FechamentoAnexos, e.CabecalhoOutrasOperacoes.Grafico,
                  e.CabecalhoOutrasOperacoes.Outros, e.LinhaOutrasOperacoes.Grafico, e.LinhaOutrasOperacoes.Outros})
        if (x) n.Bandas.push_back(x);
    for (const char* v : {"pData", "pNumeroCheque", "pValor", "pDataEmissao", "pCodigoPessoa", "pCodigo", "pEmitente",
                          "pUF", "pInscrFeder", "pInscrEst"})
        n.Variaveis.push_back(v);
    NomesDoModelo(n);
}

void TnRegistroEntradas::LerParametrosRegistro() {
    // Only the value 1 turns the list on; a missing or non-numeric parameter falls back to 0 and
    // leaves it off.
    FListarEmitentes = StrToIntDef(RepParam("pListarEmitentes"), 0) == 1;
    FOrdem = ParamInteiro("pOrdenar", 1);
    // The year comes from the start of the whole range: a run from 01/12/2024 to 31/01/2025 gets
    // 2024 in pAno, also for its January part.
    GetParams()->SetValues("pAno", IntToStr(YearOf(DataInicial())));
}

// The two orders differ only in the second field: person for 1, posting key for any other value.
// With note 600 of person 7 under key 20 and note 601 of person 3 under key 21 on one day, order 1
// gives 601, 600 and order 2 gives 600, 601.
std::string TnRegistroEntradas::IndiceLancamentos() const {
    return FOrdem == 1 ? "DATALCTOFIS;CODIGOPESSOA;NUMERONF;ESPECIENF;SERIENF;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO;"
                       : "DATALCTOFIS;CHAVELCTO;NUMERONF;ESPECIENF;SERIENF;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO;";
}

void TnRegistroEntradas::DepoisUltimoPeriodo() {
    if (!FListarEmitentes) return;
    // The header code in force has to be read before the switch below, since it is the value the
    // guard puts back.
    const int anterior = TipoCabecalho();
    auto restaurar = AoSair([&] { DefinirCabecalho(anterior); });
    DefinirCabecalho(FPerfilEntradas.CodigoEmitentes);
    ImprimirListaEmitentes();
}

// The list of other operations exists only for establishments in GO; elsewhere nothing is queried
// or printed here.
void TnRegistroEntradas::DepoisObservacao() {
    if (SiglaEstadoFilial() == "GO") ImprimirOutrasOperacoes();
}

// Prints one line per distinct person with entries in the whole range, not per sub-period. Without
// such persons the heading is left out, but the closing band is still printed.
void TnRegistroEntradas::ImprimirListaEmitentes() {
    if (!FPerfilEntradas.TituloEmitentes.empty()) GetParams()->SetValues("pDescricao", FPerfilEntradas.TituloEmitentes);
    // Eight placeholders take six values: the two dates appear a second time in the subquery,
    // differing only in letter case, and share the values bound first. The last two values, 1 and
    // 3, are the tax types a posting must have at least one detail of. DISTINCT keeps a person
    // with several notes to one line, and the order is by person code.
    TnClientDataSetPtr lista = Nutildb::ExecutarSQL(
        "SELECT DISTINCT L.CODIGOPESSOA ,P.NOMEPESSOA ,P.SIGLAESTADO ,P.INSCRFEDERAL ,P.INSCRESTAD ,P.TIPOINSCR "
        ",P.INSCRPROD ,P.PRODUTRURAL FROM LCTOFISENT L ,PESSOA P WHERE L.CODIGOPESSOA = P.CODIGOPESSOA AND "
        "L.CODIGOEMPRESA = :pCODIGOEMPRESA AND L.CODIGOESTAB = :pCODIGOESTAB AND L.DATALCTOFIS BETWEEN :pDATAINICIAL "
        "AND :pDATAFINAL AND EXISTS (SELECT 1 FROM LCTOFISENTCFOP LC WHERE LC.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
        "LC.CHAVELCTOFISENT = L.CHAVELCTOFISENT AND LC.DATALCTOFIS BETWEEN :PDATAINICIAL AND :PDATAFINAL AND "
        "LC.TIPOIMPOSTO IN (:PICMS,:PISSICMS)) ORDER BY L.CODIGOPESSOA",
        {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()), Variant::FromDate(DataFinal()), 1, 3},
        false, false, 10, "", nullptr, true);
    const TnBandasEmitentes& b = Grafico() ? FPerfilEntradas.BandasEmitentesGrafico : FPerfilEntradas.BandasEmitentesOutros;
    TnpqPowerParam* p = GetParams();
    if (!lista->IsEmpty()) {
        p->SetValues("pDataPeriodoIni", DateToStr(DataInicial()));
        p->SetValues("pDataPeriodoFim", DateToStr(DataFinal()));
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        for (int x : b.Cabecalho) RepPrintSection(x);
    }
    for (lista->First(); !lista->Eof(); lista->Next()) {
        p->SetValues("pCodigo", lista->FieldByName("CODIGOPESSOA")->AsString());
        p->SetValues("pEmitente", lista->FieldByName("NOMEPESSOA")->AsString());
        p->SetValues("pUF", lista->FieldByName("SIGLAESTADO")->AsString());
        p->SetValues("pInscrFeder", lista->FieldByName("INSCRFEDERAL")->AsString());
        p->SetValues("pInscrEst", lista->FieldByName("INSCRESTAD")->AsString());
        RepPrintSection(b.Linha);
        // Room is tested after the line is printed. When band 22 no longer fits, the bands that
        // finish the page go out before the page end is flagged, and those that reopen the list go
        // out after it; swapping these steps would put them on the wrong side of the break.
        if (!Rep()->DelphiCanPrintSection(22)) {
            for (int x : b.QuebraAntes) RepPrintSection(x);
            Rep()->SetCSLIsPageEnd(true);
            for (int x : b.QuebraDepois) RepPrintSection(x);
        }
    }
    RepPrintSection(b.Fechamento);
}

// Runs the statement on the first call and afterwards only refreshes the same dataset with the
// current period's dates. The sql argument therefore counts once: a different statement passed on
// a later call has no effect. The index is applied on every call.
void TnRegistroEntradas::CarregarOutrasCFOPDet(const std::string& sql, const std::string& indice) {
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                   Variant::FromDate(PeriodoFinal())};
    if (!cdsCFOPICMSSP)
        cdsCFOPICMSSP = Nutildb::ExecutarSQL(sql, valores, true, true, -1, "", nullptr, true);
    else
        Nutildb::RefreshSQL(cdsCFOPICMSSP, valores, true);
    cdsCFOPICMSSP->SetIndexFieldNames(indice);
}

// ---- the closing blocks of a period ----

std::string TnRegistroEntradas::MontarListaOperacoes(const std::vector<double>& codigos) {
    // Joins the codes for an "in (...)" filter: the RS codes become "11400, 11401, 11404, 11413".
    // An empty vector gives an empty string, which would not form a valid list there.
    std::string s;
    for (double c : codigos) s += (s.empty() ? "" : ", ") + FloatToStr(c);
    return s;
}

namespace {
// The codes 11400, 11401 and 11404 are common to every state; the rest depend on the state. A
// state not named here gets 11402 as its fourth code.
std::vector<double> CodigosSubstituicao(const std::string& uf) {
    if (uf == "SC") return {11400, 11401, 11404, 11410, 11411, 11412, 11420, 11414, 11422};
    if (uf == "RS") return {11400, 11401, 11404, 11413};
    if (uf == "PA") return {11400, 11401, 11404, 11415, 11416, 11417, 11418, 11419};
    if (uf == "AP") return {11400, 11401, 11404, 11421};
    return {11400, 11401, 11404, 11402};
}
}  // namespace

// Walks the period's postings in operation order and prints a heading, the lines and a total per
// operation, with state subtotals for tax type 13. It works on the shared postings dataset rather
// than a copy, so filter, index and cursor all change while it runs.
void TnRegistroEntradas::ImprimirOperacoesSubstituicao() {
    if (!ImprimirComplementar()) return;
    TnClientDataSet* d = Lancamentos();
    const std::string lista = MontarListaOperacoes(CodigosSubstituicao(SiglaEstadoFilial()));
    // The second alternative takes in every operation code outside 402..413,
    // whatever its tax type: kept as the book has always listed it.
    d->SetFilter("((CodigoOperacaoFis is not null) and (CodigoOperacaoFis in (" + lista + ") and " +
                 " TipoImposto = 13) or ((CodigoOperacaoFis is not null) and (CodigoOperacaoFis < 402 or "
                 "CodigoOperacaoFis > 413)))" +
                 " and " + FiltroPeriodo() + " and (BaseImposto <> 0 or ValorImposto <> 0)");
    d->SetFiltered(true);
    if (d->IsEmpty()) return;
    FimDePagina();
    DefinirCabecalho(1);
    // The index is saved because the dataset is shared; it is put back after the loop. The
    // temporary one is what makes the totals work: rows of an operation, and of a state within it,
    // must be adjacent for the break tests to see them as one group.
    const std::string indice = d->IndexFieldNames();
    d->SetIndexFieldNames("TipoImposto;CodigoOperacaoFis;SiglaEstado");
    TField* fTipo = Campo(d, "TipoImposto");
    TField* fOperacao = Campo(d, "CodigoOperacaoFis");
    TField* fEstado = Campo(d, "SiglaEstado");
    TField* fBase = Campo(d, "BaseImposto");
    TField* fImposto = Campo(d, "ValorImposto");
    TField* fAliquota = Campo(d, "AliqImposto");
    TField* fGrupo = Campo(TabelaOperacoes(), "CodigoGruOperacaoFis");
    TField* fDescricao = Campo(TabelaOperacoes(), "DescrOperacaoFis");
    TnpqPowerParam* p = GetParams();
    // FormatarValor's second argument tells whether a zero is written, so the flag is passed
    // negated: a model that wants zero tax left empty leads to false.
    const bool zeroEmBranco = ImpostoZeroEmBrancoST();
    std::string operacao, estado;
    double baseOperacao = 0, impostoOperacao = 0, baseEstado = 0, impostoEstado = 0;
    // Prints the subtotal and an empty line, then resets the state's sums so the next state starts
    // from zero. The operation's sums stay untouched.
    auto totalEstado = [&] {
        LimparLinha();
        p->SetValues("pDetalhe", "*** Total Estado " + estado);
        p->SetValues("pBaseCalculo", FormatarValor(baseEstado, true));
        p->SetValues("pValorImposto", FormatarValor(impostoEstado, !zeroEmBranco));
        RepPrintSection(10);
        LimparLinha();
        RepPrintSection(10);
        baseEstado = impostoEstado = 0;
    };
    d->First();
    while (!d->Eof()) {
        DefinirTipoImposto(fTipo->AsInteger());
        const double base = fBase->AsFloat(), imposto = fImposto->AsFloat();
        // The filter has already removed rows where both amounts are zero, so what is caught here
        // are amounts that cancel out, such as 50 and -50.
        if (base + imposto == 0) {
            d->Next();
            continue;
        }
        const std::string codigo = fOperacao->AsString();
        if (codigo != operacao) {
            LimparLinha();
            baseOperacao = impostoOperacao = baseEstado = impostoEstado = 0;
            std::string descricao;
            // An operation absent from the table is still printed, just without a description. One
            // of group 24 is skipped whole: operacao is not updated, so its next row comes through
            // this lookup again and is skipped as well.
            if (TabelaOperacoes()->FindKey({fOperacao->AsInteger()})) {
                if (fGrupo->AsInteger() == 24) {
                    d->Next();
                    continue;
                }
                descricao = fDescricao->AsString();
            }
            p->SetValues("pDetalhe", " ");
            if (ModeloImpressao() == 2) TnImpressorBlocos::ImprimirSeCouber(*Rep(), 10);
            p->SetValues("pDetalhe", codigo + " " + descricao);
            RepPrintSection(10);
            p->SetValues("pDetalhe", " ");
            TnImpressorBlocos::ImprimirSeCouber(*Rep(), 10);
            operacao = codigo;
        }
        PreencherLinhaSubstituicao();
        p->SetValues("pAliquota", FormatarValor(fAliquota->AsFloat(), false));
        if (FPerfilEntradas.BandaQuebraSubstituicao && !Rep()->DelphiCanPrintSection(22)) {
            RepPrintSection(FPerfilEntradas.BandaQuebraSubstituicao);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepPrintSection(9);
        baseOperacao += base;
        impostoOperacao += imposto;
        // Remembers the type of the row just printed, because the decisions after d->Next() are
        // about that row while the fields already show the following one.
        const bool st = TipoImposto() == 13;
        if (st) {
            baseEstado += base;
            impostoEstado += imposto;
            estado = fEstado->AsString();
        }
        DepoisLinhaSubstituicao();
        d->Next();
        // Looks ahead to the next row. With type 13 rows of one operation for RJ 30, SP 100 and SP
        // 50, the change to SP prints RJ 30; the end of the operation then prints SP 150 and the
        // operation total 180.
        if (!d->Eof() && fOperacao->AsString() == operacao) {
            if (st && fEstado->AsString() != estado) totalEstado();
            continue;
        }
        // The last state is closed before the operation total, so its subtotal stands above it.
        if (st) totalEstado();
        LimparLinha();
        p->SetValues("pDetalhe", "*** Total Operação " + operacao);
        p->SetValues("pBaseCalculo", FormatarValor(baseOperacao, true));
        p->SetValues("pValorImposto", FormatarValor(impostoOperacao, !zeroEmBranco));
        RepPrintSection(10);
        if (FPerfilEntradas.BrancoAposTotalOperacao) {
            // A blank line: the total's amounts go too, not only its caption.
            LimparLinha();
            RepPrintSection(10);
        }
    }
    d->SetIndexFieldNames(indice);
    const int fechamento = Grafico() ? FPerfilEntradas.FechamentoSubstituicao.Grafico : FPerfilEntradas.FechamentoSubstituicao.Outros;
    if (fechamento) Rep()->RepPrintSection(fechamento);
}

// Lists the annex entries with a subtotal per state and a total per annex. Groups are found by
// comparing neighbouring rows, so SqlAnexos has to return them ordered by annex type and then
// state, and it must take company, establishment, start and end date in that order.
void TnRegistroEntradas::ImprimirAnexos() {
    if (!ImprimirComplementar()) return;
    TnClientDataSetPtr anexos =
        Nutildb::ExecutarSQL(FPerfilEntradas.SqlAnexos, {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                                         Variant::FromDate(PeriodoFinal())});
    TField* fTipo = Campo(anexos.get(), "TIPOANEXO");
    TField* fEstado = Campo(anexos.get(), "SIGLAESTADO");
    TField* fContabil = Campo(anexos.get(), "VALORCONTABIL");
    TField* fValor = Campo(anexos.get(), "VALORDEBITOCREDITO");
    TnpqPowerParam* p = GetParams();
    double contabilAnexo = 0, valorAnexo = 0, contabilEstado = 0, valorEstado = 0;
    int anexo = 0;
    std::string estado;
    auto fecharEstado = [&] {
        // The total line carries none of the last entry's document columns.
        LimparLinha();
        p->SetValues("pDetalhe", "***Total Estado " + estado);
        p->SetValues("pBaseCalculo", FormatarValor(contabilEstado, false));
        p->SetValues("pValorImposto", FormatarValor(valorEstado, false));
        RepPrintSection(10);
        p->SetValues("pDetalhe", "");
        LimparLinha();
        RepPrintSection(10);
        contabilEstado = valorEstado = 0;
    };
    // Returns whether a total was printed.
    auto fecharAnexo = [&] {
        // Before the first entry both sums are zero, so no total appears above the first annex.
        if (contabilAnexo == 0 && valorAnexo == 0) return false;
        p->SetValues("pDetalhe", anexo == 14 ? "***Total Anexo XIV" : anexo == 15 ? "***Total Anexo XV" : "");
        p->SetValues("pBaseCalculo", FormatarValor(contabilAnexo, false));
        p->SetValues("pValorImposto", FormatarValor(valorAnexo, false));
        RepPrintSection(10);
        p->SetValues("pDetalhe", "");
        LimparLinha();
        contabilAnexo = valorAnexo = 0;
        return true;
    };
    bool primeiro = true;
    for (anexos->First(); !anexos->Eof(); anexos->Next()) {
        if (FPerfilEntradas.BandaQuebraAnexo && Grafico() && !Rep()->DelphiCanPrintSection(22) && !Rep()->SuppressPageEnd) {
            Rep()->RepPrintSection(FPerfilEntradas.BandaQuebraAnexo);
            Rep()->SetCSLIsPageEnd(true);
        }
        const int tipo = fTipo->AsInteger();
        const std::string uf = fEstado->AsString();
        // A new annex closes the state as well, even if the state is the same. This comes before
        // fecharAnexo, which puts the state subtotal above the annex total.
        if (!primeiro && (uf != estado || tipo != anexo)) fecharEstado();
        LimparLinha();
        if (primeiro || tipo != anexo) {
            const bool total = fecharAnexo();
            // At this point anexo still names the previous annex. Going from 14 to 15 after a
            // printed total gives BrancosAposTotalAnexo empty lines; the first annex gives one.
            const int brancos = total && anexo == 14 ? FPerfilEntradas.BrancosAposTotalAnexo : 1;
            for (int i = 0; i < brancos; ++i) RepPrintSection(10);
            p->SetValues("pDetalhe", tipo == 14 ? " Anexo XIV - Outros Créditos"
                                     : tipo == 15 ? FPerfilEntradas.LegendaAnexoXV
                                                  : "");
            RepPrintSection(10);
            p->SetValues("pDetalhe", "");
            RepPrintSection(10);
        }
        LimparLinha();
        const double contabil = fContabil->AsFloat(), valor = fValor->AsFloat();
        contabilAnexo += contabil;
        valorAnexo += valor;
        contabilEstado += contabil;
        valorEstado += valor;
        p->SetValues("pBaseCalculo", FormatarValor(contabil, false));
        p->SetValues("pEspecieNF", Campo(anexos.get(), "ESPECIENF")->AsString());
        p->SetValues("pSerieNF", Campo(anexos.get(), "SERIENF")->AsString());
        p->SetValues("pDataEmissao", Campo(anexos.get(), "DATALCTOFIS")->AsString());
        p->SetValues("pValorImposto", FormatarValor(valor, false));
        p->SetValues("pNumeroNF", Vexfuncoes_u::FmtNumero(Campo(anexos.get(), "NUMERONF")->AsString(), 9));
        p->SetValues("pSiglaEstado", uf);
        p->SetValues("pCodigoPessoa", Campo(anexos.get(), "CODIGOPESSOA")->AsString());
        // The entry date column shows the day and month of the credit or debit posting, while
        // DATALCTOFIS goes to the issue date column.
        p->SetValues("pDataEntrada", FormatDateTime("dd / mm", Campo(anexos.get(), "DATALCTOCREDDEB")->AsDateTime()));
        Rep()->RepPrintSection(9);
        // The group keys move on only after the line is printed, so the tests at the top of the
        // next turn compare with this entry.
        anexo = tipo;
        estado = uf;
        primeiro = false;
    }
    // Without entries there is no state group to close.
    if (!primeiro) fecharEstado();
    fecharAnexo();
    if (Grafico() && FPerfilEntradas.FechamentoAnexos) Rep()->RepPrintSection(FPerfilEntradas.FechamentoAnexos);
}

// Lists the operations posted under code 39801 in the current period and adds a total line. A
// period without any prints nothing, not even the heading.
void TnRegistroEntradas::ImprimirOutrasOperacoes() {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    TnClientDataSetPtr operacoes = Nutildb::ExecutarSQL(
        "select OBSERVOUTRAOPERACAOFIS, VALOROUTRAOPERACAOFIS, DATALCTOFIS from OUTRAOPERACAOICMSGO where CODIGOEMPRESA "
        "= :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab and DATALCTOFIS between :pDataInicial and :pDataFinal and "
        "CODIGOOPERACAOFIS = :pCodigoOperacao",
        {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(linha.Inicial), Variant::FromDate(linha.Final), 39801});
    TnpqPowerParam* p = GetParams();
    // Cleared before the empty check, so a period without rows does not keep the previous period's
    // total in these variables.
    for (const char* v : {"pData", "pNumeroCheque", "pValor"}) p->SetValues(v, "");
    if (operacoes->IsEmpty()) return;
    const TnBandaModelo& cab = FPerfilEntradas.CabecalhoOutrasOperacoes;
    const TnBandaModelo& lin = FPerfilEntradas.LinhaOutrasOperacoes;
    DefinirCabecalho(FPerfilEntradas.CodigoOutrasOperacoes);
    FimDePagina();
    RepPrintSection(Grafico() ? cab.Grafico : cab.Outros);
    const int banda = Grafico() ? lin.Grafico : lin.Outros;
    TField* fData = Campo(operacoes.get(), "DATALCTOFIS");
    TField* fObs = Campo(operacoes.get(), "OBSERVOUTRAOPERACAOFIS");
    TField* fValor = Campo(operacoes.get(), "VALOROUTRAOPERACAOFIS");
    double soma = 0;
    for (operacoes->First(); !operacoes->Eof(); operacoes->Next()) {
        p->SetValues("pData", fData->AsString());
        p->SetValues("pNumeroCheque", fObs->AsString());
        p->SetValues("pValor", FormatarValor(fValor->AsFloat(), true));
        soma += fValor->AsFloat();
        RepPrintSection(banda);
    }
    // The total reuses the line band: the caption goes in the date column and the observation is
    // emptied, otherwise it would repeat the last row's text.
    p->SetValues("pData", "Total ");
    p->SetValues("pNumeroCheque", "");
    p->SetValues("pValor", FormatarValor(soma, true));
    RepPrintSection(banda);
}
