#pragma once
// The ICMS assessment book of SP: the second-generation book whose entries,
// exits and assessment all come from the SP provider, with the credit quadro
// after the entries, the debit quadro after the exits and the balances at the
// end of each period; the tax-substitution quadros only on request.
#include "TnLivroApuracaoICMS2.h"

// A row of the SP provider's entries or exits.
class TMapEntradas : public TnMapa {
public:
    TField* TipoRegistro = nullptr;
    TField* CodigoCFOP = nullptr;
    TField* ValorContabil = nullptr;
    TField* BaseCalculo = nullptr;
    TField* ValorImposto = nullptr;
    TField* ValorIsentas = nullptr;
    TField* ValorOutros = nullptr;
    TField* ValorSubstituicao = nullptr;
    TField* ValorOutrosImpostos = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro},     {"CodigoCFOP", &CodigoCFOP},
                {"ValorContabil", &ValorContabil},   {"BaseCalculo", &BaseCalculo},
                {"ValorImposto", &ValorImposto},     {"ValorIsentas", &ValorIsentas},
                {"ValorOutros", &ValorOutros},       {"ValorSubstituicao", &ValorSubstituicao},
                {"ValorOutrosImpostos", &ValorOutrosImpostos}};
    }
};
using TMapSaidas = TMapEntradas;

// A line of the SP assessment.
class TMapProp : public TnMapa {
public:
    TField* TipoRegistro = nullptr;
    TField* CodigoOperacao = nullptr;
    TField* Classif = nullptr;
    TField* Descricao = nullptr;
    TField* Valor = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro},
                {"CodigoOperacao", &CodigoOperacao},
                {"Classif", &Classif},
                {"Descricao", &Descricao},
                {"Valor", &Valor}};
    }
};

class TfrIcmsLedgerSP : public TnLivroApuracaoICMS2 {
public:
    explicit TfrIcmsLedgerSP(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.88.0]"; }

protected:
    bool EstiloNasLinhas() const override { return false; }
    bool QuadrosNoPeriodoImpresso() const override { return true; }
    void NomesProprios(TnrwNomesUsados& n) const override;
    void LerParametrosICMS() override;
    void InicioPassada2() override;
    void AntesEstabelecimentoICMS() override;
    void CarregarDM() override;
    std::string SQLCFOP() const override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void AntesSemMovimentacao2() override;
    bool ImprimeSubstituicaoTributaria() const override { return FImprimirApuracaoST; }
    void ImprimirNomeQuadro(const std::string& titulo) override;
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;
    std::string GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) override;

    // The entries (or the exits) by CFOP with their group totals.
    void ImprimirMovimento(bool entradas);
    // tipo: -1 credit, 1 debit, 2 balances.
    void ImprimirQuadroApuracao(int tipo);

private:
    // The provider's: taken after each of its runs, never freed here.
    TnClientDataSet *cdsEntrada = nullptr, *cdsSaida = nullptr, *cdsProp = nullptr;
    bool FImprimirApuracaoST = false;
    int FTipoCabecalho = 1;
};
