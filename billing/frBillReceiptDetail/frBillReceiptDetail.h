#pragma once
// The receipts of trade bills receivable in a period: each payment of an
// instalment, per CFOP and PIS/COFINS situation of its exit posting, with
// the shares of IPI, tax substitution, discount and PIS/COFINS base that the
// payment carries, grouped and summed by the groupings ticked on the form up
// to each company's "Total Geral". The rows are the report's own query; the
// break engine of the listing walk opens and closes the groups.
#include <memory>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

// A receipt line of the query.
class TMapRecebimento : public TnMapa {
public:
    TField *CodigoEmpresa = nullptr, *NomeEmpresa = nullptr, *DataLctoFis = nullptr, *IndTitulo = nullptr,
           *Descricao = nullptr, *DataVencimento = nullptr, *CodigoCfop = nullptr, *DescrCfop = nullptr,
           *NumeroDuplicataSai = nullptr, *NumeroParcela = nullptr, *DataPgto = nullptr, *CdSituaTribut = nullptr,
           *ValorContabil = nullptr, *ValorPago = nullptr, *ValorParcela = nullptr, *ValorIpi = nullptr,
           *ValorSubtribut = nullptr, *ValorDesconto = nullptr, *BaseCalculoPisCofins = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrBillReceiptDetail : public TnListagem {
public:
    explicit TfrBillReceiptDetail(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

    // The statement of the run and its values, from the parameters read.
    std::string MontarConsulta(rtl::TVariantArray& valores) const;

protected:
    void Iniciar() override;
    TnClientDataSet* Linhas() override;
    void DefinirQuebras(TnQuebra& quebra, TnClientDataSet& linhas) override;
    void AntesDaLinha() override;
    void ImprimirLinha() override;
    void ImprimirCabecalho(const std::string& texto) override;
    void ImprimirTotal(const std::string& legenda, bool fimDePagina, const TnDoubleArray& totais) override;
    void FimDaPassagem() override;
    void Liberar() override;

private:
    void LerParametros();
    void LinhaSeparador();
    // A band that no longer fits twice: the page is closed under a separator.
    void FecharPaginaSeNaoCouber(int banda);
    // The check lists of the form: the page breaks offered are the groupings ticked.
    void SincronizarQuebraPagina();

    std::string FCodigoEmpresa, FCodigoEstab, FNumeroDuplicata, FNumeroParcela, FCfop, FCst, FAgruparLcto,
        FQuebraPag, FTituloCredito;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FGerarPorDataReceb = false;
    bool FImprimirLinhaSeparador = false, FImprimirLinhaEmBranco = false;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TMapRecebimento> FMap;
};
