#pragma once
// The register of exits, models P2 (with the IPI columns) and P2-A, and its
// simplified form: per document and CFOP its ICMS, IPI and ST lines, with
// the fiscal coupons of a day merged when asked, the page and period totals,
// the tax-substitution operations, on the registers' shared run.
#include <memory>
#include <string>

#include "TnRegistroFiscal.h"

class TfrExitBook : public TnRegistroFiscal {
public:
    // Valor contábil, base, imposto, isentas and outras, and the rate of a
    // row (never summed).
    struct TRecTotal : TnSomaResumo {
        double Aliquota = 0;
    };

    explicit TfrExitBook(TnrwReport* _ARep);
    ~TfrExitBook() override;
    std::string Versao() override;
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override;
    void DoAjustarLayout(rtl::TObject* Sender);

    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    bool FimDePaginaForcado() const override { return true; }
    double LimiteSeparadores() const override { return 999999.0; }
    int DigitoSubtotal() const override { return 5; }
    bool ResumoPorContribuinte() const override { return true; }
    bool EhPaisagem() const override;
    void LerParametrosProprios() override;
    std::string TipoLivroProprio() const override { return FSimplificado ? "23" : "2"; }
    void TomarEtiquetas() override;
    void CriarListas() override;
    void InicioEstabelecimento() override { FTemSubs = false; }
    void ParametrosDaExecucao(TnpqPowerParam* p) override;
    void IniciarPeriodo() override;
    std::string IndiceLancamentos() const override;
    void ImprimirPeriodo() override;
    void ImprimirLancamentos() override;
    void ImprimirTotalPeriodo() override;
    void ImprimirOperacoesSubstituicao() override;
    void LiberarProprios() override;
    void ValoresSubstituicao(TField* const campos[4], double valores[4]) const override;
    void ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                            const TnSomaResumo& rec, const std::string& chave) override;
    void AjustarGrupoICMS(TnSomaResumo& grupo, const std::string& chave) override;
    void AjustarGrupoIPI(TnSomaResumo& grupo, const std::string& chave) override;

private:
    static void IniciarTotal(TRecTotal& t) { static_cast<TnSomaResumo&>(t) = TnSomaResumo{}; }
    static bool ValidarTotal(const TnSomaResumo& t) { return TemValor(t); }
    void CarregarLancamentosPeriodo();
    void AgruparCuponsFiscais(TnClientDataSet* tabela);
    bool VerificarTipoApuracaoIPI() const;
    void PreencherCabecalho();
    std::string GerarChaveDocumento() const;
    void CarregarValoresLinha();
    void PreencherLinhaDocumento();
    void ImprimirLinhaDocumento();
    void ImprimirDetalhesPendentes();
    void CalcularIPINaoCreditado(double& outras, double& isentas);
    void GuardarDeducao(int tipo, double isentas, double outras);
    void PreencherTotais(const TRecTotal& icms, const TRecTotal& ipi, const TRecTotal& st);
    void ImprimirTotalGrupo(const std::string& descricao, TRecTotal& rec, bool linhaBranca);
    void Linha(const char* nome, const std::string& valor) { GetParams()->SetValues(nome, valor); }

    bool FSimplificado = false;
    bool FListarCFAgrupado = false;
    bool FQuebrarPorAliquotaCfop = true;
    bool FTemSubs = false;
    bool FDetalheProdIPI = false;
    bool FPodeEmitirLinhaH = false;
    bool FEhNovoDoc = false;
    bool FRegAgrupado = false;
    int FDetalheLongo = 13;
    std::string FOldChaveDetalheIPI;
    std::unique_ptr<rtl::TStringList> FLista, FListaComplHist;
    TnpqLabel* FEtqComplHist = nullptr;
    // The merged copy of the coupons, when the register made one.
    TnClientDataSetPtr FCopiaSaida;
    TnClientDataSet*& cdsSaida = cdsLancamentos;
    TRecTotal FTotal, FTotalEst, FTotalContr, FTotalLinha;
    TRecTotal FTotalPagICMS, FTotalPagIPI, FTotalPagSubs, FTotalPeriodoICMS, FTotalPeriodoIPI, FTotalPeriodoSubs,
        FRecDetalhaIPI;
};
