#pragma once
// The register of entries, model P1: one block per document with its ICMS
// and IPI columns side by side, page and period totals by fiscal-values
// code, on the registers' shared run.
#include <memory>
#include <string>
#include <vector>

#include "TnFisListarMovimentoIPI.h"
#include "TnRegistroEntradas.h"

class TfrEntryBookModelP1 : public TnRegistroEntradas {
public:
    // Isentas, outras, valor contábil, base and tax; the page and period
    // totals use the base and the tax only.
    struct TRecTotal {
        double Isentas = 0, Outras = 0, ValorContabil = 0, BaseCalculo = 0, ValorImposto = 0;
    };

    explicit TfrEntryBookModelP1(TnrwReport* _ARep);
    ~TfrEntryBookModelP1() override;
    std::string Versao() override;
    void ImprimirInterno() override;

    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void CriarListas() override;
    void DadosDoEstabelecimento() override;
    void IniciarPeriodo() override;
    void ImprimirLancamentos() override;
    void ImprimirTotalPeriodo() override;
    void LiberarProprios() override;
    bool LiberarNoFimDaPassada() const override { return SegundaPassagem() || !ImprimeTermos(); }
    void PreencherLinhaSubstituicao() override { PreencherLinhaNota(); }
    void ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                            const TnSomaResumo& rec, const std::string& chave) override;
    bool ImprimirTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi, const TnSomaResumo& st,
                                const std::string& legenda, bool fechar) override;
    // With the IPI detail the ICMS rows carry the IPI columns: no IPI rows.
    bool ImprimeIPINoResumo() const override { return !FApurarDetalheProd; }
    void ColherIPIDetalhe(TnSomaResumo* subtotal, TnSomaResumo& total) override;
    void InicioResumoEstado() override { FEhTotalEstado = true; }
    void InicioResumoCFOP() override;
    void FimResumoCFOP() override { FEhTotalCFOP = false; }

private:
    static bool ValidarTotal(const TRecTotal& t);
    static bool ValidarTotal(const TnSomaResumo& t);
    void PreencherLinhaNota();
    void PreencherLinhaResumoICMS(const std::string& codigo, const TnSomaResumo& rec);
    void PreencherColunasIPIDetalhe(const TRecTotal& ipi);
    void FecharLinhaResumo(const std::string& descricao);
    void ImprimirLinhaTotalIPIDetalhe(const std::string& codigo, const std::string& descricao,
                                      const std::string& imposto, const TnSomaResumo& icms, const TnSomaResumo& ipi);
    void SomarIPIDetalhe(TRecTotal& rec, const std::string& chave);
    std::string FormatarValorPositivo(double v) const;
    bool VerificarDetalheProduto();
    void CriarTabelasNotas();
    void MontarNotas();
    double SomarIPIMovimento(double chave, int cfop, double aliquota);
    void IncluirNota();
    void IncluirLancamento(int tipo, int codigo, double base, double aliquota, double valor);
    void IncluirDetalheIPI(double chave, int cfop, const std::string& siglaEstado);
    void IncluirLancamentoIPI(int codigo, double base, double valor, bool carregaMovimento);
    void AcumularIPI(TnClientDataSet* tabela, const std::string& chave);
    void ImprimirNotas();
    void PreencherDocumento();
    void ImprimirLinhaIPI();
    void ImprimirLinhaIPIOutroCFOP(int cfop);
    void PreencherDadosPessoa(int linha);
    void GuardarIPINaoCreditado();
    void ImprimirTextosIPINaoCreditado();
    void ImprimirIPINaoCreditado();
    void ImprimirComplemento();
    void ImprimirDetalheIPI();
    void SomarTotalPagina(int qual);
    static void AcumularTotal(const TRecTotal& pagina, TRecTotal& periodo);
    void AcumularTotalPeriodo();
    void ImprimirTotalPagina();
    void ImprimirTotais(const TRecTotal* icms[3], const TRecTotal* ipi[3], const TRecTotal& st);
    void ImprimirTotaisPagina();
    void LimparTotais();
    void ZerarPagina();
    void Var(const char* nome, const std::string& valor) { GetParams()->SetValues(nome, valor); }

    bool FApurarDetalheProd = false;
    bool FEhTotalCFOP = false;
    bool FEhTotalEstado = false;
    TnClientDataSet* cloneCdsEntrada = nullptr;
    std::unique_ptr<rtl::TStringList> FLista;
    // The period's documents and their lines; the detail tables own their
    // links to the documents.
    TnClientDataSetPtr cdsNotas, cdsLctosICMS, cdsLctosIPI;
    TnClientDataSetPtr cdsTotalEstadoIPI, cdsTotalCFOPIPI;
    int FID = 1;
    std::string FOldCfop;
    int FOldCodigoTrib = 0;
    std::string FOldChaveLcto;
    double FValorDeducaoIPI = 0;
    double FBaseCalculoST = 0, FValorST = 0, FVAlorIPI = 0;
    std::string FNomeEmpresa, FComplemento;
    // The "IPI não Creditado" texts of the CFOP groups of the current
    // document that ended on its first lines, printed after them.
    std::vector<std::string> FTextosIPINaoCreditado;
    TRecTotal FTotalPagICMSOp1, FTotalPagICMSOp2, FTotalPagICMSOp3, FTotalPagIPIOp1, FTotalPagIPIOp2, FTotalPagIPIOp3,
        FTotalPagSubs, FTotalPeriodoSubs, FTotalPeriodoIPIOp1, FTotalPeriodoIPIOp2, FTotalPeriodoIPIOp3,
        FTotalPeriodoICMSOp1, FTotalPeriodoICMSOp2, FTotalPeriodoICMSOp3, FTotalPeriodoICMS, FTotalPeriodoIPI;
    TRecTotal FRecTotalIPI;
};
