#pragma once
// The ICMS credit of the fixed assets still being appropriated in
// instalments, for a base month: per establishment, each asset the CIAP
// provider lists with its credit, the credit used and the credit still to
// appropriate split into the next twelve instalments (short term) and the
// rest (long term), with totals per instalment rule and per establishment.
// One walk a row of the establishments cursor, over the provider's rows of
// that establishment less those the base month leaves out.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnListagem.h"

class TfrAssetShortLongTerm : public TnListagem {
public:
    explicit TfrAssetShortLongTerm(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.93.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    // A company starts on a page of its own, unless the writer holds page
    // ends back.
    bool PaginaPorEmpresa() const override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override { return curLctoBemCredito; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaPrimeiraLinha() override;
    void ImprimirLinha() override {}
    void FimDaPassagem() override;
    void Liberar() override;

private:
    // The provider's rows of the establishment, in the order asked, less
    // those the base month leaves out.
    void CarregarLctoBem();
    void ImprimirTexto(const std::string& texto);
    void ImprimirLinhaEmBranco();
    static std::string DescricaoRegra(int regra);
    // The asset line, the last of its rows current.
    void ImprimirBem(const TnTotalizador& totais, int nivel);
    // The credit still to appropriate of the current row within the next
    // twelve instalments, and beyond them.
    double CurtoPrazo() const;
    double LongoPrazo() const;

    std::unique_ptr<TnDMPowerParam> ADM;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    int FCodigoEstab = 0;
    int FCodigoEmpresa = 0;
    int FOrdenar = 0;
    std::string FChaveBem;
    bool FIgnoraRegistro = true;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    bool FListarSomenteTotais = false;
    bool FMultiplaSelecaoFilial = false;
    TnClientDataSet* curLctoBemCredito = nullptr;
    TField* ixChaveLctoBem = nullptr;
    TField* ixDescrBem = nullptr;
    TField* ixNumeroNF = nullptr;
    TField* ixDataLctoFis = nullptr;
    TField* ixValorCredito = nullptr;
    TField* ixTotalCredito = nullptr;
    TField* ixNrParcelaLimite = nullptr;
    TField* ixNrParcela = nullptr;
    TField* ixNrParcelaCred = nullptr;
    TField* ixNrParcelaACred = nullptr;
    TField* ixValorCreditoNCred = nullptr;
    TField* ixValorCreditoCred = nullptr;
    TField* ixValorCreditoACred = nullptr;
    TField* ixValorCreditoPeriodo = nullptr;
    TField* ixCodigoMoeda = nullptr;
    TField* ixTotalCreditoInd = nullptr;
    TField* ixValorCreditoInd = nullptr;
    TField* ixDataVenda = nullptr;
    TField* ixApelidoEstab = nullptr;
    TField* ixEspecieNF = nullptr;
    TField* ixRegraCalculo = nullptr;
    TField* ixIdentificacaoMercadoria = nullptr;
    TField* ixCodigoEstab = nullptr;
    TField* ixCodigoEmpresa = nullptr;
};
