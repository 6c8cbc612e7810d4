#pragma once
// The monthly closing map: for each establishment chosen and each month of a
// range of competences, one block of sections on new pages (the tax options
// in force, the billing, purchase and CIAP demonstratives, every federal,
// state and municipal tax), each section under its subtitle and column
// header, both repeated under the page header when a section runs over a
// page. One class: its section steps are split into files by subject.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Nfederal.h"
#include "TnFichasDACON.h"
#include "TnFichasLALUR.h"
#include "TnClientDataSet.h"
#include "TnContribuicaoPatronal.h"
#include "TnImpressorBlocos.h"
#include "TnQuebra.h"
#include "TnRelatorio.h"

// The frame's bands, which every section prints through: the separator, the
// subtitle (RSubTitulo), the probe (a head stands on the page only while it
// fits), the one-column caption (RTexto) and the text-and-value line.
inline constexpr int kBandaSeparador = 9, kBandaSubTitulo = 10, kBandaSonda = 11, kBandaDescricao = 12,
                     kBandaLinhaValor = 13;

// An ECF block: the provider's table and its title.
struct TnBlocoECF {
    const char* Tabela;
    const char* Titulo;
};

class TfrMonthlyClosingMap : public TnRelatorio {
public:
    explicit TfrMonthlyClosingMap(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.118.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    enum class TTipoApuIRPJCSLL : std::uint8_t { tApuDIPJ = 0, tApuECF = 1 };

    // ---- the run (frMonthlyClosingMap.cpp)
    void Imprimir() override;
    void AposCabecalho() override;
    void LerParametros();
    void ValidarParametros();
    void CriarPeriodos();
    void CarregarEstabelecimentos();
    void ImprimirEstabelecimento();
    void ImprimirMes();
    void ConsultarRegimeLALUR();
    void ImprimirImpostosFederais();
    void ImprimirImpostosEstaduais();

    // ---- the section frame (frMonthlyClosingMapSecao.cpp)
    // The band of the current section's column header, repeated with the
    // subtitle under every page header.
    int DetalheCabecalho() const { return FBlocos.DetalheTitulo(); }
    void DefinirDetalheCabecalho(int banda);
    void ImprimirCabecalhoSecao();
    void FecharSecao();
    void ImprimirSeparador(bool tracejado);
    void ImprimirSubTituloVazio();
    void ImprimirCabecalhoQuadro();
    void ImprimirLinhaValor(const std::string& texto, double valor, bool formatar);
    void ImprimirLinha5Valores(const std::string& texto, const TnDoubleArray& totais, int banda);
    void ImprimirLinha3Valores(const std::string& texto, const TnDoubleArray& totais, int banda);
    void ImprimirLinha3ValoresIniciais(const std::string& texto, const TnDoubleArray& totais, int banda);
    void ImprimirLinhaTotalGeral(const std::string& texto, const TnDoubleArray& totais, int banda,
                                 const std::string& formato);
    static void ZerarTotais(TnDoubleArray& totais);
    static void SomarTotais(TnDoubleArray& acumulado, const TnDoubleArray& parcela);
    void LimparLinhaValores();
    void LimparLinha();
    // Prints a band of the section's head in place (never twice on the page
    // it opens).
    void ImprimirBandaCabecalho(std::initializer_list<int> bandas);

    // ---- lookups (frMonthlyClosingMapConsultas.cpp)
    bool ExistePeriodoApurado(int tipo, rtl::TDateTime inicio = 0, rtl::TDateTime fim = 0);
    bool ICMSNaoApurado();
    std::string PegarDescrImposto(int codigo, int variacao);
    void CarregarTotalCFOP(TnClientDataSetPtr& cursor, const std::string& codigos);
    void ImprimirIPIPorPeriodo(TnClientDataSet& dados);
    std::string PegarEstabSCP(int codigo);
    static std::string DescrTipoEstabelecimento(int tipo);

    // ---- operations of several sections (frMonthlyClosingMapOperacoes.cpp)
    static std::string NomeColunaMes(rtl::TDateTime data);
    void ImprimirQuadroDescricaoValor(const std::string& titulo, const std::string& legenda, TnClientDataSet* dados,
                                      bool filtrar, bool fechar, const std::string& condicao, int tipo);
    void CarregarImpostoVencimento(int codigo, int variacao);
    void CarregarTotalPorData(int inicial, int final, TnClientDataSetPtr& cursor, const std::string& tabela);
    void CarregarComplementar(int inicial, int final);
    void CarregarOutraOperacao(int inicial, int final, TnClientDataSetPtr& cursor, const std::string& tabela,
                               const std::string& colunas);
    std::string DescrOperacao(int codigo, const std::string& texto, bool comCodigo);
    void ImprimirOutrasOperacoes(int inicial, int final, TnClientDataSetPtr& cursor, const std::string& tabela,
                                 const std::string& colunas);
    void ImprimirOperacoesComplementares(int inicial, int final);

    // ---- the demonstratives (frMonthlyClosingMapDemonstrativos.cpp)
    void ImprimirDemonstrativoFaturamento();
    void ImprimirDemonstrativoCompras();
    void ImprimirDemonstrativoIsentasCIAP();
    struct TDemonstrativo;
    void ImprimirDemonstrativo(const TDemonstrativo& d, TnClientDataSetPtr& cursor);
    void ImprimirTabelaTotalCFOP(const TDemonstrativo& d, TnClientDataSet& cursor);
    static double CalcularFator(double a, double b);

    // ---- the tax options and their summary (frMonthlyClosingMapOpcoes.cpp)
    void CarregarOpcaoTributaria();
    bool CarregarOpcao(int codigo, const std::string& estado, const std::string& descricao, const std::string& tabela,
                       const std::string& colunas, const std::string& colunaData, bool porEstabelecimento);
    void CarregarOpcaoEFD(int codigo, const std::string& descricao);
    void CarregarOpcaoECF(int codigo, const std::string& descricao);
    void CarregarECFLucroReal(int codigo, const std::string& descricao);
    void CarregarECFLucroPresumido(int codigo, const std::string& descricao);
    void IniciarLinhaECF(int codigo, const std::string& descricao);
    static std::string DescrPeriodoECF(int periodo);
    static std::string DescrIncidenciaEFD(int incidencia);
    void ImprimirOpcaoTributaria();
    // The option of that code is in force in the month (its row current).
    bool OpcaoEmVigor(int codigo) const { return cdsOpcaoTributaria && cdsOpcaoTributaria->FindKey({codigo}); }

    // ---- the federal Simples (frMonthlyClosingMapSimples.cpp)
    void ImprimirSimplesFederal();

    // ---- the sections of each month, each in its own file
    void ImprimirImpostosMunicipais();
    void ImprimirRetencoesEFD();
    void ImprimirTotaisNatureza();
    void ImprimirSuperSimples();
    void ImprimirLucroRealDACON();
    void ImprimirEFDContribuicoes();
    void ImprimirLALUR();
    void ImprimirECF();
    void ImprimirLucroPresumido(int tipo, const std::string& titulo);
    void ImprimirIPI();
    void ImprimirEntradasRetidasNaoApuradas();
    void ImprimirRetencoesEntradas();
    void ImprimirSaidasRetidasNaoCreditadas();
    void ImprimirRefisPaes();
    void ImprimirContribuicaoPrevidenciaria();
    bool VerificarOpcaoEFD();
    bool UsaDemonstrativoSPEDPadrao();
    void ImprimirSPEDPadrao();
    void ImprimirICMSRSNormal();
    void ImprimirICMSRSSimples();
    void ImprimirICMSSC();
    void ImprimirICMSPR();
    void ImprimirICMSPA();
    void ImprimirICMSAP();
    void ImprimirICMSAL();
    void ImprimirICMSPE();
    void ImprimirICMSSP();
    void ImprimirICMSRN();
    void ImprimirICMSCE();
    void ImprimirICMSPB();
    void ImprimirICMSMG();
    void ImprimirICMSMA();
    void ImprimirICMSMT();
    void ImprimirICMSRO();
    void ImprimirICMSBA();
    void ImprimirICMSRJ();
    void ImprimirICMSGO();
    void ImprimirICMSDF();
    void ImprimirICMSES();
    void ImprimirICMSMS();
    void ImprimirICMSSE();
    void ImprimirICMSOutrosEstados();
    void ImprimirICMSSubstituicaoTributaria();

    TnImpressorBlocos FBlocos{*Rep()};

    TTipoApuIRPJCSLL FTipoApuIRPJCSLL = TTipoApuIRPJCSLL::tApuDIPJ;
    int FImprimirDetalhamento = 0;
    int FCodigoEstab = 0;
    int FCodigoEmpresa = -1;
    int FRegimeApuracao = 0;
    int FResumoApuracao = 0;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    rtl::TDateTime FCompetInicial = 0, FCompetFinal = 0;
    bool FEmpresaMatriz = false;
    bool FImprimirTotalNatureza = false;
    bool FCabecalhoImpresso = false;
    bool FDetalhaRetencao = false;
    bool FImprimirOperCSTConsEFD = false;
    bool FImprimirCredApurPerEFD = false;
    std::string FSiglaEstado;

    TnClientDataSetPtr cdsPeriodo, cdsOpcaoTributaria;
    // Positions of the options' fields, taken when the dataset is made.
    int ixOpc_Codigo = -1, ixOpc_Descricao = -1, ixOpc_DataOpcao = -1, ixOpc_PorteEmpresa = -1,
        ixOpc_RegimeApuracao = -1, ixOpc_TipoEstabelecimento = -1, ixOpc_DadosAdicionais = -1,
        ixOpc_PeriodoApuracao = -1, ixOpc_CodigoImposto = -1, ixOpc_VariacaoImposto = -1, ixOpc_Estado = -1,
        ixOpc_ContribIPI = -1, ixOpc_ContribISS = -1, ixOpc_ContribAliq = -1, ixOpc_CodigoImpostoPIS = -1,
        ixOpc_VariacaoImpostoPIS = -1, ixOpc_CodigoImpostoCOFINS = -1, ixOpc_VariacaoImpostoCOFINS = -1,
        ixOpc_CodigoImpostoCSLL = -1, ixOpc_VariacaoImpostoCSLL = -1, ixOpc_CodigoImpostoIRPJ = -1,
        ixOpc_VariacaoImpostoIRPJ = -1, ixOpc_CodigoImpostoDIFA = -1, ixOpc_VariacaoImpostoDIFA = -1,
        ixOpc_CodigoImpostoST = -1, ixOpc_VariacaoImpostoST = -1, ixOpc_CodigoImpostoPRODEC = -1,
        ixOpc_VariacaoImpostoPRODEC = -1, ixOpc_CodigoImpostoFundoPob = -1, ixOpc_VariacaoImpostoFundoPob = -1,
        ixOpc_CodigoImpostoFecp = -1, ixOpc_VariacaoImpostoFecp = -1, ixOpc_CodigoImpostoFecep = -1,
        ixOpc_VariacaoImpostoFecep = -1, ixOpc_ICMSFixo = -1, ixOpc_ISSQNFixo = -1, ixOpc_ValorICMS = -1,
        ixOpc_ValorISSQN = -1, ixOpc_ApuraPisFat = -1, ixOpc_CodigoImpostoPisFat = -1,
        ixOpc_VariacaoImpostoPisFat = -1, ixOpc_CodigoImpostoPisCum = -1, ixOpc_VariacaoImpostoPisCum = -1,
        ixOpc_ApuraCofinsFat = -1, ixOpc_CodigoImpostoCofinsFat = -1, ixOpc_VariacaoImpostoCofinsFat = -1,
        ixOpc_CodigoImpostoCofinsCum = -1, ixOpc_VariacaoImpostoCofinsCum = -1, ixOpc_LAApuraIRPJ = -1,
        ixOpc_LACodigoImpIRPJ = -1, ixOpc_LAVariacaoImpIRPJ = -1, ixOpc_LAApuraCSLL = -1,
        ixOpc_LACodigoImpCSLL = -1, ixOpc_LAVariacaoImpCSLL = -1, ixOpc_ContPatImpostoTIC = -1,
        ixOpc_ContPatVariacaoTIC = -1, ixOpc_ContPatImpostoOUTROS = -1, ixOpc_ContPatVariacaoOUTROS = -1,
        ixOpc_INDINCTRIBEFD = -1, ixOpc_CodImpostoPISNCEFD = -1, ixOpc_VariacaoImpostoPISNCEFD = -1,
        ixOpc_CodImpostoPISCUMEFD = -1, ixOpc_VariacaoImpostoPISCUMEFD = -1, ixOpc_CodImpostoCOFINSNCEFD = -1,
        ixOpc_VariacaoImpostoCOFINSNCEFD = -1, ixOpc_CodImpostoCOFINSCUMEFD = -1,
        ixOpc_VariacaoImpostoCOFINSCUMEFD = -1, ixOpc_FormaTributLucroECF = -1, ixOpc_RegimeApuracaoECF = -1,
        ixOpc_CodigoImpostoIRPJECF = -1, ixOpc_VariacaoImpostoIRPJECF = -1, ixOpc_CodigoImpostoIRPJANUECF = -1,
        ixOpc_VariacaoImpostoIRPJANUECF = -1, ixOpc_CodigoImpostoCSLLECF = -1, ixOpc_VariacaoImpostoCSLLECF = -1,
        ixOpc_CodigoImpostoCSLLANUECF = -1, ixOpc_VariacaoImpostoCSLLANUECF = -1;
    Nfederal::TnProvedor FDMSimples{"TnFisDPGerarSimplesFederal"};
    TnClientDataSetPtr curEstab;
    TnClientDataSetPtr curFaturamentoCIAP, curFaturamento, curCompras;
    TnClientDataSetPtr curImposto, curPeriodoIPI;
    TnClientDataSetPtr curImpostoVcto, curComplementar, curOperacaoFis;
    TnClientDataSetPtr curOutraOperacaoFis, curOutraOperacaoRS, curOutraOperacaoRSSimples, curOutraOperacaoSC,
        curOutraOperacaoPR, curOutraOperacaoST, curOutraOperacaoOutros;
    TnClientDataSetPtr curTotalIPI, curTotalICMSPR;
    int ixIV_PeriodoApuracaoInicial = -1, ixIV_PeriodoApuracaoFinal = -1, ixIV_VencimentoQuota1 = -1;
    int ixTI_DataTotal = -1, ixTI_ValorTotal = -1;
    int ixCpl_CodigoOperacaoFis = -1, ixCpl_ValorTotal = -1;
    int ixOO_CodigoOperacaoFis = -1, ixOO_ValorOutraOperacaoFis = -1, ixOO_ObservOutraOperacaoFis = -1;
    int ixFil_CodigoEstab = -1, ixFil_ApelidoEstab = -1, ixFil_SCP = -1;
    int ixTot_CodigoEstab = -1, ixTot_Periodo = -1, ixTot_CodigoOperacaoFis = -1, ixTot_ValorTotal = -1;
    // The shape each TOTALCFOP cursor was opened with: every establishment
    // of the company (head office) or its own.
    struct TFormaTotalCFOP {
        const TnClientDataSet* Cursor;
        bool Matriz;
    };
    std::vector<TFormaTotalCFOP> FFormasTotalCFOP;

    // ---- the CIAP credits and the value-added exclusions (frMonthlyClosingMapCreditos.cpp)
    void ImprimirCreditosCIAP();
    void ImprimirExclusoesValorAdicionado();
    // "0001  Short name" of an establishment of curEstab; empty when it has
    // no row there.
    std::string RotuloEstab(int codigo);
    void CarregarCreditosCIAP();
    // The establishment's line of exclusions into valores (what it printed);
    // false, and nothing printed, when the provider has no rows for it.
    bool ImprimirExclusoesEstab(int codigo, TnDoubleArray& valores);
    Nfederal::TnProvedor ADM{"TnFisDPGerarLctoBemCretidoTotal"};
    Nfederal::TnProvedor FDMExcVlrAdic{"TnFisDPListarDemoCalcValorAdicionado"};
    TnClientDataSet* curCreditosCIAP = nullptr;  // the provider's
    int ixCre_ValorCreditoCred = -1, ixCre_ValorCreditoNCred = -1, ixCre_ValorCreditoACred = -1,
        ixCre_ValorCreditoPeriodo = -1;

    // ---- the real-profit PIS/COFINS as DACON fichas (frMonthlyClosingMapLucroReal.cpp)
    Nfederal::TnConfigDACON ConfigDACON();
    void ImprimirCabecalhoImposto(int passe);
    Nfederal::TnProvedor FDMLucroReal{"TnFisDPGerarLRDACON"};
    Nfederal::TnImpressorFichasDACON FFichasDACON{FBlocos, *Rep(), ConfigDACON()};
    // The withheld amounts of each tax's run, for the month's EFD retentions.
    TnClientDataSetPtr FCdsRetencaoPIS, FCdsRetencaoCOFINS;
    bool FCabecalhoImposto = false;  // the tax's heading printed
    // ---- the ECF sections (frMonthlyClosingMapECF.cpp)
    void ImprimirECFLucroReal();
    void ImprimirECFLucroPresumido();
    void ImprimirECFImunesIsentas();
    void ImprimirFormaECF(Nfederal::TnProvedor& provedor, std::span<const TnBlocoECF> blocos);
    // The first day of the period the provider sums: the month, or the
    // quarter that ends in it.
    rtl::TDateTime DataInicialECF() const;
    void ImprimirBlocoECF(TnClientDataSet& dados, const std::string& titulo);
    void ImprimirCabecalhoBlocoECF(const std::string& titulo);
    // The value column of the month or of its quarter.
    TField* CampoValorECF(const TnClientDataSet& dados) const;
    Nfederal::TnProvedor FDMECFLucroReal{"TnFisDPGerarECFLucroReal"};
    Nfederal::TnProvedor FDMECFLucroPres{"TnFisDPGerarECFLucroPres"};
    Nfederal::TnProvedor FDMECFImuneIsent{"TnFisDPGerarECFImunesIsentas"};

    // ---- the EFD Contribuições sections (frMonthlyClosingMapEFD.cpp)
    void ImprimirCabecalhoEFD(const std::string& titulo);
    void ImprimirOperacoesCSTEFD();
    void ImprimirConsolidacaoEFD();
    void ImprimirProporcaoCreditoEFD();
    void ImprimirCreditoApuradoEFD();
    void ImprimirTotaisCST(TnClientDataSet& dados, const std::string& titulo);
    void AjustarEstiloCST(int alinhamento, bool negrito);
    Nfederal::TnProvedor FDMEFD{"TnFisDPGerarEFDContribuicoes"};

    // ---- the LALUR and DIPJ fichas (frMonthlyClosingMapLALUR.cpp)
    Nfederal::TnConfigLALUR ConfigLALUR();
    void ImprimirCabecalhoLALUR();
    Nfederal::TnProvedor FDMLalur{"TnFisDPGerarLADIPJ"};
    Nfederal::TnImpressorFichasLALUR FFichasLALUR{FBlocos, *Rep(), ConfigLALUR()};
    int FTipoLALUR = 0;             // the provider's kind being printed
    bool FCabecalhoLALUR = false;   // its subtitle printed
    bool FLALURImpresso = false;    // some ficha printed this month
    // ---- the employer contribution (frMonthlyClosingMapContribuicao.cpp)
    Nfederal::TnConfigContPatronal ConfigContribuicao();
    void ListarContribuicaoMes();
    void LimparParametrosContrib();
    void ImprimirLinhaGrupo();
    Nfederal::TnProvedor FDMContribPatronal{"TnFisDPGerarContPatronal"};
    Nfederal::TnContribuicaoPatronal FContribuicao{FBlocos, *Rep(), ConfigContribuicao()};
    TnClientDataSet* curContribPatronal = nullptr;  // the provider's

    // ---- the Super Simples and the presumed profit (frMonthlyClosingMapPresumido.cpp)
    // The provider of the tax (15 PIS, 16 COFINS, 21 IRPJ, 26 CSLL), its
    // pTipoImposto given when it is made.
    Nfederal::TnProvedor& ProvedorPresumido(int imposto, int& tipoImposto);
    // The company's month for a federal provider: pDetalhar, pOcultar, the
    // competences and the company.
    void ParametrosMesEmpresa(Nfederal::TnProvedor& provedor);
    void GuardarRetencoesPresumido(int imposto);
    Nfederal::TnProvedor FDMSuperSimples{"TnFisDPGerarSSimplesFederal"};
    Nfederal::TnProvedor FDMPis{"TnFisDPGerarLucroPresumido"}, FDMCofins{"TnFisDPGerarLucroPresumido"},
        FDMIRPJ{"TnFisDPGerarLucroPresumido"}, FDMCSLL{"TnFisDPGerarLucroPresumido"};
    Nfederal::TnProvedor FDMLucroPresumido{"TnFisDPGerarLPDACON"};

    // ---- the ISSQN, its debits (the state blocks') and the EFD retentions (frMonthlyClosingMapMunicipais.cpp)
    void ImprimirRetencoes(TnClientDataSet& retidos, const std::string& legenda, bool tipoDebito);
    Nfederal::TnProvedor FDMISSQN{"TnFisDPGerarISSQN"};

    // ---- the state blocks several state sections share (frMonthlyClosingMapEstadual.cpp)
    // The forms of a state's description/value block.
    struct TQuadroEstadual {
        std::string Descricao = "Descricao", Valor = "Valor";  // its columns
        bool OmitirZeros = true;       // a line of value 0 is left out
        bool SubTituloVazio = false;   // a blank line before its head (SE)
        bool LegendaComoEscrita = false;  // the caption as written, kept in RSubTitulo (RN)
        bool Fechar = true;            // the separator after its lines
        int LinhasFechar = 0;          // the separator only after so many lines (PA: two)
        // The provider's table goes with the block, also when empty (PA, AP).
        bool Liberar = false;
        // PB: the caption a line of its own over the rows of any table with
        // rows, a blank line after them; a line without a value printed as 0.
        bool LegendaEmLinha = false;
        bool NuloImpresso = false;
        // PE: the section's subtitle waits for its first line (printed
        // then, the flag cleared); the caption heads the block's column.
        bool* SubTituloPendente = nullptr;
    };
    void ImprimirQuadroEstadual(rtl::TObject* objeto, const std::string& legenda);
    void ImprimirQuadroEstadual(rtl::TObject* objeto, const std::string& legenda, const TQuadroEstadual& forma);
    // The statement of a state's totals (a table of a fixed list) by
    // operation code: the names of a range with their totals of a period,
    // of one company and establishment (the six values in this order).
    static std::string SqlTotaisPorOperacao(const std::string& tabela);
    void CarregarDebitos(TnClientDataSetPtr& cursor, const std::string& tabela);
    void ImprimirDebitos(TnClientDataSetPtr& cursor, const std::string& tabela);
    // The head of a block inside a section: the section's head when none
    // stands, else (a blank line first when separar) the block's own column
    // header; at a page's end the page header repeats it.
    void ImprimirCabecalhoBloco(bool separar, const std::function<void()>& antesDaSecao = nullptr,
                                const std::function<void()>& antesDasColunas = nullptr);
    TnClientDataSetPtr curDebitoEstadual, curDebitoMunicipal;
    int ixDeb_CodigoImposto = -1, ixDeb_VariacaoImposto = -1, ixDeb_DataVencimento = -1, ixDeb_ValorDebito = -1,
        ixDeb_DataInicial = -1, ixDeb_DataFinal = -1;

    // ---- the ICMS of RS and SC and the tax substitution (frMonthlyClosingMapICMSSul.cpp)
    // The ICMS options row (1) in force, current.
    bool OpcaoICMS() { return OpcaoEmVigor(1) && ExistePeriodoApurado(1); }
    std::string CampoOpcao(int indice) const;
    void ImprimirQuadroRS(const std::string& tipo, const std::string& titulo, bool separar);
    void ImprimirAnexoXRS();
    void ImprimirQuadro12DIME();
    void ImprimirOutrasOperacoesST();
    Nfederal::TnProvedor FDMICMSRS{"TnFisDPGerarICMSRS"};
    Nfederal::TnProvedor FDMICMSRSSimples{"TnFisDPGerarICMSRSSimples"};
    Nfederal::TnProvedor FDMICMSSC{"TnFisDPGerarDIME"};
    Nfederal::TnProvedor FDMSubstTrib{"TnFisDPGerarSubTribut"};

    // ---- the ICMS of RN, RO, RJ, SE and SP (frMonthlyClosingMapICMSEstados.cpp)
    // The state's provider run for the month (company, establishment, first day).
    TnClientDataSet* ExecutarProvedorEstadual(Nfederal::TnProvedor& provedor, const std::string& tabela);
    // A block's head of its own: the subtitle over the column captions
    // (variable, caption) of its line band.
    void ImprimirCabecalhoColunas(const std::string& subTitulo, int banda,
                                  const std::vector<std::pair<std::string, std::string>>& legendas, bool limpar);
    void ImprimirEstoqueRO();
    void ImprimirInformacoesComplementaresRO();
    void ImprimirCreditoFiscalAntecipadoRO();
    void ImprimirOperacoesRJ(int inicial, int final, const std::string& legenda);
    void ImprimirApuracaoSP(TnClientDataSet& dados);
    Nfederal::TnProvedor FDMICMSRN{"TnFisDPGerarICMSRN"};
    Nfederal::TnProvedor FDMICMSRO{"TnFisDPGerarICMSRO"};
    Nfederal::TnProvedor FDMICMSSE{"TnFisDPGerarICMSSE"};
    Nfederal::TnProvedor FDMICMSSP{"TnFisDPGerarICMSSP"};

    // ---- the IPI by sub-period (frMonthlyClosingMapIPI.cpp)
    // The position of the first sub-period's value column of a provider's
    // statement, by the name of its last column: holding "DEC" or "QUI"
    // (IPI's labels), or beginning with it (noInicio: PR's columns).
    static int PrimeiraColunaSubPeriodo(const TnClientDataSet& dados, bool noInicio);
    Nfederal::TnProvedor FDMIPI{"TnFisDPGerarIPI"};

    // ---- the withheld taxes and the federal debits (frMonthlyClosingMapRetidos.cpp)
    struct TPosicoesDebito {
        int DataLctoCtr = -1, DataFinal = -1, CodigoImposto = -1, VariacaoImposto = -1, DataVencimento = -1,
            ValorDebito = -1;
    };
    void CarregarImpostoRetido(bool lctoFisRetido);
    void CarregarEntRetidaApuDARF();
    void CarregarSaiRetidaNaoCred();
    void CarregarREFISPAES();
    void CarregarDebitoFederal(TnClientDataSetPtr& cursor, const char* sql, TPosicoesDebito& posicoes);
    void ImprimirDebitosFederais(TnClientDataSet& ds, const TPosicoesDebito& ix, const std::string& titulo);
    Nfederal::TnProvedor FDMImpostoRetido{"TnFisDPListarImpostoRetido"};
    TnClientDataSet* cdsImpostoRetido = nullptr;  // the provider's
    TnClientDataSetPtr curEntRetidaApuDARF, curREFISPAES, curSaiRetidaNaoCred;
    TPosicoesDebito ixERA, ixREFIS;

    // ---- the ICMS of MA, BA, GO, DF, ES and MS (frMonthlyClosingMapICMSCentro.cpp)
    // The state's provider run for the month when the run's state is that
    // one and the month's ICMS assessed (detalhe: under the description
    // column header); false, and nothing run, otherwise.
    bool ExecutarICMSEstado(const char* estado, Nfederal::TnProvedor& provedor, bool detalhe);
    // The standard description/value block of each table (name, caption)
    // of the provider's last run.
    void ImprimirQuadrosProvedor(Nfederal::TnProvedor& provedor,
                                 std::initializer_list<std::pair<const char*, const char*>> quadros);
    // A layout of the state debits (the ICMS to pay) of ES or BA: under the
    // head line, the captions (variable, text) and each row in Banda, the
    // tax code and its variation joined by Separador into VariavelImposto.
    struct TLayoutDebitosESBA {
        int Banda;
        std::vector<std::pair<std::string, std::string>> Legendas;
        std::vector<TnColunaBloco> Colunas;
        std::string VariavelImposto, Separador;
    };
    void ImprimirLayoutDebitosESBA(TnClientDataSet& dados, const TLayoutDebitosESBA& layout);
    void ImprimirDebitosEstaduaisES(TnClientDataSet& dados);
    void ImprimirDebitosEstaduaisBA(TnClientDataSet& dados);
    void ImprimirICMSGOMensal();
    void ImprimirICMSGODecendial();
    // Adds the source's rows to the work table (made on the first call) by
    // CodigoOperacao: a code's first row with the sum of its values.
    static void AcumularQuadroGO(TnClientDataSet& origem, TnClientDataSetPtr& acumulado);
    void ImprimirDiferencialAliquotas();
    void ImprimirImpostoRecolher();
    Nfederal::TnProvedor FDMICMSMA{"TnFisDPGerarICMSMA"};
    Nfederal::TnProvedor FDMICMSBA{"TnFisDPGerarICMSBA"};
    Nfederal::TnProvedor FDMICMSGO{"TnFisDPGerarICMSGO"};
    Nfederal::TnProvedor FDMICMSDF{"TnFisDPGerarICMSDF"};
    Nfederal::TnProvedor FDMICMSES{"TnFisDPGerarICMSES"};
    Nfederal::TnProvedor FDMICMSMS{"TnFisDPGerarICMSMS"};
    // ---- the ICMS of PA, AP, AL, PE, CE, PB and MG from their providers (frMonthlyClosingMapICMSProvedores.cpp)
    // The state debits of the provider's table in six columns, under the
    // subtitle (PB) or a head line (PE, CE, MG).
    void ImprimirDebitosEstaduaisSeisColunas(TnClientDataSet& debitos, bool subTitulo);
    void LegendasDebitosSeisColunas();
    void ImprimirAnexoIII();
    void ImprimirCabecalhoPB();
    // The PE kind of assessment of the month ("SEF I", "SEF II" or empty)
    // and the provider of that kind (nullptr for another kind).
    std::string DefinirApuracaoPE(Nfederal::TnProvedor*& provedor);
    std::string TituloAL();
    void ImprimirQuadroDAC(TnClientDataSet& dados, const std::string& legenda, bool& tituloPendente);
    void ImprimirObrigacoesDAC(TnClientDataSet& dados, const std::string& legenda, bool& tituloPendente,
                               bool& cabecalhoReceitaPendente);
    Nfederal::TnProvedor FDMICMSPA{"TnFisDPGerarDIEF"};
    Nfederal::TnProvedor FDMICMSAP{"TnFisdpGerarDIAP"};
    Nfederal::TnProvedor FDMICMSAL{"TnFisDPGerarDACAL"};
    // One provider a kind: a SEF II month never reads the SEF I provider.
    Nfederal::TnProvedor FDMICMSPE{"TnFisDPGerarICMSPE"};
    Nfederal::TnProvedor FDMICMSPESEFII{"TnFisDPGerarICMSPESEFII"};
    Nfederal::TnProvedor FDMICMSCE{"TnFisDPGerarICMSCE"};
    Nfederal::TnProvedor FDMICMSPB{"TnFisDPGerarICMSPB"};
    // The state is each establishment's: a run of CE and MG needs both.
    Nfederal::TnProvedor FDMICMSMG{"TnFisDPGerarICMSMG"};
    // ---- the ICMS of PR and of the other states (frMonthlyClosingMapICMSPROutros.cpp)
    // The provider's month statement (cdsDados), nullptr when it has no line.
    TnClientDataSet* ExecutarProvedorMeses(Nfederal::TnProvedor& provedor);
    void ImprimirTotaisICMSPR();
    Nfederal::TnProvedor FDMICMSPR{"TnFisDPGerarICMSPR"};
    Nfederal::TnProvedor FDMICMSOutros{"TnFisDPGerarICMSOutrosEstados"};
    // ---- the totals by nature of operation (frMonthlyClosingMapNatureza.cpp)
    struct TPasseNatureza;
    void ImprimirPasseNatureza(const TPasseNatureza& passe);
    // The pass's rows of the provider's totals (the tax substitution's: those
    // of its operation codes) in curTotalNatureza, one a movement and CFOP,
    // each code of four digits made seven.
    void NormalizarCFOP(TnClientDataSet& total, bool operacoes);
    Nfederal::TnProvedor FDMTotalNatureza{"TnFisDPListarLctoFisTotal"};
    TnClientDataSetPtr curTotalNatureza;
    // ---- the ICMS of MT by assessed sub-period (frMonthlyClosingMapICMSMT.cpp)
    void CarregarPeriodosICMSMT();
    static std::string DescrDecendio(rtl::TDateTime inicio, rtl::TDateTime fim);
    // One block of the sub-period from inicio to fim; quadro, the call's
    // cursor, made by the first block and refreshed by the others.
    void ImprimirQuadroMT(TnClientDataSetPtr& quadro, rtl::TDateTime inicio, rtl::TDateTime fim, int inicial,
                          int final, const std::string& titulo);
    TnClientDataSetPtr curPeriodoICMSMT;

    // ---- the standard SPED statement (frMonthlyClosingMapSPEDPadrao.cpp)
    void ImprimirQuadroSPED(const std::string& legenda, TnClientDataSet& e110, int tipo);
    Nfederal::TnProvedor FDMICMSAutoCod{"TnFisDPDemonstrativoSPEDPadrao"};
};
