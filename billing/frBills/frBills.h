#pragma once
// The pending trade bills of the customers or the suppliers: for each
// company of the run the instalments the person-balance provider gives with
// a balance (due before a base date, when asked), by establishment and then
// by person or by due date, with each group's, each establishment's (several
// chosen) and the period's totals; the detailed form heads each person with
// city and telephone and rules a column for notes.
#include <string>

#include "TnClientDataSet.h"
#include "TnDMClientDataSet.h"
#include "TnListagemSaldoPessoa.h"

class TfrBills : public TnListagemSaldoPessoa {
public:
    explicit TfrBills(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.6.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    std::vector<TOpcao> OpcoesDoProvedor() const override;
    TnOpcoesCabecalho OpcoesDoCabecalho() const override;
    void Iniciar() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;

private:
    // The company's instalments with their persons' names, those with a
    // balance (due before the base date, when asked) in the listing's order.
    void MontarDetalhe();
    void CabecalhoDoEstab();
    void TotalDoEstab();
    void CabecalhoDoGrupo();
    void TotalDoGrupo();
    std::string Cidade() const;
    void LinhaDeTexto(const std::string& texto);

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0, FDataBase = 0;
    int FQuebra = 0, FOrdem = 0, FTipoMovimento = 0, FTipoPendencia = 0;
    bool FDetalharParcela = false, FMultiplaSelecaoFilial = false;
    std::string FDescrPessoa, FDescrFilial;
    TnClientDataSetPtr cdsDetalhe, curFilial, curPessoa;
    TnDMClientDataSet* FDMMunic = nullptr;
    // The person the line shows (a group's first line, or every line by due
    // date).
    bool FMostrarPessoa = false;
    int ixSERIEDUPLICATA = -1, ixNUMERODUPLICATA = -1, ixNUMEROPARCELA = -1, ixINDTITULO = -1, ixCODIGOESTAB = -1,
        ixAPELIDOESTAB = -1, ixDATAVCTO = -1, ixCODIGOPESSOA = -1, ixVALOR = -1, ixVALORPGTO = -1, ixVALORDESC = -1,
        ixSALDO = -1;
};
