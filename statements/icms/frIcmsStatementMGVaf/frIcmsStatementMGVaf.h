#pragma once
// The added-value statement of MG: for each establishment the DAMEF of the
// year's month that holds its totals (stock, operating result, entries and
// exits by operation code), the exclusions and the fiscal added value worked
// out from the DAMEF lines, and the entries and exits by state (GI).
#include <initializer_list>
#include <memory>
#include <string>

#include "TnDeclaracaoICMS.h"

class TMapTotalDAMEF;

class TfrIcmsStatementMGVaf : public TnDeclaracaoICMS {
public:
    explicit TfrIcmsStatementMGVaf(TnrwReport* _ARep);
    ~TfrIcmsStatementMGVaf() override;
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSMG"; }
    // The period is written for each establishment instead.
    bool EscreveDataFinal() const override { return false; }
    void AntesEstabelecimento(int) override;
    void MaisParametros() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // The provider's datasets stay the provider's.
    bool LiberarDataSetsNoFim() const override { return false; }

private:
    void PeriodoDeclaracao();
    // pTexto and pValor1.. of the amounts, then the band.
    void Linha(int banda, const std::string& texto, std::initializer_list<TField*> valores);
    void Titulo(const std::string& texto);
    void Cabecalho2(const std::string& texto, const std::string& v1, const std::string& v2);
    void Lista2(TnClientDataSet* ds, const char* texto, const char* v1, const char* v2);
    void DamefEntradas();
    void DamefSaidas();
    void LigarCampos(TnClientDataSet* ds, const char* semImposto);
    bool FPedidoLido = false;
    void Grupo(int codigo, const char* legenda, const std::string& palavra);
    void LinhaTotal(const std::string& legenda, int codigo);
    void SomarVAF(int grupo);

    rtl::TDateTime FDataPedida = 0, FFimPedido = 0;
    TField *fldOpeFis = nullptr, *fldDescrOpe = nullptr, *fldValorContabil = nullptr, *fldBaseCalculo = nullptr,
           *fldValorImposto = nullptr, *fldOperSemCred = nullptr;
    TnClientDataSet *cdsDadosDAMEF = nullptr, *cdsEntradaDAMEF = nullptr, *cdsSaidaDAMEF = nullptr, *cdsEstoque = nullptr,
                    *cdsDRO = nullptr, *cdsEntOutraOpe = nullptr, *cdsExclVAF = nullptr, *cdsTotalUFEnt = nullptr,
                    *cdsTotalUFSai = nullptr;
    TnClientDataSetPtr cdsTotalDAMEF;
    std::unique_ptr<TMapTotalDAMEF> MapTotalDAMEF;
};
