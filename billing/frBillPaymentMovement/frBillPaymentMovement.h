#pragma once
// The payments of trade bills of a period, of the customers or the
// suppliers, with the interest, fine and discount of each: for each company
// of the run, by day or by person, each group's total ("*** Total
// Transportado" carried at a page end) and the period's. The instalment
// form lists each payment with its bill and due date and, when asked, whether
// the accounting holds its posting; the movement form lists the provider's
// movement of each day.
#include <string>

#include "TnClientDataSet.h"
#include "TnListagemSaldoPessoa.h"

class TfrBillPaymentMovement : public TnListagemSaldoPessoa {
public:
    explicit TfrBillPaymentMovement(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    std::vector<TOpcao> OpcoesDoProvedor() const override;
    TnOpcoesCabecalho OpcoesDoCabecalho() const override;
    void Iniciar() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaLinha() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;

private:
    bool FormaParcelas() const { return FModelo == 1; }
    // The accounting postings of the company's trade-bill payments of the
    // period, by origin key.
    void LerLancamentos();
    std::string Contabilidade() const;
    std::string TextoPessoa(int codigo) const;
    void TotalDoGrupo();
    // The sort of the rows: the break's field first, then the order's.
    std::string Indice(const std::string& data, const std::string& valor) const;

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FModelo = 0, FQuebra = 0, FOrdenar = 0, FTipoPessoa = 0, FAgrupamento = 0;
    bool FIntegracaoContabil = false;
    TnClientDataSetPtr curLctoCtb;
    TnClientDataSet* FTabela = nullptr;
    // The company's provider table held rows (before the movement form's
    // filter).
    bool FComLinhas = false;
    // The person the last line showed (-1: none, so the next line shows its).
    int FPessoaMostrada = -1;
    // A day of the movement closed: a blank line before the next one.
    bool FBrancoPendente = false;
    int ixCODIGOESTAB = -1, ixAPELIDOESTAB = -1, ixCODIGOPESSOA = -1, ixPAR_DATA = -1, ixDATAPGTO = -1,
        ixCHAVEDUPLICATA = -1, ixNUMERODUPLICATA = -1, ixSERIEDUPLICATA = -1, ixNUMEROPARCELA = -1, ixSEQ = -1,
        ixINDTITULO = -1, ixVALOR = -1, ixJUROS = -1, ixMULTA = -1, ixDESCONTO = -1;
};
