#pragma once
// The register of entries and exits (book type 10): per establishment and
// sub-period the entry and exit documents in one table by date, the period's
// total line, the summaries by CFOP and by state and the book's
// observations, on the shared book protocol.
#include <memory>
#include <string>

#include "TStringList.h"
#include "TnLivro.h"

class TfrEntryExitBook : public TnLivro {
public:
    // The ICMS columns of a line: entry credit, exempt and other, tax; exit
    // debit, exempt and other, tax.
    struct TRecTotal {
        double BaseCredito = 0, OutrasIsentasEnt = 0, CreditoFiscal = 0;
        double BaseDebito = 0, OutrasIsentasSai = 0, DebitoProprio = 0;
        bool Cancelada = false;
    };
    // A summary sum: accounting value, base, tax, exempt, other.
    struct TRecResumo {
        double ValorContabil = 0, BaseCalculo = 0, ValorImposto = 0, Isentas = 0, Outras = 0;
        void Somar(const TRecResumo& o);
        bool TemValores() const;
    };

    explicit TfrEntryExitBook(TnrwReport* _ARep);
    std::string Versao() override;
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    void DoAjustarLayout(rtl::TObject* Sender);

protected:
    void NomesDoLivro(TnrwNomesUsados& n) const override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void AntesEstabelecimento() override;
    void LerParametros() override;
    void PrepararPassada() override;
    void PrepararPeriodo() override;
    bool EhPaisagem() const override;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override;

private:
    void PreencherCabecalho();
    std::string FiltroPeriodo() const;
    void ImprimirLancamentos();
    void ImprimirValores(const TRecTotal& rec);
    void ImprimirObservacao();
    void ImprimirResumoCFOP();
    void ImprimirResumoEstado();
    void ImprimirSubtotal(const TRecResumo& icms, const TRecResumo& ipi, const std::string& legenda, bool brancoDepois);
    void ImprimirLinhaResumo(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                             const TRecResumo& rec);
    void ImprimirTituloResumo(const std::string& legenda);
    std::string FormatarValor(double valor, bool zeroComoTexto) const { return FormatarValorLivro(valor, zeroComoTexto); }
    void LimparLinha();
    // The small steps the lines, summaries and observations share.
    void ImprimirSeCouber(int banda);
    void LinhaVazia();
    void LinhaTexto(const std::string& texto);
    void FecharAntesDaQuebra(int banda, int bandaTeste);
    void FimDePagina();

    bool FExibirLinhaHorizontal = false;
    bool FExibirDadosCliente = false;
    bool FTotalEstado = false;
    bool FTotalCFOP = false;
    bool FControle = false;
    int FTotalizacao = 3;
    int FTipoCabecalho = 1;
    std::unique_ptr<TnDMPowerParam> FDMFisco;
    std::unique_ptr<TnDMPowerParam> FDMObs;
    TnClientDataSetPtr cdsPeriodo;
    TnClientDataSet* cdsMovimentacao = nullptr;  // the provider's
    std::unique_ptr<rtl::TStringList> FLista;
    TnpqLabel* FEtqTemp = nullptr;
    TnpqLabel* FEtqComplHist = nullptr;
    TRecTotal FTotalPeriodo;
    int ixOrigem = -1, ixDataLctoFis = -1, ixNumeroNF = -1, ixNumeroNFFinal = -1, ixSerieNF = -1, ixSiglaEstado = -1,
        ixBaseImposto = -1, ixIsentasImposto = -1, ixOutrasImposto = -1, ixAliqImposto = -1, ixValorImposto = -1,
        ixComplHist = -1, ixCancelada = -1, ixEmitenteNF = -1, ixCodigoPessoa = -1, ixNomePessoa = -1,
        ixInscrFederal = -1, ixSiglaEstadoPessoa = -1;
};
