#pragma once
// The register of entries, model P1-A: per document its ICMS, IPI and ST
// lines with the fiscal-values codes, page and period totals, on the
// registers' shared run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TnFisListarMovimentoIPI.h"
#include "TnRegistroEntradas.h"

class TfrEntryBook : public TnRegistroEntradas {
public:
    // Valor contábil, base, imposto, isentas, outras and the value-added
    // exclusion: the summaries' own record.
    using TRecTotal = TnSomaResumo;

    explicit TfrEntryBook(TnrwReport* _ARep);
    ~TfrEntryBook() override;
    std::string Versao() override;
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    void DoAjustarLayout(rtl::TObject* Sender);

protected:
    void NomesDoModelo(TnrwNomesUsados& n) const override;
    bool EhPaisagem() const override;
    void EscreverNumeracao(bool numerada, int livro, int folha) override;
    void LerParametrosProprios() override;
    void TomarEtiquetas() override;
    void CriarListas() override;
    void InicioEstabelecimento() override;
    void DadosDoEstabelecimento() override;
    void IniciarPeriodo() override;
    void ImprimirLancamentos() override;
    void ImprimirTotalPeriodo() override;
    void PreencherLinhaSubstituicao() override;
    void DepoisLinhaSubstituicao() override;
    bool ImpostoZeroEmBrancoST() const override { return FImpNul; }
    int TipoNoTotal(int tipo) const override;
    void ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                            const TnSomaResumo& rec, const std::string& chave) override;

private:
    static bool ValidarTotal(const TRecTotal& t);
    void PreencherCabecalho();
    std::string GerarChaveDocumento() const;
    void PreencherLinhaDocumento();
    void ImprimirLinhaDocumento();
    // seguinte: the key of the row the cursor stands on.
    bool ExisteDetalhePendente(const std::string& seguinte) const;
    void ImprimirDetalhesPendentes();
    void CalcularIPINaoCreditado(double& outras, double& isentas);
    void GerarDetalheIPI(double chave, int cfop);
    void ImprimirIPINaoCreditado();
    bool QuebrarPaginaDocumento(double numero);
    int ContarLinhasDocumento();
    void PreencherTotais(const TRecTotal& icms, const TRecTotal& ipi, const TRecTotal& st);
    void TituloTotal(const std::string& titulo);
    void Linha(const char* nome, const std::string& valor) { GetParams()->SetValues(nome, valor); }

    int FDetalhe = 20;
    const bool FQuebrarPorAliquotaCfop = true;
    bool FTemSubs = false;
    bool FDetalheProdIPI = false;
    bool FImpNul = false;
    bool FPodeEmitirLinhaH = false;
    bool FNovoDocumento = false;
    std::string FOldChave, FCodigoCFOP, FoldCodigoCFOP, FOldChaveDetalheIPI, FOldChaveDetalheIPITotalizacao;
    std::unique_ptr<rtl::TStringList> FListaDetalhe, FListaComplHist;
    // The other-value details of the current document's tax rows: posting
    // key, tax type and CFOP of each.
    std::vector<rtl::TVariantArray> FNotasIPI;
    TnpqLabel* FEtqComplHist = nullptr;
    TRecTotal FTotalPagICMS, FTotalPagIPI, FTotalPagSubs, FTotalPeriodoICMS, FTotalPeriodoIPI, FTotalPeriodoSubs,
        FRecDetalhaIPI;
};
