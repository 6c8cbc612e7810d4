#pragma once
// The monthly ICMS statement of DF: for each establishment the entries and
// exits by movement, the totals by state, the quadros of the assessment
// register and the state debits, as the DF provider computes them.
#include <string>

#include "TnDeclaracaoICMS.h"

class TfrIcmsStatementDF : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.1.101.0]"; }
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSDF"; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // A spacer parts what a page holds and opens none: an establishment
    // without figures leaves no page under its header, and a block that
    // starts a page starts it with its title.
    void Espaco() {
        if (Rep()->PaginaAberta()) Blocos().ImprimirSeCouber(17);
    }
    void Titulo(const std::string& texto) { Blocos().ImprimirTitulo(16, "pTexto", texto); }
    void Movimento(TnClientDataSet* ds, const std::string& legenda);
    void TotaisUF();
    void DescricaoValor(TnClientDataSet* ds, const std::string& titulo);
    void DebitosEstaduais();

    TnClientDataSet *cdsEntrada = nullptr, *cdsSaida = nullptr, *cdsDebito = nullptr, *cdsCredito = nullptr,
                    *cdsTotalUF = nullptr, *cdsIApuracao = nullptr, *cdsDebitoEst = nullptr, *cdsSubTribut = nullptr,
                    *cdsObrigacao = nullptr;
};
