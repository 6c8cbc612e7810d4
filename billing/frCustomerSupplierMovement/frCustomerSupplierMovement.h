#pragma once
// The customers and suppliers with movement: for each establishment of the
// run the persons of its exits (customers) and of its entries (suppliers)
// in the period, each once, with their registrations and phone and, when
// asked, their address. One walk per block of an establishment row, over
// the block's own query.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

class TfrCustomerSupplierMovement : public TnListagem {
public:
    explicit TfrCustomerSupplierMovement(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    void AntesDasPassagens() override;
    bool MaisUmaPassagem(int feitas) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void ImprimirLinha() override;
    void DepoisDasPassagens() override;
    void Liberar() override;

private:
    enum class TBloco { Clientes, Fornecedores };
    void IniciarBloco();
    std::vector<int> BandasDosCabecalhos() const;
    void ImprimirCabecalhosDoBloco();
    void LimparLinha();
    bool PodeTerminarPagina() const;

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FTipo = 1;
    bool FDetalhar = false;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    // The blocks each establishment prints, in order, and the one in course.
    std::vector<TBloco> FBlocos;
    std::size_t FBloco = 0;
    // While a block's start prints its headings on the page in course, the
    // ones it has placed (-1 otherwise): a page it turns meanwhile shows
    // them once, from the top.
    int FCabecalhosDoInicio = -1;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSet* cdsPessoas = nullptr;
    int ixNOMEPESSOA = -1, ixTIPOINSCR = -1, ixINSCRFEDERAL = -1, ixLOGRADPESSOA = -1, ixENDERECOPESSOA = -1,
        ixNUMENDERPESSOA = -1, ixCOMPLENDERPESSOA = -1, ixBAIRROENDERPESSOA = -1, ixSIGLAESTADO = -1,
        ixNOMEMUNIC = -1, ixCEPENDERPESSOA = -1, ixDDDFONE = -1, ixNUMEROFONE = -1, ixINSCRESTAD = -1, ixEMAIL = -1;
};
