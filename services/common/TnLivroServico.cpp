/*
 * Common ground of the service tax books: for each establishment it finds the assessed ISSQN
 * periods, loads the period's exit lines and gives derived books the pieces to print lines,
 * withheld tax, assessment and observations. Control runs from InicioPassada to Periodos, which
 * sets the company and establishment codes the loaders use, and then to ImprimirPeriodo for each
 * period. The book is produced in two passes that must paginate alike, so the print state is reset
 * at the start of each. ColunasSaida leaves a line's description in FListaDescricao;
 * ImprimirQuebrando takes its first entry on lines that are not new, and ImprimirDescricao prints
 * what remains.
 */
#include "TnLivroServico.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "TnTotalizador.h"

using namespace rtl;

// What is registered with Possuir is held by this class, while Emprestar takes pointers into
// something else: the three data sets are tables of FDMFisco and the two labels are the report's.
// Giving the lent ones to Possuir would confuse who frees them.
TnLivroServico::TnLivroServico(TnrwReport* _ARep) : TnLivro(_ARep) {
    Perfil().TipoLivro = 3;
    Perfil().BandaTexto = 12;
    // Each establishment's terms carry its own range, bounded by its activity.
    Perfil().TermoDoEstabelecimento = true;
    // These four are created only in the first pass and used again in the second, so they go to
    // Modulos and not to Passada.
    Modulos().Possuir(FDMFisco);
    Modulos().Possuir(FDMObs);
    Modulos().Possuir(FStrObs);
    Modulos().Possuir(FListaDescricao);
    // Each loader of these cursors tests for null and runs its statement from scratch in that
    // case, so they may be dropped between passes without any other preparation.
    for (auto* c : {&cdsPeriodo, &curSaidasRet, &curEntradasRet, &curTotalISSQN, &curMunicipio}) Passada().Possuir(*c);
    Passada().Possuir(cdsRetidos);
    Passada().Emprestar(cdsSaidas);
    Passada().Emprestar(cdsSeq);
    Passada().Emprestar(cdsCFOP);
    Passada().Emprestar(FEtqDescricao);
    Passada().Emprestar(FEtqObs);
}

TnLivroServico::~TnLivroServico() = default;

// The names are added under the same conditions that guard their use: pListarRetidos is named only
// when LerParametros would read it, and the vertical line only for model 1 with observations,
// where ImprimirObservacao hides it. A new use elsewhere needs its name here under a matching
// condition.
void TnLivroServico::NomesDoLivro(TnrwNomesUsados& n) const {
    if (TemListarRetidos()) n.Parametros.push_back("pListarRetidos");
    if (TemApuracaoISSQN()) n.Parametros.push_back("pListarApuracaoISSQN");
    for (const char* v : {"pNomeEstab", "pInscrFed", "pInscrMunic", "pAtivMuncipal", "pDataPeriodoIni", "pDataPeriodoFim",
                          "pTexto"})
        n.Variaveis.push_back(v);
    if (ModeloImpressao() == 1 && UsaObservacoes()) n.Objetos.push_back("etiLinhaVerticalResumo");
    // Bands 10 and 11 belong to the document lines and their closing, 13 and 14 to the
    // assessment's titles and rows.
    if (LinhasDaFamilia()) {
        n.Variaveis.push_back("pValor");
        for (int b : {9, 10, 11, 13, 14}) n.Bandas.push_back(b);
        for (const char* o : {"etiDescricao", "etiDoc1", "etiDoc2", "etiDoc3", "etiDoc4", "etiNFInicial", "etiNFFinal"})
            n.Objetos.push_back(o);
        for (const char* v : {"pTipoMovimento", "pData", "pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas",
                              "pOutras", "pTipoResumo", "R1"})
            n.Variaveis.push_back(v);
    }
    NomesDoServico(n);
}

// ---- the run ----

void TnLivroServico::LerParametros() {
    // Not a number ends the run with the conversion's error.
    FListarRetidos = TemListarRetidos() ? StrToInt(RepParam("pListarRetidos")) : 0;
    // The && stops before the parameter is asked for, so a book that does not have it never looks
    // it up.
    FListarApuracaoISSQN = TemApuracaoISSQN() && ParamLigado("pListarApuracaoISSQN");
}

// Runs at the start of both passes. The state reset here was changed by the pass before, for
// example FTipoCabecalho, which ImprimirApuracao sets to 0; if it carried over, the second pass
// would start differently from the first.
void TnLivroServico::InicioPassada() {
    FTipoCabecalho = 1;
    FOrigem = "B";
    FNova = false;
    // Both passes paginate alike: the first exit line of each pass sets it.
    FTemSaidaRet = false;
    // Without this the second pass would find the documents' keys already in the set and add no
    // withheld document to its list.
    FRetidosListados.clear();
    // The modules and lists are made once and kept for the second pass. Only settings that hold
    // for the whole run are given here; the establishment is set in Periodos and the dates in
    // CarregarDados.
    if (!SegundaPassagem()) {
        FListaDescricao = std::make_unique<TStringList>();
        if (UsaListagemFisco()) {
            FDMFisco = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
            TnpqPowerParam* p = FDMFisco->Params();
            p->Param("pSaida")->SetValue("1");
            p->Param("pListarISS")->SetValue("1");
            p->Param("pListarDadosPessoa")->SetValue(ListaDadosPessoa() ? "1" : "0");
            // Called after the common settings, so a derived book can replace any of them as well
            // as add its own.
            ParametrosListagemFisco(p);
        }
        if (UsaObservacoes()) {
            FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
            FDMObs->Params()->Param("pTipoLivro")->SetValue(TextoTipoLivro());
            if (ObservacoesQuebradas()) FStrObs = std::make_unique<TStringList>();
        }
    }
    // The labels are looked up in both passes, outside the block above, because they are only lent
    // to the pass.
    if (LinhasDaFamilia()) FEtqDescricao = Rep()->LabelByName("etiDescricao");
    if (UsaObservacoes() && ObservacoesQuebradas()) FEtqObs = Rep()->LabelByName("etiTexto");
}

std::vector<TnPeriodoLivro> TnLivroServico::Periodos() {
    // Read here, live in both passes: a book's establishment set-up may be
    // played back in the second.
    FCodigoEmpresa = CdsEstab()->FieldByName("CodigoEmpresa")->AsInteger();
    FCodigoEstab = CdsEstab()->FieldByName("CodigoEstab")->AsInteger();
    // The values are listed in the order in which the statement names its parameters, so 2 goes to
    // :ISS and 33 to :SSimples. A parameter added to the text needs its value at the same place
    // here.
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, 2, 33, Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal())};
    if (!cdsPeriodo) {
        // One range can be stored under both tax types. Without distinct it would come back twice
        // and the book would print the period twice.
        cdsPeriodo = Nutildb::ExecutarSQL(
            "select distinct DATAINICIAL, DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :CodigoEmpresa and "
            "CODIGOESTAB = :CodigoEstab and (TIPOIMPOSTO = :ISS or TIPOIMPOSTO = :SSimples) and DATAINICIAL between "
            ":DataInicial and :DataFinal order by DATAINICIAL",
            valores);
    } else {
        // From the second establishment of a pass onwards the same cursor is filled again with new
        // values, so the statement's text must not depend on the establishment.
        Nutildb::RefreshSQL(cdsPeriodo, valores, true);
    }
    cdsPeriodo->SetIndexFieldNames("DATAINICIAL");
    std::vector<TnPeriodoLivro> out;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        out.push_back({cdsPeriodo->FieldByName("DATAINICIAL")->AsDateTime(), cdsPeriodo->FieldByName("DATAFINAL")->AsDateTime()});
    // With no assessed period the whole range is reported and the method leaves before it touches
    // the module or the captions.
    if (out.empty()) {
        AvisoPeriodoNaoApurado(DataInicial(), DataFinal(), "do ISSQN");
        return out;
    }
    TnClientDataSet* estab = CdsEstab();
    // The module exists only in books that use the fiscal listing, so the others skip this part.
    if (FDMFisco) {
        FDMFisco->Params()->Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
        FDMFisco->Params()->Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    }
    // Types 1, 2 and 3 become 0, 1 and 2, and values outside that range go to the nearest end: 0
    // gives 0 and 7 gives 2.
    EscreverNomeEstabelecimento(std::clamp(estab->FieldByName("TipoInscr")->AsInteger() - 1, 0, 2));
    GetParams()->SetValues("pInscrMunic", "Inscrição Municipal: " + estab->FieldByName("InscrMunic")->AsString());
    // An establishment without an activity code writes an empty text, which also removes the one
    // left by the establishment before it.
    const std::string ativ = estab->FieldByName("CodigoAtivMunic")->AsString();
    RepParam("pAtivMuncipal", ativ.empty() ? std::string() : "Atividade Municipal: " + ativ);
    // Reports the stretch before the first period. With a range from 01/01 and a first period
    // starting on 01/02, the notice covers 01/01 to 31/01. The stretch after the last period is
    // left to DepoisEstabelecimento.
    if (DateOf(out.front().Inicial) > DateOf(DataInicial()))
        AvisoPeriodoNaoApurado(DataInicial(), IncDay(out.front().Inicial, -1), "do ISSQN");
    return out;
}

// The counterpart at the end of the range: with a last period ending on 28/02 and a range up to
// 31/03, the notice covers 01/03 to 31/03. An establishment without periods is skipped, because
// Periodos has already reported its whole range.
void TnLivroServico::DepoisEstabelecimento() {
    if (TemPeriodos() && DateOf(DataFinal()) > DateOf(PeriodoFinal()))
        AvisoPeriodoNaoApurado(IncDay(PeriodoFinal(), 1), DataFinal(), "do ISSQN");
}

// The captions and the period's data have to be ready before ImprimirConteudoPeriodo, where the
// derived book prints from them.
void TnLivroServico::ImprimirPeriodo() {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(FimNoCabecalho()));
    p->SetValues("pAno", IntToStr(YearOf(PeriodoInicial())));
    if (FDMFisco) CarregarDados();
    ImprimirConteudoPeriodo();
}

// Needs the establishment that Periodos put into the module. The table pointers and their indexes
// are taken again after each run of the module, so nothing here relies on those of the previous
// period.
void TnLivroServico::CarregarDados() {
    TnpqPowerParam* p = FDMFisco->Params();
    p->Param("pDataInicial")->SetValue(DateToStr(PeriodoDaLista().Inicial));
    p->Param("pDataFinal")->SetValue(DateToStr(PeriodoDaLista().Final));
    FDMFisco->Executar();
    cdsSaidas = FDMFisco->Tabela("nClientDataSet");
    cdsSaidas->SetIndexFieldNames(IndiceSaidas());
    cdsCFOP = FDMFisco->Tabela("cdsCFOP");
    cdsCFOP->SetIndexFieldNames("CODIGOCFOP");
    cdsSeq = FDMFisco->Tabela("cdsSeq");
    // SaidaRetida searches this table with FindKey, which works on the current index, so SEQ must
    // stay the indexed field.
    cdsSeq->SetIndexFieldNames("SEQ");
}

// The next period, whenever it ends on another day, may open a new book
// (INCLIVROMES decides).
bool TnLivroServico::CandidatoQuebraMes(TDateTime proximoFinal) const {
    return CandidatoPorRegra(TnQuebraMes::Diferente, proximoFinal);
}

// A page without movement takes the normal heading again, since the assessment may have left type
// 0, and must not repeat the last text printed.
void TnLivroServico::AntesSemMovimentacao() {
    GetParams()->SetValues("pTexto", "");
    FTipoCabecalho = 1;
}

bool TnLivroServico::SuprimeFimDePagina() const { return Rep()->SuppressPageEnd; }

void TnLivroServico::FimDePagina() {
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// ---- withheld ISS ----

void TnLivroServico::CarregarSaidasRetidas() {
    // Loads the withheld exits of the whole run's range, not of one period. Lines find their row
    // by document key, so the extra months do no harm.
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal())};
    if (!curSaidasRet) {
        // The first statement also returns documents with a zero value and has no DATA column; the
        // second leaves the zeros out and brings the date. ColunasSaida copes with both: it tests
        // the value again and looks for DATA without requiring it.
        curSaidasRet = Nutildb::ExecutarSQL(
            SaidasRetidasSemValor()
                ? "select CHAVELCTOFISSAI, VALORISSQN, BASECALCULOISSQN from LCTOFISSAIRETIDO where CODIGOEMPRESA = "
                  ":CodigoEmpresa and CODIGOESTAB = :CodigoEstab and DATALCTOFIS between :DataInicial and :DataFinal"
                : "select CHAVELCTOFISSAI, VALORISSQN, BASECALCULOISSQN, DATALCTOFIS as DATA from LCTOFISSAIRETIDO "
                  "where CODIGOEMPRESA = :CodigoEmpresa and CODIGOESTAB = :CodigoEstab and DATALCTOFIS between "
                  ":DataInicial and :DataFinal and VALORISSQN <> 0",
            valores);
    } else {
        Nutildb::RefreshSQL(curSaidasRet, valores, true);
    }
    curSaidasRet->SetIndexFieldNames("CHAVELCTOFISSAI");
}

TnClientDataSet* TnLivroServico::CarregarEntradasRetidas() {
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal())};
    if (!curEntradasRet) {
        // The aliases give these rows the column names that ValoresDaLinha reads, with exempt and
        // other amounts fixed at 0. Both joins are inner, so an entry whose CFOP or person has no
        // row is not returned.
        curEntradasRet = Nutildb::ExecutarSQL(
            "select R.DATALCTOFIS, R.NUMERONF, R.ESPECIENF, R.SERIENF, R.CODIGOCFOP, R.VALORCONTABIL, "
            "R.BASECALCULOISSQN as BASEIMPOSTO, R.ALIQISSQN as ALIQIMPOSTO, R.VALORISSQN as VALORIMPOSTO, "
            "0 as ISENTASIMPOSTO, 0 as OUTRASIMPOSTO, C.CONTACTBLIVRO, P.NOMEPESSOA, P.CODIGOMUNIC, P.SIGLAESTADO, "
            "P.INSCRFEDERAL as InscrFederal, P.TIPOINSCR, P.SIGLAESTADO as SiglaEstadoPessoa, P.INSCRESTAD "
            "from LCTOFISENTRETIDO R join CFOP C on C.CODIGOEMPRESA = R.CODIGOEMPRESA and C.CODIGOESTAB = "
            "R.CODIGOESTAB and C.CODIGOCFOP = R.CODIGOCFOP join PESSOA P on P.CODIGOPESSOA = R.CODIGOPESSOA "
            "where R.CODIGOEMPRESA = :CodigoEmpresa and R.CODIGOESTAB = :CodigoEstab and R.DATALCTOFIS between "
            ":DataInicial and :DataFinal and C.FINALIDADE <> 3",
            valores);
    } else {
        Nutildb::RefreshSQL(curEntradasRet, valores, true);
    }
    curEntradasRet->SetIndexFieldNames("DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF");
    // The cursor holds the whole range and the filter narrows it to the current list period, so it
    // has to be set again on each call.
    curEntradasRet->SetFilter("DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Inicial)) +
                              " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Final)));
    curEntradasRet->SetFiltered(true);
    // The caller gets a plain pointer; the cursor stays with this object and must not be freed
    // outside.
    return curEntradasRet.get();
}

// Goes from the current exit line through its Seq to the document key, and from there to the
// withheld row. On true, curSaidasRet is left on that row, and ColunasSaida reads its amounts from
// it. A book that did not load the withheld exits gets false.
bool TnLivroServico::SaidaRetida() {
    if (!curSaidasRet || !cdsSeq->FindKey({cdsSaidas->FieldByName("Seq")->Value()})) return false;
    return curSaidasRet->FindKey({cdsSeq->FieldByName("ChaveLctoFis")->Value()});
}

// The table is read whole on the first call and later names come from memory, as this is asked for
// line by line. An empty code or an unknown pair gives an empty name; a code that is not a number
// is looked up as 0.
std::string TnLivroServico::NomeMunicipio(const std::string& uf, const std::string& codigo) {
    if (!curMunicipio) {
        curMunicipio = Nutildb::ExecutarSQL("select SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC from MUNICIPIO", {});
        curMunicipio->SetIndexFieldNames("SIGLAESTADO;CODIGOMUNIC");
    }
    if (codigo.empty() || !curMunicipio->FindKey({uf, StrToIntDef(codigo, 0)})) return "";
    return curMunicipio->FieldByName("NOMEMUNIC")->AsString();
}

void TnLivroServico::AdicionarRetido(TnClientDataSet* t, double base, double valor, const Variant& data,
                                     const std::string& uf, const std::string& municipio) {
    // The list is created with the first withheld document, so cdsRetidos stays null when there is
    // none, and code that reads it has to allow for that.
    if (!cdsRetidos) {
        cdsRetidos = std::make_unique<TnClientDataSet>();
        auto& d = cdsRetidos->FieldDefs();
        d.Add("pNumeroNF", TFieldType::ftString, 50);
        d.Add("pEsp", TFieldType::ftString, 50);
        d.Add("pBs", TFieldType::ftFloat);
        d.Add("pValorRet", TFieldType::ftFloat);
        d.Add("pPessoa", TFieldType::ftString, 50);
        d.Add("pSerie", TFieldType::ftString, 50);
        d.Add("pCNPJ", TFieldType::ftString, 50);
        d.Add("pMunicipio", TFieldType::ftString, 50);
        d.Add("pUF", TFieldType::ftString, 50);
        d.Add("pDataRet", TFieldType::ftDate);
        cdsRetidos->CreateDataSet();
        // Rows are only appended for printing and never sent back to a database, so no log of
        // changes is kept.
        cdsRetidos->SetLogChanges(false);
    }
    // AppendRecord fills by position. The values must follow the order of the field definitions
    // above: number, species, base, value, person, series, registration, municipality, state,
    // date.
    cdsRetidos->AppendRecord({t->FieldByName("NumeroNF")->AsString(), t->FieldByName("EspecieNF")->AsString(), base, valor,
                              t->FieldByName("NomePessoa")->AsString(), t->FieldByName("SerieNF")->AsString(),
                              t->FieldByName("InscrFederal")->AsString(), NomeMunicipio(uf, municipio), uf, data});
}

// Origin C names the provider and the others the taker. InicioPassada sets B, so the taker is
// named until a book changes the origin.
std::string TnLivroServico::LegendaPessoa() const {
    return std::string(FOrigem == "C" ? "Prestador" : "Tomador") + " do Serviço";
}

// Copies the current row of cdsRetidos into the report variables, so the caller moves through the
// rows. The number is padded to nine digits, 123 becoming 000000123, and a number that does not
// convert shows as nine zeros.
void TnLivroServico::MostrarRetido() {
    TnClientDataSet* r = cdsRetidos.get();
    RepParam("pNumeroNF", FormatFloat("000000000", StrToFloatDef(r->FieldByName("pNumeroNF")->AsString(), 0)));
    RepParam("pEsp", r->FieldByName("pEsp")->AsString());
    RepParam("pBs", FormatFloat("#,##0.00", r->FieldByName("pBs")->AsFloat()));
    RepParam("pValorRet", FormatFloat("#,##0.00", r->FieldByName("pValorRet")->AsFloat()));
    for (const char* n : {"pPessoa", "pSerie", "pCNPJ", "pMunicipio", "pUF"}) RepParam(n, r->FieldByName(n)->AsString());
    RepParam("CPessoa", LegendaPessoa());
}

// ---- lines ----

bool TnLivroServico::ValidarTotal(const TnValoresServico& t) {
    // Adds the five amounts and rounds before comparing, so a remainder such as 0.004 counts as
    // zero. A negative sum gives false as well, and so do amounts that cancel out, such as 10 and
    // -10.
    double s = 0;
    for (double v : t.Valores) s += v;
    return Nutil::RoundValor(s, 2) > 0;
}

TnValoresServico TnLivroServico::ValoresDaLinha(TnClientDataSet* t, const std::string& contabil) {
    TnValoresServico v;
    // The first place is empty because the accounting column's name comes from the caller; it
    // keeps the names level with the indexes. ImprimirQuebrando relies on this order: accounting,
    // base, tax, exempt, others.
    const char* nomes[] = {nullptr, "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"};
    v.Valores[0] = t->FieldByName(contabil)->AsFloat();
    for (int i = 1; i < 5; ++i) v.Valores[i] = t->FieldByName(nomes[i])->AsFloat();
    return v;
}

// Prepares one exit line: the date and number go back through the references, the other columns go
// straight to the report, and the description is left in FListaDescricao for the printing methods.
// cdsSaidas must be on the line.
void TnLivroServico::ColunasSaida(std::string& data, std::string& numero) {
    TnClientDataSet* s = cdsSaidas;
    data = FormatDateTime("dd/mm", s->FieldByName("DataLctoFis")->AsDateTime());
    numero = FormatFloat("000000000", s->FieldByName("NumeroNF")->AsFloat()) + "  " +
             FormatFloat("000000000", s->FieldByName("NumeroNFFinal")->AsFloat());
    RepParam("pEspecieNF", s->FieldByName("EspecieNF")->AsString());
    if (!Trim(s->FieldByName("SerieNF")->AsString()).empty()) {
        const std::string subserie = Trim(s->FieldByName("SubSerieNF")->AsString());
        RepParam("pSerieNF", s->FieldByName("SerieNF")->AsString() +
                                 (subserie.empty() ? "" : "/" + s->FieldByName("SubSerieNF")->AsString()));
    }
    // The default of -1 separates the two cases in the test below: "0" converts to 0 and prints
    // blank, while "1.01.02" does not convert, gives -1 and is printed as it is.
    const std::string conta = s->FieldByName("ContaCtbLivro")->AsString();
    // "0" (or nothing) is no account; a code with separators is one.
    RepParam("pContaCtbLivro", Trim(conta).empty() || StrToFloatDef(Trim(conta), -1) == 0 ? std::string() : conta);
    // SetText replaces the whole list, so description lines not yet printed are lost if
    // ImprimirDescricao has not run for the previous document.
    FListaDescricao->SetText(s->FieldByName("ComplHist")->AsString());
    // SaidaRetida has to come before the amount is read, because it is what puts curSaidasRet on
    // the document's row.
    if (RetidosEm({2, 3, 5, 6}) && SaidaRetida() && curSaidasRet->FieldByName("VALORISSQN")->AsFloat() != 0) {
        TnClientDataSet* r = curSaidasRet.get();
        const std::string uf = s->FieldByName("SiglaEstadoPessoa")->AsString();
        const std::string municipio = s->FieldByName("CodigoMunicPessoa")->AsString();
        if (RetidosEm({2, 6}))
            FListaDescricao->Add("* ISS retido " + s->FieldByName("NomePessoa")->AsString() + " - " +
                                 s->FieldByName("InscrFederal")->AsString() + " de " + NomeMunicipio(uf, municipio) +
                                 "/" + uf + " - " + FormatFloat("#,##0.00", r->FieldByName("VALORISSQN")->AsFloat()));
        RepParam("pTexto1", "NOTAS FISCAIS RETIDAS - SAÍDAS");
        // One row in the list for each withheld document, however many
        // lines (rates) it has.
        if (FImpSaida && FRetidosListados.insert(r->FieldByName("CHAVELCTOFISSAI")->AsInteger()).second) {
            // FindField gives null when the statement had no DATA column, where FieldByName would
            // raise an error. The row then gets an empty date.
            TField* d = r->FindField("DATA");
            AdicionarRetido(s, r->FieldByName("BASECALCULOISSQN")->AsFloat(), r->FieldByName("VALORISSQN")->AsFloat(),
                            d ? d->Value() : Variant(), uf, municipio);
        }
    }
    // Breaking comes last so that the withheld note added above is cut to the label's width along
    // with the history text.
    Rep()->WrapText(FListaDescricao.get(), FEtqDescricao, true, true);
}

// The key function copies the field pointers because these locals are gone by the time the
// totaliser calls it; the data set has to live as long as the totaliser. A change of key only
// raises FNovaNota, for the book to act on.
void TnLivroServico::GrupoDocumento(TnTotalizador& t, TnClientDataSet* linhas) {
    TField* numero = linhas->FieldByName("NumeroNF");
    TField* serie = linhas->FieldByName("SerieNF");
    TField* especie = linhas->FieldByName("EspecieNF");
    t.Grupo("Documento", [=] { return Variant(numero->AsString() + serie->AsString() + especie->AsString()); },
            [this] { FNovaNota = true; });
    // Five columns, one for each amount in TnValoresServico.
    for (int i = 0; i < 5; ++i) t.Coluna("");
}

// The description and the document columns are alternatives on the same line, so showing one
// always hides the other.
void TnLivroServico::ExibirColunasDocumento(bool documento) {
    FEtqDescricao->Visible = !documento;
    for (const char* n : {"etiDoc1", "etiDoc2", "etiDoc3", "etiDoc4"}) Rep()->LabelByName(n)->Visible = documento;
}

// Band 10 prints descriptions as well as documents. Without this clearing, a description line
// could carry values left by the document before it.
void TnLivroServico::LimparParametros() {
    for (const char* n : {"R1", "pData", "pTexto", "pEspecieNF", "pSerieNF", "pContaCtbLivro", "pValorContabil",
                          "pBaseCalculo", "pValorImposto", "pAliqImposto", "pIsentas", "pOutras", "pNumeroNF", "pEsp",
                          "pSerie", "pPessoa", "pMunicipio", "pUF", "pBs", "pCNPJ", "pValorRet", "pCodigoCFOP"})
        RepParam(n, "");
}

// Prints one line of a document. The room on the page is checked before any value is set, and the
// box is closed and the page end requested first when the line would not fit with what must
// follow.
void TnLivroServico::ImprimirQuebrando(const std::string& data, const std::string& texto, const TnValoresServico& v,
                                       bool nova) {
    if (!Rep()->SuppressPageEnd) {
        if (ModeloImpressao() == 1) {
            // Section 18 serves as the measure of the room needed, not as the band to print; band
            // 11 closes the box. The other models measure with 23 and close with 18.
            if (!Rep()->DelphiCanPrintSection(18)) {
                FecharQuadro(11);
                Rep()->SetCSLIsPageEnd(true);
            }
        } else if (QuebraNosOutrosModelos() && !Rep()->DelphiCanPrintSection(23)) {
            FecharQuadro(18);
            Rep()->SetCSLIsPageEnd(true);
        }
    }
    const bool grafico = LinhaComoNoGrafico();
    if (FImprimeDesc) RepParam(grafico ? "pNumeroNF" : "pDescr", texto);
    RepParam("pData", data);
    RepParam("pTexto", texto);
    ExibirColunasDocumento(true);
    // The accounting value appears only on a document's first line. A second line, for another
    // rate, shows its own base and tax and uses the free columns for the next piece of
    // description. With two rates and three pieces, one is printed here and two are left to
    // ImprimirDescricao.
    if (nova || FNova) {
        RepParam("pValorContabil", FormatFloat("#,##0.00", v.Valores[0]));
        FNova = false;
    } else if (FListaDescricao->Count() > 0) {
        ExibirColunasDocumento(false);
        RepParam("R1", (*FListaDescricao)[0]);
        // Removing the piece just used keeps ImprimirDescricao from printing it again.
        FListaDescricao->Delete(0);
    }
    RepParam("pBaseCalculo", FormatFloat("#,##0.00", v.Valores[1]));
    RepParam("pValorImposto", FormatFloat("#,##0.00", v.Valores[2]));
    RepParam("pIsentas", FormatFloat("#,##0.00", v.Valores[3]));
    RepParam("pOutras", FormatFloat("#,##0.00", v.Valores[4]));
    if (FImprimeDesc) {
        RepParam("pTotalBs", FormatFloat("#,##0.00", v.Valores[1]));
        RepParam("pTotalRet", FormatFloat("#,##0.00", v.Valores[2]));
    }
    if (!FImprimeDesc || grafico) {
        RepParam("pBs", FormatFloat("#,##0.00", v.Valores[1]));
        RepParam("pValorRet", FormatFloat("#,##0.00", v.Valores[2]));
    }
    // A derived book can hold the line back here; the description has still moved on and the flags
    // below are still reset, as if it had been printed.
    if (ImprimeLinha()) RepPrintSection(10);
    RepParam("R1", "");
    // The flag holds for one line only, so whoever wants a described line sets it again before
    // each call.
    FImprimeDesc = false;
}

// A closing line that no longer fits would open a page of its own: the
// page's end closes the box then.
void TnLivroServico::FecharQuadro(int banda) { TnImpressorBlocos::ImprimirSeCouber(*Rep(), banda); }

// Prints the pieces left after the document's lines, one per band 10, and empties the list. With
// nothing left it returns before changing any label or variable; otherwise the document columns
// are visible again at the end.
void TnLivroServico::ImprimirDescricao() {
    if (FListaDescricao->Count() == 0) return;
    LimparParametros();
    ExibirColunasDocumento(false);
    while (FListaDescricao->Count() > 0) {
        RepParam("R1", (*FListaDescricao)[0]);
        FListaDescricao->Delete(0);
        RepPrintSection(10);
    }
    RepParam("R1", "");
    ExibirColunasDocumento(true);
}

// ---- assessment and observations ----

void TnLivroServico::ImprimirApuracao() {
    if (!FListarApuracaoISSQN) return;
    FTipoCabecalho = 0;
    // The totals are looked up by the first day of the list's period alone, so they must be stored
    // under exactly that date.
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(PeriodoDaLista().Inicial)};
    if (!curTotalISSQN) {
        // The conditions on the totals stand in the join, not in the where, so an operation
        // without a total in the period is still listed; its empty value prints as 0,00.
        curTotalISSQN = Nutildb::ExecutarSQL(
            "select O.CODIGOOPERACAOFIS, O.DESCROPERACAOFIS, T.VALORTOTAL from OPERACAOFIS O left join TOTALISSQN T on "
            "T.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS and T.CODIGOEMPRESA = :CodigoEmpresa and T.CODIGOESTAB = "
            ":CodigoEstab and T.DATATOTAL = :DataPeriodo where O.CODIGOGRUOPERACAOFIS = 8 order by O.CODIGOOPERACAOFIS",
            valores);
    } else {
        Nutildb::RefreshSQL(curTotalISSQN, valores, true);
    }
    curTotalISSQN->SetIndexFieldNames("CODIGOOPERACAOFIS");
    RepParam("pTipoMovimento", "");
    // Requested before the first band, so that the assessment starts on a page of its own unless
    // page ends are suppressed.
    FimDePagina();
    TnClientDataSet* t = curTotalISSQN.get();
    bool primeira = true;
    for (t->First(); !t->Eof(); t->Next()) {
        const char* titulo = nullptr;
        // These three codes each open a block, and the other operations print under the title
        // already in force. That works only while the rows come in order of code, which the index
        // set above ensures.
        switch (t->FieldByName("CODIGOOPERACAOFIS")->AsInteger()) {
            case 440: titulo = "D É B I T O   D O   I M P O S T O"; break;
            case 445: titulo = "C R É D I T O   D O  I M P O S T O"; break;
            case 448: titulo = "A P U R A Ç Ã O   D O S   S A L D O S"; break;
            default: break;
        }
        if (titulo) {
            // The argument is true only when the title stands before the very first row, because
            // the flag is cleared after each row, titled or not.
            AntesTituloApuracao(primeira);
            RepParam("pTipoResumo", titulo);
            RepPrintSection(13);
        }
        primeira = false;
        RepParam("pTexto", t->FieldByName("DESCROPERACAOFIS")->AsString());
        RepParam("pValor", FormatFloat("#,##0.00", t->FieldByName("VALORTOTAL")->AsFloat()));
        RepPrintSection(14);
    }
    RepPrintSection(15);
}

void TnLivroServico::ImprimirObservacao() {
    // The heading type is set before the module runs, so it changes even when the period turns out
    // to have no observations.
    FTipoCabecalho = CabecalhoDasObservacoes();
    TnpqPowerParam* p = FDMObs->Params();
    p->Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p->Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    p->Param("pDataInicial")->SetValue(DateToStr(PeriodoDaLista().Inicial));
    p->Param("pDataFinal")->SetValue(DateToStr(PeriodoDaLista().Final));
    FDMObs->Executar();
    TnClientDataSet* obs = FDMObs->Tabela("nClientDataSet");
    // Leaves before the heading and before the vertical line is hidden, so an empty period prints
    // nothing and FimObservacoes has nothing to restore.
    if (obs->IsEmpty()) return;
    const bool grafico = ModeloImpressao() == 1;
    // Model 1 hides the vertical line so that the text can run across it. FimObservacoes shows it
    // again, and has to be reached after this point or the line stays hidden on later pages.
    if (grafico) {
        Rep()->LabelByName("etiTexto")->Alignment = 0;
        Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    }
    CabecalhoObservacoes();
    for (obs->First(); !obs->Eof(); obs->Next()) {
        // The text goes to both passes: a band that grows with it paginates alike.
        const std::string texto = obs->FieldByName("Texto")->AsString();
        if (!ObservacoesQuebradas()) {
            RepParam("pTexto", texto);
            RepPrintSection(BandaObservacaoInteira());
            continue;
        }
        // The list is refilled for each observation and then broken to the label's width, so it
        // holds only the lines of the current text when it is handed on.
        FStrObs->SetText(texto);
        Rep()->WrapText(FStrObs.get(), FEtqObs, true, true);
        ImprimirLinhasDaObservacao(*FStrObs);
    }
    FimObservacoes();
}

// Does nothing outside model 1, which matches the condition under which ImprimirObservacao hid the
// line. Band 17 is printed first, and the line is visible again only afterwards.
void TnLivroServico::FimObservacoes() {
    if (ModeloImpressao() != 1) return;
    RepPrintSection(17);
    Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = true;
}
