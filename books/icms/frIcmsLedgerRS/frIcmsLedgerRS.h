#pragma once
// The ICMS assessment book of RS: the first-generation book for the periods
// under the normal regime of RS, with three layouts of the entries and exits,
// the summary as the credit, debit and balance quadros by RS operation-code
// range, and the quadro of the ICMS to pay by due date.
#include "IcmsRS.h"
#include "TnLivroApuracaoICMS.h"

class TfrIcmsLedgerRS : public TnLivroApuracaoICMS {
public:
    explicit TfrIcmsLedgerRS(TnrwReport* _ARep);
    ~TfrIcmsLedgerRS() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void LerParametros() override;
    void ValidarParametros() override;
    void InicioPassada() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void DepoisEstabelecimento() override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void ListarMovimento(const std::string& origem) override;
    void AjustarValoresLinha(TRecTotalICMS& row) override;
    void LiberarModulos() override;
    void FimPassada() override;

    // One quadro of the summary: the rows whose code lies in primeiro..ultimo.
    void ListarBlocoResumo(int primeiro, int ultimo, bool novaPagina);
    void CriarCurAnexoX();
    void ImprimirAnexoX();
    bool ConsiderarICMSSubTribut();
    double BuscarTotalSubTributRS(int codigo);

private:
    void TituloBloco(TnClientDataSet* resumo, const std::string& titulo, bool manterLinha);
    rtl::TDateTime VencimentoProprio();

    bool FExVlrAdicionado = true;
    bool FImpLinha = true;   // combined layout: no entry line read in the period yet
    bool FImpCab = false;    // combined layout: set by the entries, cleared by the exits
    bool FImpSemMov = true;  // the period's entries are not empty
    bool FImpSai = true;     // the period's exits are not empty
    int FImpMovimento = 0;
    bool FEntrada = false;   // the origin being listed
    TField* fldVlrExAdicional = nullptr;
    rtl::TDateTime FUltimoFinal = 0;  // the establishment's last assessed period's end
    TnOpcaoICMSEstado FOpcao;
    TnClientDataSetPtr curAnexoX;
};
