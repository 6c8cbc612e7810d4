/*
 * Runs the common part of a fiscal register book: reads the report parameters, runs the data
 * provider for an establishment, prints each period's documents, then the summaries by state and
 * by CFOP and the observations. PrepararPassada creates the data modules on the first pass and the
 * second pass reuses them; ExecutarFisco fills them and points the cds members at their tables,
 * which the printing methods then filter, index and walk. FPerfilRegistro steers titles, bands and
 * filters, and the hooks called along the way let a particular book change the figures.
 * FTipoCabecalho is shared state: whoever starts a block sets it, and ImprimirCabecalhoColunas
 * reads it to choose the column header.
 */
#include "TnRegistroFiscal.h"

#include <algorithm>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmssp.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

TnRegistroFiscal::TnRegistroFiscal(TnrwReport* _ARep) : TnLivro(_ARep) {
    Perfil().TermoTexto = "rpOpeningClosingTerms";
    Perfil().TermoGrafico = "rpOpeningClosingTermsGrafico";
    Perfil().TermoTextoPaisagem = "rpOpeningClosingTermsPaisagem";
    Perfil().TermoGraficoPaisagem = "rpOpeningClosingTermsGraficoPaisagem";
    Perfil().EnviarDataEncExercSocial = true;
    Perfil().ValorCabecalho144 = true;
    Perfil().BandaTexto = 16;
    Perfil().BandaFechamento = 14;
    Perfil().BandaTesteFim = 14;
    Perfil().EtiquetaTexto = "EtiSemMovimento";
    Perfil().VariavelTexto = "pDescricao";
    Perfil().LimparQuebraNoPeriodo = true;
    // Possuir registers members that own their object and Emprestar registers raw pointers into
    // those objects, so a new table pointer belongs with Emprestar. This map is registered with
    // Passada, apart from the modules below.
    Passada().Possuir(FLstTotalEstadoCFOP);
    // The provider's tables and the lister's go with the modules.
    for (auto* t : {&cdsLancamentos, &cdsCFOP, &cdsOperacaoFis, &cdsEstado, &cdsPISCOFINS, &cdsTotal, &cdsObs})
        Modulos().Emprestar(*t);
    // Points inside FGerarMovimentoIPI, so it must never outlive that object.
    Modulos().Emprestar(cdsMovimentoIPI);
    Modulos().Possuir(FGerarMovimentoIPI);
    Modulos().Possuir(FStrTemp);
    Modulos().Possuir(cdsPeriodo);
    Modulos().Possuir(FDMObs);
    Modulos().Possuir(FDMFisco);
}

TnRegistroFiscal::~TnRegistroFiscal() = default;

// Collects the parameters, bands, objects and variables this code refers to by name or number. A
// name newly used in a printing method needs adding here too, or the list no longer matches the
// code.
void TnRegistroFiscal::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* p : {"pRelatorioComposto", "pImprimirDadosPessoa", "pEmitirLinhaH", "pTotaisEstado",
                          "pTotaisNatureza", "pImprimirComplementar", "pTotalizacao", "pDetalharIPI", "pTipoLivro"})
        n.Parametros.push_back(p);
    for (const auto& [codigo, c] : FPerfilRegistro.CabecalhosColunas) {
        // A band number of 0 means that the header has no band in that mode, the same convention
        // ImprimirCabecalhoColunas follows, so it is left out.
        if (c.BandaGrafico) n.Bandas.push_back(c.BandaGrafico);
        if (c.BandaOutros) n.Bandas.push_back(c.BandaOutros);
        for (const auto& f : c.Formas) n.Objetos.push_back(f);
    }
    const TnPerfilRegistro& r = FPerfilRegistro;
    // Band 22 is listed although it is not printed here: it is the section asked about in
    // DelphiCanPrintSection to learn whether the page still has room.
    for (int x : {9, 10, 12, 13, 14, 22, r.Observacao.Cabecalho.Grafico, r.Observacao.Cabecalho.Outros,
                  r.Observacao.Linha.Grafico, r.Observacao.Linha.Outros, r.FechamentoResumos.Grafico,
                  r.FechamentoResumos.Outros})
        if (x) n.Bandas.push_back(x);
    n.Objetos.push_back("LinhaHTotal");
    n.Variaveis.push_back("pDescricao");
    if (r.DescreveResumos) n.Variaveis.push_back("pDescrDados");
    for (const auto& f : Perfil().FormasRetrato) n.Objetos.push_back(f);
    for (const char* o : {"etiDetalheCurto", "etiObservacao"}) n.Objetos.push_back(o);
    for (const char* v : {"pAno", "pTitulo", "pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni",
                          "pDataPeriodoFim", "pDataEntrada", "pNumeroNF", "pEspecieNF", "pSerieNF", "pSiglaEstado",
                          "pValorContabil", "pContaCtbLivro", "pCodigoCFOP", "pImposto", "pBaseCalculo", "pAliquota",
                          "pValorImposto", "pDetalhe"})
        n.Variaveis.push_back(v);
    NomesDoRegistro(n);
}

// ---- lookups ----

TnpqLabel* TnRegistroFiscal::Rotulo(const std::string& nome) const {
    // A missing object and an object of another class raise different messages, so callers always
    // receive a usable label and need no null check.
    TnpqObjeto* o = Rep()->ObjectByName(nome);
    if (!o) throw Exception(Rep()->Definicao().Report + ": rótulo '" + nome + "' não existe na definição do relatório");
    auto* l = dynamic_cast<TnpqLabel*>(o);
    if (!l) throw Exception(Rep()->Definicao().Report + ": o objeto '" + nome + "' não é um rótulo");
    return l;
}

TnpqShape* TnRegistroFiscal::Forma(const std::string& nome) const {
    // The cast yields null both for a missing object and for one that is not a shape, so one
    // message covers both cases.
    auto* s = dynamic_cast<TnpqShape*>(Rep()->ObjectByName(nome));
    if (!s) throw Exception(Rep()->Definicao().Report + ": forma '" + nome + "' não existe na definição do relatório");
    return s;
}

TField* TnRegistroFiscal::Campo(TnClientDataSet* ds, const std::string& nome) { return ds->FieldByName(nome); }

TField* TnRegistroFiscal::CampoLancamento(const char* nome) const {
    // Each column is searched once and then served from the map. The cached pointers belong to the
    // table cdsLancamentos had at that moment, so they are good only while that table stays in
    // place.
    auto [it, novo] = FCamposLancamento.try_emplace(nome, nullptr);
    if (novo) {
        try {
            it->second = cdsLancamentos->FieldByName(nome);
        } catch (...) {
            // Without this erase a failed search would leave a null entry behind, and the next
            // call would return it as if the field had been found.
            FCamposLancamento.erase(it);
            throw;
        }
    }
    return it->second;
}

int TnRegistroFiscal::CodigoEmpresa() const { return CdsEstab()->FieldByName("CodigoEmpresa")->AsInteger(); }
int TnRegistroFiscal::CodigoEstab() const { return CdsEstab()->FieldByName("CodigoEstab")->AsInteger(); }
std::string TnRegistroFiscal::SiglaEstadoFilial() const { return CdsEstab()->FieldByName("SIGLAESTADO")->AsString(); }

// ---- the run ----

void TnRegistroFiscal::LerParametros() {
    // Only the text of the number 1 turns an option on; an empty or non-numeric parameter becomes
    // 0 and leaves it off.
    auto um = [&](const char* nome) { return StrToIntDef(RepParam(nome), 0) == 1; };
    FRelatorioComposto = ParamInteiro("pRelatorioComposto", 0) == 1;
    FDadosPessoa = um("pImprimirDadosPessoa");
    FTotalizacao = ParamInteiro("pTotalizacao", 3);
    // The horizontal line needs both its own option and ReportFor equal to 1.
    FEmitirLinhaHorizontal = um("pEmitirLinhaH") && ParamInteiro("ReportFor", 0) == 1;
    FTotalEstado = um("pTotaisEstado");
    FTotalCFOP = um("pTotaisNatureza");
    FImprimirComplementar = um("pImprimirComplementar");
    LerParametrosRegistro();
    LerParametrosProprios();
    // The title is written either here or at the start of PrepararPassada, as the profile says. It
    // comes after both parameter hooks, so values they read are already available to
    // TipoLivroProprio.
    if (FPerfilRegistro.TituloAntesDeValidar) EscreverTitulo();
}

void TnRegistroFiscal::EscreverTitulo() {
    // The first pass has already set these parameters, and in a composite report the values
    // already present are kept.
    if (SegundaPassagem() || FRelatorioComposto) return;
    GetParams()->SetValues("pTitulo", FPerfilRegistro.Titulo);
    GetParams()->SetValues("pTipoLivro", TipoLivroProprio());
}

// The parameter wins over the profile, whose value is only the default. TextoTipoLivro returns the
// raw parameter without that default.
int TnRegistroFiscal::TipoLivro() const { return ParamInteiro("pTipoLivro", Perfil().TipoLivro); }
std::string TnRegistroFiscal::TextoTipoLivro() const { return RepParam("pTipoLivro"); }

bool TnRegistroFiscal::GravaControleLivro() const {
    // True only when the type in effect is one of the profile's own types; with an empty list it
    // is always false.
    const auto& t = FPerfilRegistro.TiposProprios;
    return std::find(t.begin(), t.end(), TipoLivro()) != t.end();
}

bool TnRegistroFiscal::CandidatoQuebraMes(TDateTime proximoFinal) const {
    return CandidatoPorRegra(TnQuebraMes::MesDiferente, proximoFinal);
}

void TnRegistroFiscal::PrepararPassada() {
    if (!FPerfilRegistro.TituloAntesDeValidar) EscreverTitulo();
    // Labels are looked up on every pass, before the early return below, while the modules and
    // lists are created on the first pass only.
    FEtqTemp = Rotulo("etiDetalheCurto");
    // Stays null outside graphic mode, where the label is not required to exist;
    // ImprimirObservacao uses it only on its graphic path.
    FEtqObs = Grafico() ? Rotulo("etiObservacao") : nullptr;
    TomarEtiquetas();
    if (SegundaPassagem()) return;
    FStrTemp = std::make_unique<TStringList>();
    CriarListas();
    // Splits the whole date range into the periods that Periodos later returns, according to the
    // pTotalizacao choice. The Seq index fixes the order in which they are printed.
    cdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(DataInicial(), DataFinal(), FTotalizacao);
    cdsPeriodo->SetIndexFieldNames("Seq");
    FDMFisco = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
    FDMFisco->Preparar();
    TnpqPowerParam* p = FDMFisco->Params();
    // Options set here stay in the module's parameters for every later execution; ExecutarFisco
    // adds only what changes from one run to the next.
    for (const auto& o : FPerfilRegistro.OpcoesProvedor) p->SetValues(o, "1");
    p->SetValues("pTotalEstado", FTotalEstado ? "1" : "0");
    p->SetValues("pTotalCFOP", FTotalCFOP ? "1" : "0");
    auto pessoa = [&] { p->SetValues("pListarDadosPessoa", FDadosPessoa ? "1" : "0"); };
    auto ipi = [&] {
        // Without DetalharIPIFixo the parameter is not touched here at all, which differs from
        // setting it to 0.
        if (FPerfilRegistro.DetalharIPIFixo) p->SetValues("pDetalharIPI", RepParam("pDetalharIPI"));
    };
    // Both branches set the same parameters and differ only in order, which the profile chooses.
    if (FPerfilRegistro.DadosPessoaAntesDeIPI) {
        pessoa();
        ipi();
    } else {
        ipi();
        pessoa();
    }
    FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
    // Set once for the whole run; ImprimirObservacao fills in company, establishment and dates
    // before each execution.
    FDMObs->Params()->SetValues("pTipoLivro", RepParam("pTipoLivro"));
}

std::vector<TnPeriodoLivro> TnRegistroFiscal::Periodos() {
    std::vector<TnPeriodoLivro> out;
    // Relies on cdsPeriodo from the first pass and on its Seq index. With no rows the list is
    // empty and no period is printed.
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        out.push_back({cdsPeriodo->FieldByName("DataInicial")->AsDateTime(),
                       cdsPeriodo->FieldByName("DataFinal")->AsDateTime()});
    return out;
}

void TnRegistroFiscal::ExecutarFisco(TDateTime inicial, TDateTime final) {
    // All parameters, including those of the ParametrosDaExecucao hook, must be in place before
    // Executar, and pResultTemIPI is meaningful only after it.
    TnpqPowerParam* p = FDMFisco->Params();
    p->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    p->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    p->SetValues("pDataInicial", DateToStr(inicial));
    p->SetValues("pDataFinal", DateToStr(final));
    ParametrosDaExecucao(p);
    FDMFisco->Executar();
    FTemIPI = StrToIntDef(p->GetValues("pResultTemIPI"), 0) == 1;
    // The table pointers are fetched again after every execution, so a pointer or field kept from
    // an earlier run should not be relied on.
    DefinirLancamentos(Nutildb::CDSM(FDMFisco->FindComponent("nClientDataSet")));
    cdsCFOP = Nutildb::CDSM(FDMFisco->FindComponent("cdsCFOP"));
    // FindKey searches by the current index, so the summaries can look up a CFOP here, and a state
    // below, only while these indexes stay set.
    cdsCFOP->SetIndexFieldNames("CodigoCFOP");
    cdsOperacaoFis = Nutildb::CDSM(FDMFisco->FindComponent("cdsOperacaoFis"));
    cdsOperacaoFis->SetIndexFieldNames("CodigoOperacaoFis");
    cdsEstado = Nutildb::CDSM(FDMFisco->FindComponent("cdsEstado"));
    cdsEstado->SetIndexFieldNames("SiglaEstado");
    cdsPISCOFINS = Nutildb::CDSM(FDMFisco->FindComponent("cdsPISCOFINS"));
}

void TnRegistroFiscal::AntesEstabelecimento() {
    InicioEstabelecimento();
    // With ProvedorPorPeriodo the provider does not run for the whole range here, so the tables
    // have to be filled for each period before ImprimirPeriodo uses them.
    if (FPerfilRegistro.ProvedorPorPeriodo) return;
    ExecutarFisco(DataInicial(), DataFinal());
    // These hooks come after ExecutarFisco because only then do the table pointers refer to this
    // establishment's data.
    DadosDoEstabelecimento();
    AtribuirCamposProprios();
}

void TnRegistroFiscal::PrepararPeriodo() {
    // Type 1 is the header of the document listing. It is restored for every period because the
    // previous one ended in the summaries (2) or the observations (0).
    FTipoCabecalho = 1;
    IniciarPeriodo();
}

void TnRegistroFiscal::ImprimirPeriodo() {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    // FiltroDocumentos is joined with " and ", so it must be a complete condition and cannot be
    // empty. Both dates are inclusive: a period from 1 to 31 January takes in documents of both
    // days.
    cdsLancamentos->SetFilter(FPerfilRegistro.FiltroDocumentos + " and DataLctoFis >= " +
                              Nutil::ValorParaFiltro(Variant::FromDate(linha.Inicial), TFieldType::ftDate) +
                              " and DataLctoFis <= " +
                              Nutil::ValorParaFiltro(Variant::FromDate(linha.Final), TFieldType::ftDate));
    cdsLancamentos->SetFiltered(true);
    cdsLancamentos->SetIndexFieldNames(IndiceLancamentos());
    // The summaries and annexes appear only for a period with documents, while the observations
    // below are printed either way.
    if (!cdsLancamentos->IsEmpty()) {
        ImprimirLancamentos();
        ImprimirTotalPeriodo();
        ImprimirOperacoesSubstituicao();
        ImprimirAnexos();
        ImprimirResumoEstado();
        ImprimirResumoCFOP();
    } else {
        ImprimirPeriodoSemMovimentacao(false);
    }
    ImprimirObservacao();
    DepoisObservacao();
}

// Clears the parameter, not FRelatorioComposto, which keeps the value read in LerParametros.
void TnRegistroFiscal::FimPassada() { RepParam("pRelatorioComposto", "0"); }

void TnRegistroFiscal::CarregarMovimentoIPI(bool porAliquota, bool saida) {
    // Dropped before the new query runs: if Executar throws, SomarIPIMovimento finds null and
    // returns 0 instead of using the previous period's table.
    cdsMovimentoIPI = nullptr;
    auto m = std::make_unique<TnFisListarMovimentoIPI>();
    m->FCodigoEmpresa = CodigoEmpresa();
    m->FCodigoEstab = CodigoEstab();
    m->FDataInicial = PeriodoInicial();
    m->FDataFinal = PeriodoFinal();
    m->FEhLivroIPI = false;
    m->FQuebrarPorAliquota = porAliquota;
    m->FEhSaida = saida;
    m->Executar();
    FGerarMovimentoIPI = std::move(m);
    // Taken only after the move, which destroys the previous object and with it the table the old
    // pointer referred to.
    cdsMovimentoIPI = FGerarMovimentoIPI->FCdsMovimentoIPI;
}

void TnRegistroFiscal::ValoresSubstituicao(TField* const campos[4], double valores[4]) const {
    // The order is fixed by the caller's array: base, tax, exempt, other. AgruparSubstituicao
    // writes the sums back by the same positions.
    for (int i = 0; i < 4; ++i) valores[i] = campos[i]->AsFloat();
}

// Merges the type 13 rows of each CHAVELCTO into one. Three rows with bases 100, 50 and 25 become
// a single row with base 175; the last keeps the sums and the first two are deleted. The table
// itself is changed, so later reads see only the merged rows.
void TnRegistroFiscal::AgruparSubstituicao(const std::string& indiceDepois) {
    TnClientDataSet* d = cdsLancamentos;
    const std::string anterior = d->IndexFieldNames();
    // Puts rows of one key next to each other, which the inner loop depends on, and makes the tax
    // type the leading field that SetRange works on.
    d->SetIndexFieldNames("TIPOIMPOSTO;CHAVELCTO");
    TField* chave = d->FieldByName("CHAVELCTO");
    TField* const campos[] = {d->FieldByName("BaseImposto"), d->FieldByName("ValorImposto"),
                              d->FieldByName("IsentasImposto"), d->FieldByName("OutrasImposto")};
    d->SetRange({13}, {13});
    d->First();
    while (!d->Eof()) {
        const std::string k = chave->AsString();
        double soma[4] = {0, 0, 0, 0};
        std::vector<TBookmark> linhas;
        for (; !d->Eof() && chave->AsString() == k; d->Next()) {
            double v[4];
            ValoresSubstituicao(campos, v);
            for (int i = 0; i < 4; ++i) soma[i] += v[i];
            linhas.push_back(d->GetBookmark());
        }
        const bool fim = d->Eof();
        // The start of the next key is marked before the cursor goes back to edit and delete. At
        // the end of the range there is no such row, so the loop leaves through fim instead.
        const TBookmark seguinte = fim ? TBookmark{} : d->GetBookmark();
        d->GotoBookmark(linhas.back());
        d->Edit();
        for (int i = 0; i < 4; ++i) campos[i]->SetAsCurrency(soma[i]);
        d->Post();
        // Stops one short of the end to spare the row just updated; a key with a single row
        // deletes nothing.
        for (std::size_t i = 0; i + 1 < linhas.size(); ++i) {
            d->GotoBookmark(linhas[i]);
            d->Delete();
        }
        if (fim) break;
        d->GotoBookmark(seguinte);
    }
    // The range is set on the tax type index, so it is lifted before the index changes. An empty
    // indiceDepois brings back the index found on entry.
    d->CancelRange();
    d->SetIndexFieldNames(indiceDepois.empty() ? anterior : indiceDepois);
}

// ---- page events and special pages ----

void TnRegistroFiscal::ImprimirCabecalhoColunas() {
    auto it = FPerfilRegistro.CabecalhosColunas.find(FTipoCabecalho);
    // A header type without an entry, or with band 0 for the current mode, prints nothing and is
    // not an error.
    if (it == FPerfilRegistro.CabecalhosColunas.end()) return;
    const TnCabecalhoColunas& c = it->second;
    const int banda = Grafico() ? c.BandaGrafico : c.BandaOutros;
    if (banda == 0) return;
    // The shapes are shown only while this band prints and hidden again right after, so they do
    // not appear in other sections.
    if (Grafico())
        for (const auto& f : c.Formas) Forma(f)->Visible = true;
    RepPrintSection(banda);
    if (Grafico())
        for (const auto& f : c.Formas) Forma(f)->Visible = false;
}

void TnRegistroFiscal::AntesSemMovimentacao() { FTipoCabecalho = 1; }

// ---- shared operations ----

std::string TnRegistroFiscal::FormatarValorAte(double valor, bool zeroComoTexto, double limite) {
    // Only an exact zero takes this path. Above the limit the thousands separators are dropped to
    // save width: with a limit of 999999.99, 1234.5 gets a separator and 1234567 does not.
    if (valor == 0) return zeroComoTexto ? "0,00" : "";
    return FormatFloat(valor <= limite ? "##,###,##0.00" : "########0.00", valor);
}

void TnRegistroFiscal::LimparLinha() {
    // Parameters keep their value between sections, so without this a line would repeat whatever
    // the previous one left in variables it does not fill.
    TnpqPowerParam* p = GetParams();
    for (const auto& v : FPerfilRegistro.VariaveisLimpas) p->SetValues(v, "");
    for (const auto& v : FPerfilRegistro.VariaveisLinha) p->SetValues(v, "");
}

std::string TnRegistroFiscal::LinhaInscricao(int tipo, const std::string& federal, const std::string& estadual,
                                             const std::string& uf) const {
    // Graphic mode labels the number by type: 1 CPF, 2 CNPJ, 3 CEI, and 4 for a state registration
    // alone. Any other type gives an empty text here, while text mode still prints the federal
    // number, the state registration and the state without labels.
    if (Grafico()) {
        const char* rotulo = tipo == 1 ? "CPF: " : tipo == 2 ? "CNPJ: " : tipo == 3 ? "CEI: " : nullptr;
        if (rotulo) return rotulo + federal + "    " + estadual + "   " + uf;
        if (tipo == 4) return "Ins.Estadual: " + estadual + "    " + uf;
        return "";
    }
    if (tipo == 4) return estadual + "  " + uf;
    return federal + "  " + estadual + " " + uf;
}

void TnRegistroFiscal::PreencherCabecalhoComum() {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = GetParams();
    p->SetValues("pNomeEstab", estab->FieldByName(FPerfilRegistro.ColunaNomeEstab)->AsString());
    // A kind outside CPF, CNPJ and CEI prints as a CNPJ.
    const int tipo = estab->FieldByName("TipoInscr")->AsInteger();
    const TnTipoInscrFederal kind = tipo == 1 ? tifCPF : tipo == 3 ? tifCEI : tifCNPJ;
    p->SetValues("pInscrFed", Vexfuncoes_u::FormatarInscrFederal(kind, estab->FieldByName("InscrFederal")->AsString(),
                                                                  CodigoEmpresa(), true));
    p->SetValues("pInscrEstad", "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(
                                                             estab->FieldByName("InscrEstad")->AsString()));
    // These are the dates of the period being printed, not of the whole run, so the header has to
    // be filled again for each period.
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
}

void TnRegistroFiscal::ImprimirLinhaSeparadora() {
    // Nothing is drawn when section 22 no longer fits. LinhaHTotal is hidden just for this print
    // of section 13 and shown again for later ones.
    if (!Grafico() || !Rep()->DelphiCanPrintSection(22)) return;
    TnpqShape* linha = Forma("LinhaHTotal");
    linha->Visible = false;
    RepPrintSection(13);
    linha->Visible = true;
}

void TnRegistroFiscal::PreencherTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi,
                                               const TnSomaResumo& st, bool comExclusao, bool zeroST) {
    TnpqPowerParam* p = GetParams();
    // A tax without any value leaves all its fields blank. With a value, the flag decides how a
    // zero amount looks: blank for the accounting value, "0,00" for base, tax, exempt and other.
    auto v = [&](bool tem, double valor, bool zero) { return tem ? FormatarValorAte(valor, zero, LimiteSeparadores()) : std::string(); };
    for (const auto& [rec, imp] : {std::pair<const TnSomaResumo*, std::string>{&icms, "ICMS"}, {&ipi, "IPI"}}) {
        const bool tem = TemValor(*rec);
        p->SetValues("pTotalTitulo" + imp, tem ? " - " + imp : "");
        p->SetValues("pTotalVlrContabil" + imp, v(tem, rec->ValorContabil, false));
        p->SetValues("pTotalBs" + imp, v(tem, rec->BaseCalculo, true));
        p->SetValues("pTotalVlr" + imp, v(tem, rec->ValorImposto, true));
        p->SetValues("pTotalIse" + imp, v(tem, rec->Isentas, true));
        p->SetValues("pTotalOut" + imp, v(tem, rec->Outras, true));
        if (comExclusao) p->SetValues(imp == "ICMS" ? "pTotalVlrExc" : "pTotalVlrExcIPI", v(tem, rec->ValorExcAdic, true));
    }
    const bool temST = TemValor(st);
    p->SetValues("pTotalTituloSubs", temST ? " - ST" : "");
    // ST has only base and tax, and the caller chooses through zeroST whether their zeros are
    // printed.
    p->SetValues("pTotalBsSubs", v(temST, st.BaseCalculo, zeroST));
    p->SetValues("pTotalVlrSubs", v(temST, st.ValorImposto, zeroST));
}

void TnRegistroFiscal::AjustarPapel(bool paisagem) {
    TnrwReport* r = Rep();
    r->SetOrientation(paisagem ? 1 : 0);
    if (paisagem) {
        r->SetPaperWidth(11);
        r->SetPaperHeight(8.5);
    } else if (r->PaperWidth() == 11 && r->PaperHeight() == 8.5) {
        r->SetPaperWidth(8.5);
        r->SetPaperHeight(11);
    }
}

bool TnRegistroFiscal::FecharPaginaCheia(int banda) {
    // Acts only in graphic mode, when section 22 no longer fits and page ends are not suppressed.
    // True tells the caller that the closing band was printed.
    if (!Grafico() || Rep()->DelphiCanPrintSection(22) || Rep()->SuppressPageEnd) return false;
    RepPrintSection(banda);
    return true;
}

void TnRegistroFiscal::FimDePagina() {
    // Only asks for a page end, and not while SuppressPageEnd is on. The summaries bypass this
    // method when FimDePaginaForcado says so.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

std::string TnRegistroFiscal::FiltroPeriodo() const {
    // The totals tables can hold rows for the whole run, so both summaries narrow them to the
    // current period, first and last day included.
    const TnPeriodoLivro& linha = PeriodoDaLista();
    return "DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(linha.Inicial), TFieldType::ftDate) +
           " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(linha.Final), TFieldType::ftDate);
}

// ---- the IPI detailed by product ----

bool TnRegistroFiscal::TemValor(const TnSomaResumo& t) {
    // The six amounts are added and rounded to cents before the test, so a leftover such as 0.004
    // counts as no value.
    return Nutil::RoundValor(t.ValorContabil + t.BaseCalculo + t.ValorImposto + t.Isentas + t.Outras + t.ValorExcAdic, 2) != 0;
}

bool TnRegistroFiscal::VerificarDetalheProduto() const {
    TnUtilICMSSP* sp = Nutilicmssp::ControleICMSSP();
    // DeduzSTeIPI is read last because company, establishment and reference date must be set
    // first; the date is the last day of the period.
    sp->SetCodigoEmpresa(CodigoEmpresa());
    sp->SetCodigoEstab(CodigoEstab());
    sp->SetDataOpcao(PeriodoFinal());
    return sp->DeduzSTeIPI;
}

double TnRegistroFiscal::SomarIPIMovimento(double chave, int cfop, double aliquota) const {
    // Without a loaded movement table the sum is 0. A rate of -1 means all rates of the entry and
    // CFOP; otherwise the rate is the third range value, so the table's index must have it as its
    // third field.
    if (!cdsMovimentoIPI) return 0;
    if (aliquota == -1)
        cdsMovimentoIPI->SetRange({chave, cfop}, {chave, cfop});
    else
        cdsMovimentoIPI->SetRange({chave, cfop, aliquota}, {chave, cfop, aliquota});
    // The range is lifted on every way out, so the next call does not start from a narrowed table.
    auto semFaixa = AoSair([&] { cdsMovimentoIPI->CancelRange(); });
    double s = 0;
    for (cdsMovimentoIPI->First(); !cdsMovimentoIPI->Eof(); cdsMovimentoIPI->Next())
        s += cdsMovimentoIPI->FieldByName("VALORIMPOSTO")->AsFloat() + cdsMovimentoIPI->FieldByName("VALORSUBTRIBUT")->AsFloat();
    return s;
}

void TnRegistroFiscal::DividirIPINaoCreditado(double v, double outras, double isentas, double& o, double& i) {
    o = 0;
    i = 0;
    // Splits v between other and exempt, other first and up to its own amount. With v 10, outras 4
    // and isentas 6, o is 4 and i is 6. With isentas 0 the remaining 6 goes to neither, since
    // isentas only decides whether the rest is assigned.
    if (outras != 0) o = outras < v ? outras : v;
    if (v - o != 0 && isentas != 0) i = v - o;
}

void TnRegistroFiscal::IniciarIPINaoCreditado(bool detalhe) {
    // The map is created the first time detail is wanted; while it is null PegarIPINaoCreditado
    // gives zeros. An existing map is emptied even when detalhe is false, so old sums do not reach
    // the next summary.
    if (detalhe && !FLstTotalEstadoCFOP) FLstTotalEstadoCFOP = std::make_unique<std::map<std::string, TnSomaResumo>>();
    if (FLstTotalEstadoCFOP) FLstTotalEstadoCFOP->clear();
}

void TnRegistroFiscal::SomarIPINaoCreditado(const std::string& chave, double outras, double isentas) {
    // Needs a preceding IniciarIPINaoCreditado(true), since the map is used without a null check.
    // A new key starts its own entry, and repeated keys accumulate.
    TnSomaResumo& t = (*FLstTotalEstadoCFOP)[chave];
    t.Isentas += isentas;
    t.Outras += outras;
}

void TnRegistroFiscal::PegarIPINaoCreditado(const std::string& chave, double& outras, double& isentas) const {
    outras = isentas = 0;
    if (!FLstTotalEstadoCFOP) return;
    auto it = FLstTotalEstadoCFOP->find(chave);
    if (it == FLstTotalEstadoCFOP->end()) return;
    outras = it->second.Outras;
    isentas = it->second.Isentas;
}

void TnRegistroFiscal::DeduzirIPINaoCreditado(TnSomaResumo& grupo, const std::string& chave) const {
    double outras = 0, isentas = 0;
    // The key must be spelled as it was in SomarIPINaoCreditado; an unknown key yields zeros and
    // leaves the group unchanged.
    PegarIPINaoCreditado(chave, outras, isentas);
    grupo.Outras -= outras;
    grupo.Isentas -= isentas;
}

bool TnRegistroFiscal::ImprimirTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi, const TnSomaResumo& st,
                                              const std::string& legenda, bool fechar) {
    // ICMS decides for the whole block: without it nothing is printed, not even the separator, and
    // the result is false. The legend goes on the ICMS line only, and the IPI and ST lines follow
    // when they have a value.
    if (!TemValor(icms)) return false;
    ImprimirLinhaSeparadora();
    ImprimirLinhaTotal(" ", legenda, "ICMS", icms, "");
    if (TemValor(ipi)) ImprimirLinhaTotal(" ", " ", "IPI", ipi, "");
    if (TemValor(st)) ImprimirLinhaTotal(" ", " ", "ST", st, "");
    if (fechar) ImprimirLinhaSeparadora();
    return true;
}

// ---- the summaries ----

namespace {
// The amounts of a provider's totals table; the value-added exclusion is
// named differently in each table.
struct TCamposResumo {
    // Fields borrowed from the table, looked up once to spare a search by name on each row; they
    // must not be used after the table is gone.
    TField *Contabil, *Base, *Imposto, *Isentas, *Outras, *ExcAdic;
    TCamposResumo(TnClientDataSet* ds, const char* excAdic)
        : Contabil(ds->FieldByName("ValorContabil")), Base(ds->FieldByName("BaseImposto")),
          Imposto(ds->FieldByName("ValorImposto")), Isentas(ds->FieldByName("IsentasImposto")),
          Outras(ds->FieldByName("OutrasImposto")), ExcAdic(ds->FieldByName(excAdic)) {}
    TnSomaResumo Ler() const {
        // The values are matched by position, so this order must follow that of the amounts in
        // TnSomaResumo.
        return {Contabil->AsFloat(), Base->AsFloat(), Imposto->AsFloat(), Isentas->AsFloat(), Outras->AsFloat(),
                ExcAdic->AsFloat()};
    }
};

// The groups of one state or CFOP: its rows from the current one while
// mesmo() holds, summed under the tax type each counts as, in the order of
// the types.
template <class F, class T>
std::map<int, TnSomaResumo> GruposDoResumo(TnClientDataSet* ds, TField* fTipo, const TCamposResumo& valores, F mesmo,
                                           T tipoNoTotal) {
    // Must be called on a valid row, as the first is read before any test. It leaves the cursor on
    // the first row of the next group, which is why the callers' loops have no Next of their own.
    // The map's ascending keys give ICMS (1), IPI (10) and ST (13). Two type 1 rows with bases 100
    // and 50 come back as one group with 150.
    std::map<int, TnSomaResumo> grupos;
    do {
        grupos[tipoNoTotal(fTipo->AsInteger())].Somar(valores.Ler());
        ds->Next();
    } while (!ds->Eof() && mesmo());
    return grupos;
}
}  // namespace

void TnRegistroFiscal::ImprimirResumoEstado() {
    if (!FTotalEstado) return;
    const TnPerfilRegistro& r = FPerfilRegistro;
    // cdsTotal is shared with the CFOP summary and points into FDMFisco, so it is set and filtered
    // afresh for each summary.
    cdsTotal = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalEstado"));
    cdsTotal->SetFilter(FiltroPeriodo());
    cdsTotal->SetFiltered(true);
    if (cdsTotal->IsEmpty()) return;
    // A forced page end ignores SuppressPageEnd, whereas FimDePagina respects it.
    if (FimDePaginaForcado())
        Rep()->SetCSLIsPageEnd(true);
    else
        FimDePagina();
    FTipoCabecalho = 2;
    TnSomaResumo icms, ipi, st;
    if (r.DescreveResumos) GetParams()->SetValues("pDescrDados", "RESUMO MENSAL DE OPERAÇÕES E PRESTAÇÕES POR ESTADO");
    InicioResumoEstado();
    // Contributors (1) before non-contributors (0).
    if (ResumoPorContribuinte()) {
        // The last argument names the descending field: Contribuinte runs from 1 to 0 while state
        // and tax type stay ascending.
        cdsTotal->AddIndex("Indice", "Contribuinte;SiglaEstado;TipoImposto", ixNone, "Contribuinte");
        cdsTotal->SetIndexName("Indice");
    } else {
        cdsTotal->SetIndexFieldNames("SiglaEstado;TipoImposto");
    }
    // Removes the index on every way out, since adding "Indice" again for the next period would
    // clash with one left behind. The index is deselected before it is deleted.
    auto semIndice = AoSair([&] {
        if (ResumoPorContribuinte()) {
            cdsTotal->SetIndexFieldNames("");
            cdsTotal->DeleteIndex("Indice");
        }
    });
    TField* fEstado = Campo(cdsTotal, "SiglaEstado");
    TField* fTipo = Campo(cdsTotal, "TipoImposto");
    TField* fContribuinte = Campo(cdsTotal, "Contribuinte");
    const TCamposResumo valores(cdsTotal, "ExVlrAdicional");
    TField* fNome = Campo(cdsEstado, "NomeEstado");
    auto tipoNoTotal = [this](int tipo) { return TipoNoTotal(tipo); };
    std::string contribuinte;
    bool primeira = true;
    // Key of a group: "SP" alone, or "1|SP" when split by contributor, so that one state's two
    // halves remain separate groups. The adjustment hooks receive the same text.
    auto doEstado = [&] {
        return (ResumoPorContribuinte() ? fContribuinte->AsString() + "|" : std::string()) + fEstado->AsString();
    };
    cdsTotal->First();
    while (!cdsTotal->Eof()) {
        // contribuinte starts empty, so the first row already prints a heading; afterwards one
        // appears whenever the value changes.
        if (ResumoPorContribuinte() && fContribuinte->AsString() != contribuinte) {
            const bool contrib = fContribuinte->AsInteger() == 1;
            // The separator closes the contributors' part, so it is left out when the summary
            // opens with non-contributors.
            if (!contrib && !primeira) ImprimirLinhaSeparadora();
            LimparLinha();
            RepParam("pDescricao", contrib ? "** Operações com contribuintes" : "** Operações com não contribuintes");
            FecharPaginaCheia(13);
            RepPrintSection(12);
            contribuinte = fContribuinte->AsString();
        }
        primeira = false;
        // State and key are copied now because GruposDoResumo moves the cursor on: inside the loop
        // below, fEstado already belongs to the next state or to the end of the table.
        const std::string uf = fEstado->AsString();
        const std::string doGrupo = doEstado();
        for (auto& [tipo, grupo] : GruposDoResumo(cdsTotal, fTipo, valores, [&] { return doEstado() == doGrupo; }, tipoNoTotal)) {
            FTipoImposto = tipo;
            if (tipo == 1) {
                // A state missing from cdsEstado prints a blank name rather than stopping the run.
                const std::string nome = cdsEstado->FindKey({uf}) ? fNome->AsString() : " ";
                AjustarGrupoICMS(grupo, doGrupo);
                ImprimirLinhaSeparadora();
                ImprimirLinhaTotal(uf, nome, "ICMS", grupo, uf);
                // Added after AjustarGrupoICMS, so the period total agrees with the lines printed
                // above it.
                icms.Somar(grupo);
            } else if (tipo == 10) {
                // When the IPI is not shown it stays out of the total as well.
                if (ImprimeIPINoResumo()) {
                    AjustarGrupoIPI(grupo, doGrupo);
                    ImprimirLinhaTotal(" ", " ", "IPI", grupo, uf);
                    ipi.Somar(grupo);
                }
            } else if (tipo == 13) {
                ImprimirLinhaTotal(" ", " ", r.LegendaSTResumo, grupo, uf);
                st.Somar(grupo);
            }
        }
    }
    if (r.TotalNoResumoEstado) ImprimirTotaisImpostos(icms, ipi, st, "Total do Período", false);
    const int fechamento = Grafico() ? r.FechamentoResumos.Grafico : r.FechamentoResumos.Outros;
    // A profile value of 0 means that this mode has no closing section.
    if (fechamento) Rep()->RepPrintSection(fechamento);
}

void TnRegistroFiscal::ImprimirResumoCFOP() {
    if (!FTotalCFOP) return;
    const TnPerfilRegistro& r = FPerfilRegistro;
    // Runs before the emptiness test, so it is called even for a period without rows;
    // FimResumoCFOP is reached only when the summary was printed.
    InicioResumoCFOP();
    cdsTotal = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalCFOP"));
    cdsTotal->SetFilter(FiltroPeriodo());
    cdsTotal->SetFiltered(true);
    if (cdsTotal->IsEmpty()) return;
    FTipoCabecalho = 2;
    if (FimDePaginaForcado())
        Rep()->SetCSLIsPageEnd(true);
    else
        FimDePagina();
    // Subtotals by the CFOP's first digit (in the state, other states,
    // abroad): ICMS, IPI, ST.
    TnSomaResumo subtotal[3][3], icms, ipi, st;
    if (r.DescreveResumos) GetParams()->SetValues("pDescrDados", "RESUMO MENSAL DE OPERAÇÕES E PRESTAÇÕES POR CFOP");
    cdsTotal->SetIndexFieldNames("CodigoCFOP;TipoImposto");
    TField* fCFOP = Campo(cdsTotal, "CodigoCFOP");
    TField* fTipo = Campo(cdsTotal, "TipoImposto");
    const TCamposResumo valores(cdsTotal, "VlrExAdicional");
    TField* fDescricao = Campo(cdsCFOP, "DescrCFOP");
    static const char* const kSubtotais[3] = {"*** Subtotal no Estado", "*** Subtotal nos Outros Estados",
                                              "*** Subtotal Exterior"};
    auto tipoNoTotal = [this](int tipo) { return TipoNoTotal(tipo); };
    cdsTotal->First();
    while (!cdsTotal->Eof()) {
        const std::string cfop = fCFOP->AsString();
        // A CFOP that does not begin with a digit ends the run with the conversion error.
        const int digito = StrToInt(cfop.substr(0, 1)) - DigitoSubtotal();
        TnSomaResumo* sub = digito >= 0 && digito <= 2 ? subtotal[digito] : nullptr;
        const std::string codigo = Nfissfuncoes_u::FormatarCFOP(cfop);
        for (auto& [tipo, grupo] : GruposDoResumo(cdsTotal, fTipo, valores, [&] { return fCFOP->AsString() == cfop; }, tipoNoTotal)) {
            FTipoImposto = tipo;
            if (tipo == 1) {
                std::string descricao = " ";
                // A CFOP that is not a number is searched as 0 instead of raising an error; if
                // nothing is found the description stays blank.
                if (cdsCFOP->FindKey({StrToIntDef(cfop, 0)})) descricao = fDescricao->AsString();
                AjustarGrupoICMS(grupo, cfop);
                ImprimirLinhaTotal(codigo, descricao, "ICMS", grupo, cfop);
                if (sub) sub[0].Somar(grupo);
                icms.Somar(grupo);
                // Receives the IPI subtotal and the period total to add to. The first is null when
                // the CFOP has no subtotal, so every implementation must accept that.
                ColherIPIDetalhe(sub ? &sub[1] : nullptr, ipi);
            } else if (tipo == 13) {
                ImprimirLinhaTotal(codigo, " ", r.LegendaSTResumo, grupo, cfop);
                if (sub) sub[2].Somar(grupo);
                st.Somar(grupo);
            } else if (tipo == 10 && ImprimeIPINoResumo()) {
                AjustarGrupoIPI(grupo, cfop);
                ImprimirLinhaTotal(codigo, " ", "IPI", grupo, cfop);
                if (sub) sub[1].Somar(grupo);
                ipi.Somar(grupo);
            }
        }
        // The cursor is already on the next CFOP, so a change of first digit, or the end, closes
        // the subtotal. For 5102, 5405 and 6102 it is printed after 5405 and again after 6102.
        // This needs the index by CodigoCFOP, which keeps equal first digits together.
        if (sub && (cdsTotal->Eof() || fCFOP->AsString().substr(0, 1) != cfop.substr(0, 1)))
            ImprimirTotaisImpostos(sub[0], sub[1], sub[2], kSubtotais[digito], true);
    }
    ImprimirTotaisImpostos(icms, ipi, st, "Total do Período", false);
    const int fechamento = Grafico() ? r.FechamentoResumos.Grafico : r.FechamentoResumos.Outros;
    if (fechamento) Rep()->RepPrintSection(fechamento);
    FimResumoCFOP();
}

void TnRegistroFiscal::ImprimirObservacao() {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    TnpqPowerParam* p = FDMObs->Params();
    p->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    p->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    p->SetValues("pDataInicial", DateToStr(linha.Inicial));
    p->SetValues("pDataFinal", DateToStr(linha.Final));
    // Executed for each period because the dates change, and cdsObs is then taken from the new
    // result. Without observations not even the heading is printed.
    FDMObs->Executar();
    cdsObs = Nutildb::CDSM(FDMObs->FindComponent("nClientDataSet"));
    if (cdsObs->IsEmpty()) return;
    ixOBS_Texto = Campo(cdsObs, "Texto")->Index();
    // Selects header type 0, so a page begun from here on no longer gets the column header of the
    // summaries.
    FTipoCabecalho = 0;
    const TnBandasObservacao& b = FPerfilRegistro.Observacao;
    RepPrintSection(Grafico() ? b.Cabecalho.Grafico : b.Cabecalho.Outros);
    for (cdsObs->First(); !cdsObs->Eof(); cdsObs->Next()) {
        const std::string texto = cdsObs->Fields(ixOBS_Texto)->AsString();
        // Text mode sends the whole observation to a single section; only graphic mode breaks it
        // into lines.
        if (!Grafico()) {
            RepParam("pDescricao", texto);
            RepPrintSection(b.Linha.Outros);
            continue;
        }
        // The list is reused, so it is cleared for each observation. WrapText then works on it
        // with FEtqObs as the measure, and each resulting string becomes one printed line.
        FStrTemp->Clear();
        FStrTemp->SetText(texto);
        Rep()->WrapText(FStrTemp.get(), FEtqObs, true, true);
        for (int i = 0; i < FStrTemp->Count(); ++i) {
            // Room is checked before every line, so a long observation can continue on the next
            // page; section 14 closes the full page before it ends.
            if (!Rep()->DelphiCanPrintSection(22)) {
                RepPrintSection(14);
                RepEndOfPage(true);
            }
            RepParam("pDescricao", FStrTemp->Strings(i));
            RepPrintSection(b.Linha.Grafico);
        }
        // Emptied first so that the extra section after each observation comes out as a blank line
        // rather than repeating its last one.
        RepParam("pDescricao", "");
        TnImpressorBlocos::ImprimirSeCouber(*Rep(), b.Linha.Grafico);
    }
    // Closes the block on the last page, as section 14 does above for each full one.
    if (Grafico()) RepPrintSection(14);
}
