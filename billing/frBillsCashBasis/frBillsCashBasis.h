#pragma once
// The receivable trade bills on the cash basis: for each establishment of
// the run, month by month, the instalments of the bills of its exit
// invoices with an event in the period (the invoice issued, the instalment
// due or paid), one line for each instalment and event month, and at the
// close of each month its statement: the balance it opened with, the bills
// issued, received and discounted, and the balance it closes with (the
// next month's opening one). One walk per establishment over a table of
// event months; the month is a group of the walk, the document one inside it.
#include <string>

#include "TnClientDataSet.h"
#include "TnListagem.h"

class TfrBillsCashBasis : public TnListagem {
public:
    explicit TfrBillsCashBasis(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaLinha() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;

private:
    // The establishment's instalments with an event in the period, one row
    // for each of their event months.
    void MontarMeses(const std::string& sql, const rtl::TVariantArray& valores);
    // The open amount of the establishment's bills when the period starts.
    double SaldoInicial();
    void ImprimirDocumento();
    void ImprimirDemonstrativo();
    void LinhaDemonstrativo(const std::string& descricao, double valor);
    bool PodeTerminarPagina() const { return Rep()->SuppressPageEnd == 0; }

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    // The bill numbers asked, as they are stored.
    std::string FNumeroDuplicata;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    TnClientDataSetPtr CdsDuplicatas;
    // The balance the next statement opens with.
    double FSaldo = 0;
    // The walk has printed no line yet; the line is its document's first.
    bool FPrimeiraLinha = true, FPrimeiraDoDocumento = true;
    int FColReceber = -1, FColRecebido = -1, FColDesconto = -1;
    TField *fld_DataLcto = nullptr, *fld_NumeroNF = nullptr, *fld_ValorContabil = nullptr, *fld_ValorPago = nullptr,
           *fld_DataPGTO = nullptr, *fld_NumeroParcela = nullptr, *fld_ValorParcela = nullptr,
           *fld_DataVencimento = nullptr, *fld_QtdeParc = nullptr;
};
