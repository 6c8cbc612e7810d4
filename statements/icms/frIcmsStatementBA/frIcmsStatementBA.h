#pragma once
// The monthly ICMS statement of BA: for each establishment the entries and
// exits by state, the stock, the six assessment lists (deductible values,
// tax assessment, "Desenvolve", tax substitution and import, accumulated
// credit, complementary information), the supplementary schedule by
// municipality and the ICMS to pay, as the BA provider computes them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TnDeclaracaoEsqueleto.h"

// The rows of the provider's datasets, bound to their columns by name.
class TMapQuadro08 : public TnMapa {
public:
    TField *SiglaEstado = nullptr, *ValorContabil = nullptr, *BaseCalculo = nullptr, *Isentas = nullptr,
           *Outras = nullptr, *PetroleoEnergia = nullptr, *OutrosProdutos = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapQuadro09 : public TnMapa {
public:
    TField *SiglaEstado = nullptr, *VlContNaoContrib = nullptr, *VlContContrib = nullptr, *BCNaoContrib = nullptr,
           *BCContrib = nullptr, *Isentas = nullptr, *Outras = nullptr, *IcmsRetido = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapQuadro12 : public TnMapa {
public:
    TField *TipoEstoque = nullptr, *TipoReg = nullptr, *CodigoNatureza = nullptr, *DescrNatureza = nullptr,
           *Tributadas = nullptr, *Isentas = nullptr, *Outras = nullptr, *Total = nullptr;
    std::vector<TCampo> Campos() override;
};

// A line of the assessment lists; Valor is the provider's text ("1.234,56").
class TMapCdsOperacao : public TnMapa {
public:
    TField *Ordem = nullptr, *TipoReg = nullptr, *Descricao = nullptr, *Valor = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapCSDMA : public TnMapa {
public:
    TField *Origem = nullptr, *TipoReg = nullptr, *CodigoMunic = nullptr, *NomeMunic = nullptr, *BaseCalculo = nullptr,
           *Isentas = nullptr, *Outras = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapICMSRecolher : public TnMapa {
public:
    TField *CodigoImposto = nullptr, *VariacaoImposto = nullptr, *Descricao = nullptr, *DataVencimento = nullptr,
           *Valor = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrIcmsStatementBA : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.99.0]"; }

    // The provider's text of an amount: the thousands points dropped, the
    // rest read with the decimal comma whatever the machine's locale, 0 when
    // it is no number, rounded to cents.
    static double TextoParaValor(const std::string& texto);
    // Amounts of a row: each layout variable and its column.
    using TValores = std::vector<std::pair<const char*, TField*>>;

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSBA"; }
    // Step 2: no parameter record.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // Step 7h: a page end after each establishment with pQuebra 1; a change
    // of company forces nothing.
    void DepoisEstabelecimento(bool haMais) override;

private:
    void ImprimirEspaco();
    void ImprimirTitulo(const std::string& titulo);
    // A table block: the fit test of its opening, title, spacer and column
    // header (repeated on new pages while its rows print).
    TnBloco Tabela(TnClientDataSet* ds, const std::string& titulo, int bandaColunas, std::vector<int> ajuste,
                   bool espacoAntes = true);
    void EscreverValores(const TValores& valores);
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirEstoque();
    void ImprimirOperacoes(TnClientDataSet* ds, const std::string& titulo);
    void ImprimirTituloOperacao(const std::string& titulo);
    void ImprimirCSDMA();
    void ImprimirICMSRecolher();

    TnClientDataSet *cdsQuadro08 = nullptr, *cdsQuadro09 = nullptr, *cdsQuadro12 = nullptr, *cdsQuadro13 = nullptr,
                    *cdsQuadro14 = nullptr, *cdsQuadro15a18 = nullptr, *cdsQuadro19e20 = nullptr,
                    *cdsQuadro21 = nullptr, *cdsCSDMA = nullptr, *cdsICMSRecolher = nullptr,
                    *cdsDesenvolve = nullptr;
};
