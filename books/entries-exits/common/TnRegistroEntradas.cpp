#include "TnRegistroEntradas.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nfissfuncoes_u.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {
const char* const kTitulo = "L I V R O  R E G I S T R O   D E   E N T R A D A S";
}

TnRegistroEntradas::TnRegistroEntradas(TnrwReport* _ARep) : TnLivro(_ARep) {
    FPerfil.TipoLivro = 1;
    FPerfil.TermoTexto = "rpOpeningClosingTerms";
    FPerfil.TermoGrafico = "rpOpeningClosingTermsGrafico";
    FPerfil.TermoTextoPaisagem = "rpOpeningClosingTermsPaisagem";
    FPerfil.TermoGraficoPaisagem = "rpOpeningClosingTermsGraficoPaisagem";
    FPerfil.ConfirmarNaNuvem = false;
    FPerfil.ValidarAntesDeConfirmar = false;
    FPerfil.MensagemDataInicialInvalida = "Data inicial inválida.";
    FPerfil.MensagemDataFinalInvalida = "Data final inválida.";
    FPerfil.MensagemOrdemDatas = "A Data Inicial deve ser menor que a Data Final!";
    FPerfil.EnviarDataEncExercSocial = true;
    FPerfil.EnviarCodigoCont = true;
    FPerfil.ValorCabecalho144 = true;
    FPerfil.BandaTexto = 16;
    FPerfil.BandaFechamento = 14;
    FPerfil.BandaTesteFim = 14;
    FPerfil.EtiquetaTexto = "EtiSemMovimento";
    FPerfil.VariavelTexto = "pDescricao";
    FPerfil.LegendaSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";
    FPerfil.LimparQuebraNoPeriodo = true;
    FPerfil.AvisarSemNumeracao = true;
    FPerfil.Progresso = true;
}

TnRegistroEntradas::~TnRegistroEntradas() = default;

TnrwNomesUsados TnRegistroEntradas::NomesDaDefinicao() const {
    TnrwNomesUsados n = TnLivro::NomesDaDefinicao();
    for (const char* p : {"pRelatorioComposto", "pImprimirDadosPessoa", "pListarEmitentes", "pEmitirLinhaH",
                          "pTotaisEstado", "pTotaisNatureza", "pImprimirComplementar", "pTotalizacao", "pOrdenar",
                          "pDetalharIPI", "pTipoLivro"})
        n.Parametros.push_back(p);
    for (const auto& [codigo, c] : FPerfilEntradas.CabecalhosColunas) {
        if (c.BandaGrafico) n.Bandas.push_back(c.BandaGrafico);
        if (c.BandaOutros) n.Bandas.push_back(c.BandaOutros);
        for (const auto& f : c.Formas) n.Objetos.push_back(f);
    }
    for (const TnBandasEmitentes* b : {&FPerfilEntradas.BandasEmitentesGrafico, &FPerfilEntradas.BandasEmitentesOutros}) {
        for (int x : b->Cabecalho) n.Bandas.push_back(x);
        for (int x : b->QuebraAntes) n.Bandas.push_back(x);
        for (int x : b->QuebraDepois) n.Bandas.push_back(x);
        n.Bandas.push_back(b->Linha);
        n.Bandas.push_back(b->Fechamento);
    }
    // The closing blocks.
    const TnPerfilEntradas& e = FPerfilEntradas;
    for (int x : {9, 10, 13, 14, 22, 23, 24, e.BandaQuebraSubstituicao, e.FechamentoSubstituicao.Grafico,
                  e.FechamentoSubstituicao.Outros, e.BandaQuebraAnexo, e.FechamentoAnexos, e.FechamentoResumos.Grafico,
                  e.FechamentoResumos.Outros, e.CabecalhoOutrasOperacoes.Grafico, e.CabecalhoOutrasOperacoes.Outros,
                  e.LinhaOutrasOperacoes.Grafico, e.LinhaOutrasOperacoes.Outros})
        if (x) n.Bandas.push_back(x);
    n.Objetos.push_back("LinhaHTotal");
    for (const char* v : {"pDescricao", "pData", "pNumeroCheque", "pValor"}) n.Variaveis.push_back(v);
    if (e.DescreveResumos) n.Variaveis.push_back("pDescrDados");
    for (const auto& f : FPerfil.FormasRetrato) n.Objetos.push_back(f);
    for (const char* o : {"etiDetalheCurto", "etiObservacao"}) n.Objetos.push_back(o);
    for (const char* v : {"pAno", "pTitulo", "pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni",
                          "pDataPeriodoFim", "pDataEntrada", "pNumeroNF", "pEspecieNF", "pSerieNF", "pDataEmissao",
                          "pCodigoPessoa", "pSiglaEstado", "pValorContabil", "pContaCtbLivro", "pCodigoCFOP",
                          "pImposto", "pBaseCalculo", "pAliquota", "pValorImposto", "pDetalhe", "pCodigo", "pEmitente",
                          "pUF", "pInscrFeder", "pInscrEst"})
        n.Variaveis.push_back(v);
    return n;
}

// ---- lookups ----

TnpqLabel* TnRegistroEntradas::Rotulo(const std::string& nome) const {
    TnpqObjeto* o = Rep()->ObjectByName(nome);
    if (!o) throw Exception(Rep()->Definicao().Report + ": rótulo '" + nome + "' não existe na definição do relatório");
    auto* l = dynamic_cast<TnpqLabel*>(o);
    if (!l) throw Exception(Rep()->Definicao().Report + ": o objeto '" + nome + "' não é um rótulo");
    return l;
}

TnpqShape* TnRegistroEntradas::Forma(const std::string& nome) const {
    auto* s = dynamic_cast<TnpqShape*>(Rep()->ObjectByName(nome));
    if (!s) throw Exception(Rep()->Definicao().Report + ": forma '" + nome + "' não existe na definição do relatório");
    return s;
}

TField* TnRegistroEntradas::Campo(TnClientDataSet* ds, const std::string& nome) { return ds->FieldByName(nome); }

int TnRegistroEntradas::CodigoEmpresa() const { return CdsEstab()->FieldByName("CodigoEmpresa")->AsInteger(); }
int TnRegistroEntradas::CodigoEstab() const { return CdsEstab()->FieldByName("CodigoEstab")->AsInteger(); }
std::string TnRegistroEntradas::SiglaEstadoFilial() const { return CdsEstab()->FieldByName("SIGLAESTADO")->AsString(); }

// ---- the run ----

void TnRegistroEntradas::LerParametros() {
    auto um = [&](const char* nome) { return StrToIntDef(RepParam(nome), 0) == 1; };
    FRelatorioComposto = um("pRelatorioComposto");
    FListarEmitente = um("pImprimirDadosPessoa");
    FListarEmitentes = um("pListarEmitentes");
    FTotalizacao = StrToIntDef(RepParam("pTotalizacao"), 3);
    FEmitirLinhaHorizontal = um("pEmitirLinhaH") && StrToIntDef(RepParam("ReportFor"), 0) == 1;
    FTotalEstado = um("pTotaisEstado");
    FTotalCFOP = um("pTotaisNatureza");
    FImprimirComplementar = um("pImprimirComplementar");
    FOrdem = StrToIntDef(RepParam("pOrdenar"), 1);
    GetParams()->SetValues("pAno", IntToStr(YearOf(DataInicial())));
    LerParametrosProprios();
}

int TnRegistroEntradas::TipoLivro() const { return StrToIntDef(RepParam("pTipoLivro"), 1); }
std::string TnRegistroEntradas::TextoTipoLivro() const { return RepParam("pTipoLivro"); }

bool TnRegistroEntradas::CandidatoQuebraMes(TDateTime proximoFinal) const {
    return CandidatoPorRegra(TnQuebraMes::MesDiferente, proximoFinal);
}

void TnRegistroEntradas::PrepararPassada() {
    if (!SegundaPassagem() && !FRelatorioComposto) {
        GetParams()->SetValues("pTitulo", kTitulo);
        GetParams()->SetValues("pTipoLivro", "1");
    }
    FEtqTemp = Rotulo("etiDetalheCurto");
    FEtqObs = Grafico() ? Rotulo("etiObservacao") : nullptr;
    TomarEtiquetas();
    if (SegundaPassagem()) return;
    FStrTemp = std::make_unique<TStringList>();
    CriarListas();
    cdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(DataInicial(), DataFinal(), FTotalizacao);
    cdsPeriodo->SetIndexFieldNames("Seq");
    FDMFisco = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
    TnpqPowerParam* p = FDMFisco->Params();
    p->SetValues("pEntrada", "1");
    p->SetValues("pListarICMS", "1");
    p->SetValues("pListarIPI", "1");
    p->SetValues("pListarSubTribut", "1");
    p->SetValues("pListarPISCOFINS", "1");
    p->SetValues("pListarCompl", "1");
    p->SetValues("pTotalEstado", FTotalEstado ? "1" : "0");
    p->SetValues("pTotalCFOP", FTotalCFOP ? "1" : "0");
    auto pessoa = [&] { p->SetValues("pListarDadosPessoa", FListarEmitente ? "1" : "0"); };
    auto ipi = [&] { p->SetValues("pDetalharIPI", RepParam("pDetalharIPI")); };
    if (FPerfilEntradas.DadosPessoaAntesDeIPI) {
        pessoa();
        ipi();
    } else {
        ipi();
        pessoa();
    }
    FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
    FDMObs->Params()->SetValues("pTipoLivro", RepParam("pTipoLivro"));
}

std::vector<TnPeriodoLivro> TnRegistroEntradas::Periodos() {
    std::vector<TnPeriodoLivro> out;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        out.push_back({cdsPeriodo->FieldByName("DataInicial")->AsDateTime(),
                       cdsPeriodo->FieldByName("DataFinal")->AsDateTime()});
    return out;
}

void TnRegistroEntradas::AntesEstabelecimento() {
    InicioEstabelecimento();
    TnpqPowerParam* p = FDMFisco->Params();
    p->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    p->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    p->SetValues("pDataInicial", DateToStr(DataInicial()));
    p->SetValues("pDataFinal", DateToStr(DataFinal()));
    FDMFisco->Executar();
    cdsEntrada = Nutildb::CDSM(FDMFisco->FindComponent("nClientDataSet"));
    cdsCFOP = Nutildb::CDSM(FDMFisco->FindComponent("cdsCFOP"));
    cdsCFOP->SetIndexFieldNames("CodigoCFOP");
    cdsOperacaoFis = Nutildb::CDSM(FDMFisco->FindComponent("cdsOperacaoFis"));
    cdsOperacaoFis->SetIndexFieldNames("CodigoOperacaoFis");
    cdsPISCOFINS = Nutildb::CDSM(FDMFisco->FindComponent("cdsPISCOFINS"));
    DadosDoEstabelecimento();
    AtribuirCamposProprios();
}

void TnRegistroEntradas::PrepararPeriodo() {
    FTipoCabecalho = 1;
    IniciarPeriodo();
}

void TnRegistroEntradas::ImprimirPeriodo() {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    cdsEntrada->SetFilter(FPerfilEntradas.FiltroDocumentos + " and DataLctoFis >= " +
                          Nutil::ValorParaFiltro(Variant::FromDate(linha.Inicial), TFieldType::ftDate) +
                          " and DataLctoFis <= " +
                          Nutil::ValorParaFiltro(Variant::FromDate(linha.Final), TFieldType::ftDate));
    cdsEntrada->SetFiltered(true);
    cdsEntrada->SetIndexFieldNames(
        FOrdem == 1 ? "DATALCTOFIS;CODIGOPESSOA;NUMERONF;ESPECIENF;SERIENF;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO;"
                    : "DATALCTOFIS;CHAVELCTO;NUMERONF;ESPECIENF;SERIENF;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO;");
    if (!cdsEntrada->IsEmpty()) {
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
    if (SiglaEstadoFilial() == "GO") ImprimirOutrasOperacoes();
}

void TnRegistroEntradas::DepoisUltimoPeriodo() {
    if (!FListarEmitentes) return;
    const int anterior = FTipoCabecalho;
    auto restaurar = AoSair([&] { FTipoCabecalho = anterior; });
    FTipoCabecalho = FPerfilEntradas.CodigoEmitentes;
    ImprimirListaEmitentes();
}

void TnRegistroEntradas::FimPassada() {
    RepParam("pRelatorioComposto", "0");
    FimPassadaPropria();
}

void TnRegistroEntradas::LiberarModulos() {
    cdsEntrada = cdsCFOP = cdsOperacaoFis = cdsPISCOFINS = nullptr;
    FDMFisco.reset();
    FDMObs.reset();
    Nutildb::DestruirSQL(cdsPeriodo);
    FStrTemp.reset();
    cdsMovimentoIPI = nullptr;
    FGerarMovimentoIPI.reset();
    Nutildb::DestruirSQL(cdsCFOPICMSSP);
    LiberarProprios();
}

void TnRegistroEntradas::CarregarOutrasCFOPDet(const std::string& sql, const std::string& indice) {
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                   Variant::FromDate(PeriodoFinal())};
    if (!cdsCFOPICMSSP)
        cdsCFOPICMSSP = Nutildb::ExecutarSQL(sql, valores, true, true, -1, "", nullptr, true);
    else
        Nutildb::RefreshSQL(cdsCFOPICMSSP, valores, true);
    cdsCFOPICMSSP->SetIndexFieldNames(indice);
}

void TnRegistroEntradas::CarregarMovimentoIPI(bool porAliquota) {
    cdsMovimentoIPI = nullptr;
    auto m = std::make_unique<TnFisListarMovimentoIPI>();
    m->FCodigoEmpresa = CodigoEmpresa();
    m->FCodigoEstab = CodigoEstab();
    m->FDataInicial = PeriodoInicial();
    m->FDataFinal = PeriodoFinal();
    m->FEhLivroIPI = false;
    m->FQuebrarPorAliquota = porAliquota;
    m->Executar();
    FGerarMovimentoIPI = std::move(m);
    cdsMovimentoIPI = FGerarMovimentoIPI->FCdsMovimentoIPI;
}

void TnRegistroEntradas::AgruparSubstituicao(const std::string& indiceDepois) {
    TnClientDataSet* d = cdsEntrada;
    const std::string anterior = d->IndexFieldNames();
    d->SetIndexFieldNames("TIPOIMPOSTO;CHAVELCTO");
    TField* chave = d->FieldByName("CHAVELCTO");
    TField* campos[] = {d->FieldByName("BaseImposto"), d->FieldByName("ValorImposto"), d->FieldByName("IsentasImposto"),
                        d->FieldByName("OutrasImposto")};
    d->SetRange({13}, {13});
    d->First();
    while (!d->Eof()) {
        const std::string k = chave->AsString();
        double soma[4] = {0, 0, 0, 0};
        std::vector<TBookmark> linhas;
        for (; !d->Eof() && chave->AsString() == k; d->Next()) {
            for (int i = 0; i < 4; ++i) soma[i] += campos[i]->AsFloat();
            linhas.push_back(d->GetBookmark());
        }
        const bool fim = d->Eof();
        const TBookmark seguinte = fim ? TBookmark{} : d->GetBookmark();
        d->GotoBookmark(linhas.back());
        d->Edit();
        for (int i = 0; i < 4; ++i) campos[i]->SetAsCurrency(soma[i]);
        d->Post();
        for (std::size_t i = 0; i + 1 < linhas.size(); ++i) {
            d->GotoBookmark(linhas[i]);
            d->Delete();
        }
        if (fim) break;
        d->GotoBookmark(seguinte);
    }
    d->CancelRange();
    d->SetIndexFieldNames(indiceDepois.empty() ? anterior : indiceDepois);
}

// ---- page events and special pages ----

void TnRegistroEntradas::ImprimirCabecalhoColunas() {
    auto it = FPerfilEntradas.CabecalhosColunas.find(FTipoCabecalho);
    if (it == FPerfilEntradas.CabecalhosColunas.end()) return;
    const TnCabecalhoColunas& c = it->second;
    const int banda = Grafico() ? c.BandaGrafico : c.BandaOutros;
    if (banda == 0) return;
    if (Grafico())
        for (const auto& f : c.Formas) Forma(f)->Visible = true;
    RepPrintSection(banda);
    if (Grafico())
        for (const auto& f : c.Formas) Forma(f)->Visible = false;
}

void TnRegistroEntradas::ImprimirPeriodoSemMovimentacao(bool branco) {
    FTipoCabecalho = 1;
    TnLivro::ImprimirPeriodoSemMovimentacao(branco);
}

// ---- shared operations ----

std::string TnRegistroEntradas::FormatarValor(double valor, bool zeroComoTexto) {
    if (valor == 0) return zeroComoTexto ? "0,00" : "";
    return FormatFloat(valor <= 99999999.0 ? "##,###,##0.00" : "########0.00", valor);
}

void TnRegistroEntradas::LimparLinha() {
    TnpqPowerParam* p = GetParams();
    for (const char* v : {"pDataEntrada", "pNumeroNF", "pEspecieNF", "pSerieNF", "pDataEmissao", "pCodigoPessoa",
                          "pSiglaEstado", "pValorContabil", "pContaCtbLivro", "pCodigoCFOP", "pImposto", "pBaseCalculo",
                          "pAliquota", "pValorImposto", "pSemImposto", "pValorSemImposto", "pDetalhe"})
        p->SetValues(v, "");
    for (const auto& v : FPerfilEntradas.VariaveisLinha) p->SetValues(v, "");
}

std::string TnRegistroEntradas::LinhaInscricao(int tipo, const std::string& federal, const std::string& estadual,
                                               const std::string& uf) const {
    if (Grafico()) {
        const char* rotulo = tipo == 1 ? "CPF: " : tipo == 2 ? "CNPJ: " : tipo == 3 ? "CEI: " : nullptr;
        if (rotulo) return rotulo + federal + "    " + estadual + "   " + uf;
        if (tipo == 4) return "Ins.Estadual: " + estadual + "    " + uf;
        return "";
    }
    if (tipo == 4) return estadual + "  " + uf;
    return federal + "  " + estadual + " " + uf;
}

void TnRegistroEntradas::PreencherCabecalhoComum() {
    FTemIPI = StrToIntDef(FDMFisco->Params()->GetValues("pResultTemIPI"), 0) == 1;
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = GetParams();
    p->SetValues("pNomeEstab", estab->FieldByName("NomeEmpresa")->AsString());
    // A kind outside CPF, CNPJ and CEI prints as a CNPJ.
    const int tipo = estab->FieldByName("TipoInscr")->AsInteger();
    const TnTipoInscrFederal kind = tipo == 1 ? tifCPF : tipo == 3 ? tifCEI : tifCNPJ;
    p->SetValues("pInscrFed", Vexfuncoes_u::FormatarInscrFederal(kind, estab->FieldByName("InscrFederal")->AsString(),
                                                                  CodigoEmpresa(), true));
    p->SetValues("pInscrEstad", "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(
                                                             estab->FieldByName("InscrEstad")->AsString()));
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
}

void TnRegistroEntradas::ImprimirListaEmitentes() {
    if (!FPerfilEntradas.TituloEmitentes.empty()) GetParams()->SetValues("pDescricao", FPerfilEntradas.TituloEmitentes);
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
        if (!Rep()->DelphiCanPrintSection(22)) {
            for (int x : b.QuebraAntes) RepPrintSection(x);
            Rep()->SetCSLIsPageEnd(true);
            for (int x : b.QuebraDepois) RepPrintSection(x);
        }
    }
    RepPrintSection(b.Fechamento);
}

void TnRegistroEntradas::ImprimirLinhaSeparadora() {
    if (!Grafico() || !Rep()->DelphiCanPrintSection(22)) return;
    TnpqShape* linha = Forma("LinhaHTotal");
    linha->Visible = false;
    RepPrintSection(13);
    linha->Visible = true;
}

// ---- the closing blocks of a period ----

void TnRegistroEntradas::FimDePagina() {
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// The period's own dates, as the period table lists them.
std::string TnRegistroEntradas::FiltroPeriodo() const {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    return "DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(linha.Inicial), TFieldType::ftDate) +
           " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(linha.Final), TFieldType::ftDate);
}

std::string TnRegistroEntradas::MontarListaOperacoes(const std::vector<double>& codigos) {
    std::string s;
    for (double c : codigos) s += (s.empty() ? "" : ", ") + FloatToStr(c);
    return s;
}

namespace {
std::vector<double> CodigosSubstituicao(const std::string& uf) {
    if (uf == "SC") return {11400, 11401, 11404, 11410, 11411, 11412, 11420, 11414, 11422};
    if (uf == "RS") return {11400, 11401, 11404, 11413};
    if (uf == "PA") return {11400, 11401, 11404, 11415, 11416, 11417, 11418, 11419};
    if (uf == "AP") return {11400, 11401, 11404, 11421};
    return {11400, 11401, 11404, 11402};
}
}  // namespace

void TnRegistroEntradas::ImprimirOperacoesSubstituicao() {
    if (!FImprimirComplementar) return;
    TnClientDataSet* d = cdsEntrada;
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
    FTipoCabecalho = 1;
    const std::string indice = d->IndexFieldNames();
    d->SetIndexFieldNames("TipoImposto;CodigoOperacaoFis;SiglaEstado");
    TField* fTipo = Campo(d, "TipoImposto");
    TField* fOperacao = Campo(d, "CodigoOperacaoFis");
    TField* fEstado = Campo(d, "SiglaEstado");
    TField* fBase = Campo(d, "BaseImposto");
    TField* fImposto = Campo(d, "ValorImposto");
    TField* fAliquota = Campo(d, "AliqImposto");
    TField* fGrupo = Campo(cdsOperacaoFis, "CodigoGruOperacaoFis");
    TField* fDescricao = Campo(cdsOperacaoFis, "DescrOperacaoFis");
    TnpqPowerParam* p = GetParams();
    const bool zeroEmBranco = ImpostoZeroEmBrancoST();
    std::string operacao, estado;
    double baseOperacao = 0, impostoOperacao = 0, baseEstado = 0, impostoEstado = 0;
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
        FTipoImposto = fTipo->AsInteger();
        const double base = fBase->AsFloat(), imposto = fImposto->AsFloat();
        if (base + imposto == 0) {
            d->Next();
            continue;
        }
        const std::string codigo = fOperacao->AsString();
        if (codigo != operacao) {
            LimparLinha();
            baseOperacao = impostoOperacao = baseEstado = impostoEstado = 0;
            std::string descricao;
            if (cdsOperacaoFis->FindKey({fOperacao->AsInteger()})) {
                if (fGrupo->AsInteger() == 24) {
                    d->Next();
                    continue;
                }
                descricao = fDescricao->AsString();
            }
            p->SetValues("pDetalhe", " ");
            if (ModeloImpressao() == 2 && Rep()->DelphiCanPrintSection(10)) RepPrintSection(10);
            p->SetValues("pDetalhe", codigo + " " + descricao);
            RepPrintSection(10);
            p->SetValues("pDetalhe", " ");
            if (Rep()->DelphiCanPrintSection(10)) RepPrintSection(10);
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
        const bool st = FTipoImposto == 13;
        if (st) {
            baseEstado += base;
            impostoEstado += imposto;
            estado = fEstado->AsString();
        }
        DepoisLinhaSubstituicao();
        d->Next();
        if (!d->Eof() && fOperacao->AsString() == operacao) {
            if (st && fEstado->AsString() != estado) totalEstado();
            continue;
        }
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

void TnRegistroEntradas::ImprimirAnexos() {
    if (!FImprimirComplementar) return;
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
        if (!primeiro && (uf != estado || tipo != anexo)) fecharEstado();
        LimparLinha();
        if (primeiro || tipo != anexo) {
            const bool total = fecharAnexo();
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
        p->SetValues("pDataEntrada", FormatDateTime("dd / mm", Campo(anexos.get(), "DATALCTOCREDDEB")->AsDateTime()));
        Rep()->RepPrintSection(9);
        anexo = tipo;
        estado = uf;
        primeiro = false;
    }
    // Without entries there is no state group to close.
    if (!primeiro) fecharEstado();
    fecharAnexo();
    if (Grafico() && FPerfilEntradas.FechamentoAnexos) Rep()->RepPrintSection(FPerfilEntradas.FechamentoAnexos);
}

namespace {
// The amounts of a provider's totals table; the value-added exclusion is
// named differently in each table.
struct TCamposResumo {
    TField *Contabil, *Base, *Imposto, *Isentas, *Outras, *ExcAdic;
    TCamposResumo(TnClientDataSet* ds, const char* excAdic)
        : Contabil(ds->FieldByName("ValorContabil")), Base(ds->FieldByName("BaseImposto")),
          Imposto(ds->FieldByName("ValorImposto")), Isentas(ds->FieldByName("IsentasImposto")),
          Outras(ds->FieldByName("OutrasImposto")), ExcAdic(ds->FieldByName(excAdic)) {}
    TnSomaResumo Ler() const {
        return {Contabil->AsFloat(), Base->AsFloat(), Imposto->AsFloat(), Isentas->AsFloat(), Outras->AsFloat(),
                ExcAdic->AsFloat()};
    }
};
}  // namespace

void TnRegistroEntradas::ImprimirResumoEstado() {
    if (!FTotalEstado) return;
    cdsTotal = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalEstado"));
    cdsEstado = Nutildb::CDSM(FDMFisco->FindComponent("cdsEstado"));
    cdsEstado->SetIndexFieldNames("SiglaEstado");
    cdsTotal->SetFilter(FiltroPeriodo());
    cdsTotal->SetFiltered(true);
    if (cdsTotal->IsEmpty()) return;
    FimDePagina();
    FTipoCabecalho = 2;
    TnSomaResumo grupo, icms, ipi, st;
    if (FPerfilEntradas.DescreveResumos)
        GetParams()->SetValues("pDescrDados", "RESUMO MENSAL DE OPERAÇÕES E PRESTAÇÕES POR ESTADO");
    InicioResumoEstado();
    cdsTotal->SetIndexFieldNames("SiglaEstado;TipoImposto");
    TField* fEstado = Campo(cdsTotal, "SiglaEstado");
    TField* fTipo = Campo(cdsTotal, "TipoImposto");
    const TCamposResumo valores(cdsTotal, "ExVlrAdicional");
    TField* fNome = Campo(cdsEstado, "NomeEstado");
    cdsTotal->First();
    while (!cdsTotal->Eof()) {
        const std::string uf = fEstado->AsString();
        const int tipo = fTipo->AsInteger();
        const std::string chave = uf + "-" + IntToStr(tipo);
        FTipoImposto = tipo;
        grupo.Somar(valores.Ler());
        cdsTotal->Next();
        if (!cdsTotal->Eof() && fEstado->AsString() + "-" + IntToStr(fTipo->AsInteger()) == chave) continue;
        const std::string nome = cdsEstado->FindKey({uf}) ? fNome->AsString() : " ";
        if (tipo == 1) {
            AjustarGrupoICMS(grupo, uf);
            ImprimirLinhaSeparadora();
            ImprimirLinhaTotal(uf, nome, "ICMS", grupo, uf);
            icms.Somar(grupo);
        } else if (tipo == 10) {
            if (ImprimeIPINoResumo()) {
                ImprimirLinhaTotal(" ", " ", "IPI", grupo, uf);
                ipi.Somar(grupo);
            }
        } else if (tipo == 13) {
            ImprimirLinhaTotal(" ", " ", FPerfilEntradas.LegendaSTResumo, grupo, uf);
            st.Somar(grupo);
        }
        grupo = TnSomaResumo{};
    }
    if (FPerfilEntradas.TotalNoResumoEstado) ImprimirTotaisImpostos(icms, ipi, st, "Total do Período", false);
    const int fechamento = Grafico() ? FPerfilEntradas.FechamentoResumos.Grafico : FPerfilEntradas.FechamentoResumos.Outros;
    if (fechamento) Rep()->RepPrintSection(fechamento);
}

void TnRegistroEntradas::ImprimirResumoCFOP() {
    if (!FTotalCFOP) return;
    InicioResumoCFOP();
    cdsTotal = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalCFOP"));
    cdsTotal->SetFilter(FiltroPeriodo());
    cdsTotal->SetFiltered(true);
    if (cdsTotal->IsEmpty()) return;
    FTipoCabecalho = 2;
    FimDePagina();
    // Subtotals by the CFOP's first digit 1, 2 and 3: ICMS, IPI, ST.
    TnSomaResumo grupo, subtotal[3][3], icms, ipi, st;
    if (FPerfilEntradas.DescreveResumos)
        GetParams()->SetValues("pDescrDados", "RESUMO MENSAL DE OPERAÇÕES E PRESTAÇÕES POR CFOP");
    cdsTotal->SetIndexFieldNames("CodigoCFOP;TipoImposto");
    TField* fCFOP = Campo(cdsTotal, "CodigoCFOP");
    TField* fTipo = Campo(cdsTotal, "TipoImposto");
    const TCamposResumo valores(cdsTotal, "VlrExAdicional");
    TField* fDescricao = Campo(cdsCFOP, "DescrCFOP");
    static const char* const kSubtotais[3] = {"*** Subtotal no Estado", "*** Subtotal nos Outros Estados",
                                              "*** Subtotal Exterior"};
    cdsTotal->First();
    while (!cdsTotal->Eof()) {
        const std::string cfop = fCFOP->AsString();
        const int tipo = fTipo->AsInteger();
        const std::string chave = cfop + "-" + IntToStr(tipo);
        FTipoImposto = tipo;
        grupo.Somar(valores.Ler());
        cdsTotal->Next();
        if (!cdsTotal->Eof() && fCFOP->AsString() + "-" + IntToStr(fTipo->AsInteger()) == chave) continue;
        std::string descricao = " ";
        // A CFOP that does not begin with a digit ends the run with the conversion error.
        const int digito = StrToInt(cfop.substr(0, 1));
        TnSomaResumo* sub = digito >= 1 && digito <= 3 ? subtotal[digito - 1] : nullptr;
        const std::string codigo = Nfissfuncoes_u::FormatarCFOP(cfop);
        if (tipo == 1) {
            if (cdsCFOP->FindKey({StrToIntDef(cfop, 0)})) descricao = fDescricao->AsString();
            AjustarGrupoICMS(grupo, cfop);
            ImprimirLinhaTotal(codigo, descricao, "ICMS", grupo, cfop);
            if (sub) sub[0].Somar(grupo);
            icms.Somar(grupo);
            ColherIPIDetalhe(sub ? &sub[1] : nullptr, ipi);
        } else if (tipo == 13) {
            ImprimirLinhaTotal(codigo, " ", FPerfilEntradas.LegendaSTResumo, grupo, cfop);
            if (sub) sub[2].Somar(grupo);
            st.Somar(grupo);
        } else if (tipo == 10 && ImprimeIPINoResumo()) {
            ImprimirLinhaTotal(codigo, " ", "IPI", grupo, cfop);
            if (sub) sub[1].Somar(grupo);
            ipi.Somar(grupo);
        }
        if (sub && (cdsTotal->Eof() || fCFOP->AsString().substr(0, 1) != cfop.substr(0, 1)))
            ImprimirTotaisImpostos(sub[0], sub[1], sub[2], kSubtotais[digito - 1], true);
        grupo = TnSomaResumo{};
    }
    ImprimirTotaisImpostos(icms, ipi, st, "Total do Período", false);
    const int fechamento = Grafico() ? FPerfilEntradas.FechamentoResumos.Grafico : FPerfilEntradas.FechamentoResumos.Outros;
    if (fechamento) Rep()->RepPrintSection(fechamento);
    FimResumoCFOP();
}

void TnRegistroEntradas::ImprimirObservacao() {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    TnpqPowerParam* p = FDMObs->Params();
    p->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    p->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    p->SetValues("pDataInicial", DateToStr(linha.Inicial));
    p->SetValues("pDataFinal", DateToStr(linha.Final));
    FDMObs->Executar();
    cdsObs = Nutildb::CDSM(FDMObs->FindComponent("nClientDataSet"));
    if (cdsObs->IsEmpty()) return;
    ixOBS_Texto = Campo(cdsObs, "Texto")->Index();
    FTipoCabecalho = 0;
    RepPrintSection(Grafico() ? 23 : 13);
    for (cdsObs->First(); !cdsObs->Eof(); cdsObs->Next()) {
        const std::string texto = cdsObs->Fields(ixOBS_Texto)->AsString();
        if (!Grafico()) {
            RepParam("pDescricao", texto);
            RepPrintSection(14);
            continue;
        }
        FStrTemp->Clear();
        FStrTemp->SetText(texto);
        Rep()->WrapText(FStrTemp.get(), FEtqObs, true, true);
        for (int i = 0; i < FStrTemp->Count(); ++i) {
            if (!Rep()->DelphiCanPrintSection(22)) {
                RepPrintSection(14);
                RepEndOfPage(true);
            }
            RepParam("pDescricao", FStrTemp->Strings(i));
            RepPrintSection(24);
        }
        RepParam("pDescricao", "");
        if (Rep()->DelphiCanPrintSection(24)) RepPrintSection(24);
    }
    if (Grafico()) RepPrintSection(14);
}

void TnRegistroEntradas::ImprimirOutrasOperacoes() {
    const TnPeriodoLivro& linha = PeriodoDaLista();
    TnClientDataSetPtr operacoes = Nutildb::ExecutarSQL(
        "select OBSERVOUTRAOPERACAOFIS, VALOROUTRAOPERACAOFIS, DATALCTOFIS from OUTRAOPERACAOICMSGO where CODIGOEMPRESA "
        "= :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab and DATALCTOFIS between :pDataInicial and :pDataFinal and "
        "CODIGOOPERACAOFIS = :pCodigoOperacao",
        {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(linha.Inicial), Variant::FromDate(linha.Final), 39801});
    TnpqPowerParam* p = GetParams();
    for (const char* v : {"pData", "pNumeroCheque", "pValor"}) p->SetValues(v, "");
    if (operacoes->IsEmpty()) return;
    const TnBandaModelo& cab = FPerfilEntradas.CabecalhoOutrasOperacoes;
    const TnBandaModelo& lin = FPerfilEntradas.LinhaOutrasOperacoes;
    FTipoCabecalho = FPerfilEntradas.CodigoOutrasOperacoes;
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
    p->SetValues("pData", "Total ");
    p->SetValues("pNumeroCheque", "");
    p->SetValues("pValor", FormatarValor(soma, true));
    RepPrintSection(banda);
}
