#pragma once
// The register of trade bills (book 17 receivable, 15 payable unless told):
// for each establishment and each sub-period of the range, every instalment
// of the bills posted in it, a total per sub-period and the establishment's
// total of the range; the page without movement for a sub-period without
// instalments; the book also closes at the months of INCLIVROMES.
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnLivro.h"

class TnTotalizador;

class TfrEntryBillBook : public TnLivro {
public:
    explicit TfrEntryBillBook(TnrwReport* _ARep);
    ~TfrEntryBillBook() override;

    std::string Versao() override { return "[versao: 1.1.31.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override { HabilitarAssinaturasTermos(Item, false); }

protected:
    void NomesDoLivro(TnrwNomesUsados& n) const override;
    void LerParametros() override;
    bool ValidaEConfirma() const override { return !FRelatorioComposto; }
    bool TermoDaFaixaPedida() const override { return true; }
    int TipoLivro() const override;
    std::string TextoTipoLivro() const override { return RepParam("pTipoLivro"); }
    std::string TituloDoLivro() const override;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override {
        return CandidatoPorRegra(TnQuebraMes::MesDiferente, proximoFinal);
    }
    std::vector<TnPeriodoLivro> Periodos() override { return PeriodosDoTipo(FTotalizacao); }
    void AntesEstabelecimento() override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override { RepPrintSection(8); }
    void EscreverNumeracao(bool numerada, int livro, int folha) override {
        if (IsDrawNormal()) TnLivro::EscreverNumeracao(numerada, livro, folha);
    }

private:
    void ImprimirParcela(TnClientDataSet* parcelas);
    void ImprimirTotalDoPeriodo();

    bool FRelatorioComposto = false;
    bool FReceber = false;
    int FTotalizacao = 3;
    std::string FTituloCredito;
    TnClientDataSetPtr FParcelas;
    // The establishment's total of the range.
    std::unique_ptr<TnTotalizador> FTotais;
};
