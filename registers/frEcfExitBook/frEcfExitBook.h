#pragma once
// The ECF exits book, text model: each establishment's readings in one walk
// from the table its digital bookkeeping option chooses, one total after the
// last, the pages ended by the writer, the observations a line each.
#include "TnLivroECF.h"

class TfrEcfExitBook : public TnLivroECF {
public:
    explicit TfrEcfExitBook(TnrwReport* _ARep);

    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override { HabilitarAssinaturasTermos(Item, false); }

protected:
    int ModeloFixo() const override { return 0; }
    bool ConfirmaNaNuvem() const override { return true; }
    bool PorSubperiodo() const override { return false; }
    bool TestaQuebra() const override { return false; }
    // A zero ICMS still prints on a reading's line.
    TnLinhasAliquota::TnZeros Zeros() const override { return {false, true}; }
    std::string LegendaTotal(const std::string& impressora, const std::string& data) const override;
    std::string ContadorReinicio(const std::string& contador) const override { return contador; }
    void DepoisLeituras() override { RepPrintSection(14); }
    void ImprimirObservacoes(TnClientDataSet* obs) override;
};
