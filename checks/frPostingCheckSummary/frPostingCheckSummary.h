#pragma once
// The summary of the fiscal postings for checking: for one movement
// (entries or exits) of a period, hours or range of posting keys, each
// establishment's documents one by one as the host's totals provider gives
// them (tax lines by CFOP and rate, PIS and COFINS lines, nature, person,
// products and further information), the establishment's totals by tax
// type and, on request, a summary by CFOP or by day. One walk per
// establishment over the provider's tax lines.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnListagem.h"
#include "TnTotaisPorChave.h"

class TfrPostingCheckSummary : public TnListagem {
public:
    explicit TfrPostingCheckSummary(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.31.0]"; }
    rtl::TIntegerDynArray CriarListaSectionsParaZebrar() override;
    rtl::TIntegerDynArray CriarListaSectionsTrocaCor() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

    // The five values of a line or a total: accounting value, base, tax,
    // exempt, others.
    using TValores = std::array<double, 5>;
    static std::string FormatValor(double valor);
    static std::string GetDescricaoImposto(int tipo);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override { return FPercorrer ? cdsImposto : nullptr; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void Finalizar() override;
    void Liberar() override;

private:
    void IniciarParametros();
    std::string VerificarImposto(int tipo) const;
    bool VerificarOpcao(int opcao) const;
    void Etapa(const std::string& legenda);

    // The provider's tables of the run, ready for the walk.
    void PrepararTabelas();
    void AdicionarPISCOFINS();
    void ControleOpFis();
    void CarregarCurProduto();
    void CarregarCurOperacaoFis();
    void CarregarTotalProduto();
    void CarregarLctoProduto();
    void CarregarTotalFrete();
    // The movement's documents table.
    std::string Documentos() const;
    // The lines of products or freight of the documents of the run: the
    // period or the hours, the keys, the species, all bound.
    TnClientDataSetPtr ConsultarMovimento(const std::string& colunas, const std::string& tabela, const std::string& doc,
                                          const std::string& agrupar, bool porSeq);
    std::string NomeMunicipio(int codigo, const std::string& estado);

    // ---- the walk
    void PrepararConferencia();
    void ImprimirLinhaImposto();
    void CarregarDadosDocumento();
    void LimparDadosDocumento();
    void Complemento();
    void QuebraImposto();
    void ImprimirSubTotal(const TValores& v);
    void ImprimirPisCofins(TnClientDataSet& tabela, int tipo);
    void FimDocumento();
    void ImprimirOutrasInfo();
    void ImprimirProdutos();
    void AbrirBlocoDeTotais(const std::string& titulo, bool comLinha);
    void ImprimirTotaisTipo();
    void ImprimirTotalizacao();
    void ImprimirLinhaTotal(const std::string& descricao, int tipo, const TValores& v, bool somenteValorImposto);
    void ImprimirValores(const TValores& v);
    // Ends the page when the fit band no longer fits (unless held back).
    void FimSeNaoCouber();
    bool Couber(int banda) const;

    rtl::TDateTime FHoraInicial = 0, FHoraFinal = 0, FDataInicial = 0, FDataFinal = 0;
    int FTipoPeriodo = 1, FOrdenacao = 2, FModeloImpressao = 2, FTipoMovimento = 0, FTipoCabecalho = 1;
    int FOldCodigoEmpresa = -1, FCodigoEmpresa = 0, FCodigoEstab = 0;
    bool FArquivoMagOrdemProd = false, FExibirDadosProduto = false, FLinhaHorizontal = false,
         FExibirDadosPessoa = false, FExibirDadosNatureza = false, FListarTotalImposto = false,
         FListarResumoCFOP = false, FListarResumoDia = false, FListarOutrasInfo = false;
    double FChaveInicial = 0, FChaveFinal = 0;
    std::string FEspecie, FTiposImposto;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnFisDPListarLctoFisTotal> ADM;
    TnClientDataSetPtr curProduto, curOperacaoFis, curTotalProduto, curTotalFrete, curMunicipio, curLctoProduto;
    TnClientDataSetPtr cdsPis, cdsCofins;
    TnClientDataSet *cdsImposto = nullptr, *cdsDocFiscal = nullptr, *cdsPisCofins = nullptr;
    TnClientDataSet *cdsNatureza = nullptr, *cdsPessoa = nullptr, *cdsTotal = nullptr;

    // The establishment's walk.
    bool FPercorrer = false;
    // The establishment has product lines.
    bool FTemProdutos = false;
    double FChaveAtual = -1;
    TValores FLinha{};
    int FColContador = -1, FColValores = -1;
    std::vector<std::string> FNaturezas, FOutrasInfo;
    std::string FPessoa, FObservacao;
    // The totals by tax type: the main taxes by type, the complementary
    // ones by operation as they come, the substitution, PIS, COFINS and the
    // added value.
    std::unique_ptr<TnTotaisPorChave> FTotaisTipo;
    // The municipality looked up last (code, state) and whether it was found.
    std::pair<int, std::string> FMunicipioChave{-1, ""};
};
