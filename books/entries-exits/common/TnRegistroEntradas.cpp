#include "TnRegistroEntradas.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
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
    } else {
        ImprimirPeriodoSemMovimentacao(false);
    }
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
    LiberarProprios();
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
