#pragma once
// The totals of one tax by posting date: the family's run with the date as
// key, besides a monthly model (one line per month of the period for each
// establishment) and, in the synthetic model, a break by nature of
// operation that lists each day's totals per CFOP (band 13).
#include <memory>
#include <string>

#include "TnRelTotalChave.h"

class TfrTaxByDate : public TnRelTotalChave {
public:
    using TnRelTotalChave::TnRelTotalChave;
    ~TfrTaxByDate() override;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* AParam) override;

protected:
    std::string TipoTotal() const override { return "7"; }
    void IniciarParametrosProprios() override;
    int AjustarQuebra(int quebra) const override;
    void ParametrosProprios(TnpqPowerParam& p) override;
    std::string ValorChave() override;
    std::string DescricaoChave() override;
    std::string PegarIndiceTotal() override;
    std::string PegarIndiceImposto() override;
    void CarregarIndicesProprios() override;
    bool ListaDocumentos() const override { return Modelo() == 1 || Quebra() == 4; }
    void Imprimir() override;

    void AjustarColunas() override;
    std::string LegendaFornecedor() const override { return "Fornecedor"; }
    void DepoisCabecalhoMovimento() override;
    bool QuebraPorFilial() const override { return Quebra() != 1 && Quebra() != 4; }
    void DescreverSubQuebra(const std::string& codigo) override;
    void ImprimirSubTotal() override;
    bool LinhaEmBrancoSemTotal() const override { return Modelo() == 1 || Quebra() == 4; }
    // The monthly model's period total follows a blank line too.
    bool LinhaAntesDoTotalPeriodo() const override {
        return (Modelo() == 2 && !MultiplaSelecaoFilial()) || Modelo() == 3;
    }
    std::string FiltroDocumentos() override;
    std::string FiltroImpostos() override;

private:
    void ImprimirMensal();
    void ImprimirNatureza();
    void ImprimirDetalheNatureza();
    static std::string PegarNomeMes(int mes, int ano);
    bool NoMes(int ano, int mes) const;

    int ixTOT_DATALCTOFIS = -1;
    int ixIMP_DATALCTOFIS = -1;
};
