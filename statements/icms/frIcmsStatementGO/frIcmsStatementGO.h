#pragma once
// The monthly ICMS statement of GO: for each establishment the entries and
// exits by CFOP, the tax debits and credits, the additional information,
// the deductions, the control of fiscal credits, the assessment, the tax
// substitution and the ICMS to pay, as the GO provider computes them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TnDeclaracaoEsqueleto.h"

// The record objects of the blocks, bound to their dataset's columns by name.
class TMapLcto : public TnMapa {
public:
    TField *CFOP = nullptr, *Natureza = nullptr, *ValorContabil = nullptr, *BaseCalculo = nullptr,
           *ICMSCreditado = nullptr, *ICMSSubs = nullptr, *ICMSSubsEstado = nullptr, *ICMSSubsOutrasUF = nullptr,
           *Isentas = nullptr, *Outras = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapDescricaoValor : public TnMapa {
public:
    TField *Descricao = nullptr, *Valor = nullptr, *CodigoOperacao = nullptr;
    std::vector<TCampo> Campos() override;
};
class TMapDebitoCredito : public TMapDescricaoValor {};
class TMapInformacoesAdic : public TMapDescricaoValor {};
class TMapDeducaoAbatimento : public TMapDescricaoValor {};
class TMapApuracao : public TMapDescricaoValor {};
class TMapSubstTrib : public TMapDescricaoValor {};

class TMapCreditosFiscais : public TnMapa {
public:
    TField *CodigoOperacao = nullptr, *Descricao = nullptr, *CredPerAnt = nullptr, *TotalCredAproPeriodo = nullptr,
           *TotalCredRecebTransf = nullptr, *TotalCreditUtilizadoPer = nullptr, *SaldoCreditoFiscalTransp = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapICMSARecolher : public TnMapa {
public:
    TField *DataInicial = nullptr, *DataFinal = nullptr, *DataVencimento = nullptr, *CodigoImposto = nullptr,
           *ValorDebito = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrIcmsStatementGO : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSGO"; }
    // Step 2: no parameter record; the layout variables go through the
    // report's parameter set.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirLctos(TnClientDataSet* ds, const std::string& titulo, bool saidas);
    // A block of descriptions and values; omitir: its zero lines may be left out.
    template <class M>
    void ImprimirDescricaoValor(TnClientDataSet* ds, const std::string& titulo, bool omitir);
    void ImprimirCreditosFiscais();
    void ImprimirICMSARecolher();
    // One block: band 21, the title, the fit test, the column header, then
    // each row not left out with the row variables cleared first.
    void ImprimirQuadro(TnClientDataSet* ds, const std::string& titulo, int bandaColunas, int bandaLinha,
                        std::function<bool()> zerada, std::function<void()> escrever);
    // Band 22 is only measured: without its room the page ends.
    void AjustarPagina();
    void LimparLinha();

    TnClientDataSet *curEntradas = nullptr, *cdsSaidas = nullptr, *curDebitos = nullptr, *curCreditos = nullptr,
                    *curInformacoesAdicionais = nullptr, *curAbatimentoDeducao = nullptr,
                    *curControleCreditoFiscais = nullptr, *curApuracao = nullptr,
                    *curSubstituicaoTributaria = nullptr, *curICMSARecolher = nullptr;
};
