#pragma once
// Stand-in of the host's provider of the totals by product: the product
// lines of a company's fiscal postings of a period totalled per movement,
// establishment and product (or NCM), with the lines behind the totals and
// the PIS/COFINS totals by rate. It only adds up what the product-line
// tables hold (LCTOFIS*PRODUTO, their PIS/COFINS lines LCTOFIS*PISCOFINS
// and the state of their tax substitution in LCTOFIS*SUBTRIBUT).
//
// Parameters (text; switches "1" on):
//   pDataInicial, pDataFinal   the period (dd/mm/yyyy or ISO)
//   pCodigoEmpresa             the company
//   pCodigoEstab               a code, a list or an interval ("" or "0": all)
//   pEntrada, pSaida           the movements ("A" entries, "B" exits)
//   pListarICMS, pListarISS, pListarIPI, pListarSubTribut, pListarPISCOFINS
//                              the taxes listed; with PIS/COFINS alone only
//                              the lines with PIS/COFINS are read, with
//                              PIS/COFINS also those without a product line
//   pSomenteTotais, pDetalharLancamentos
//                              "0" or 1: the lines too (nClientDataSet)
//   pAgruparPorCodigoNCM       "1": the totals by NCM instead of by product
//   pListarDescrProduto        1: the lines carry the product's reference
//                              and description
//   pListarSiglaEstado         "1": the lines carry the state of their tax
//                              substitution
//   pTotalizaAliqPC            1: the PIS/COFINS totals by rate
//                              (nClientDataSetTotalAliq)
//   pListarSomenteDACON        1: only the products flagged for the DACON
//   pLancamentoIni, pLancamentoFim
//                              first and last posting key (0: no limit)
//   pCodigoProduto, pCFOP, pCodigoCST (PIS and COFINS), pCodigoCSTICMS,
//   pCodigoCSTISS, pCodigoSubTribut, pCodigoCSTIpi, pCodigoServico
//                              lists or intervals of codes ("" or "0": all)
//   pClassifFiscal, pEspecie, pSerie, pReferenciaProduto, pTipoCredito
//   (entries), pTipoDebito (exits)
//                              lists of texts ("": all); a line's credit or
//                              debit type is that of its COFINS or its PIS
//   pAliquotaICMS              ICMS rates separated by ";" ("": all)
//   pSiglaEstado               the documents' state of origin ("": all)
//   pListarCFOP                the lines always carry their CFOP
//
// Results of each run (made anew, with no filter, range or index left from
// a report):
//   nClientDataSetTotal      one row per movement (ORIGEM), establishment
//                            and product (CODIGOPRODUTO; by NCM, CODIGONCM
//                            with the product's columns Null), the values
//                            of every tax summed, in that order
//   nClientDataSet           one row per product line of a posting, kept in
//                            a table of the provider's own file and held a
//                            filter's rows (or a walk's lot) at a time; rows
//                            of equal keys in the order they were read
//   nClientDataSetTotalAliq  per movement, tax (IMPOSTO 15 PIS, 16 COFINS)
//                            and rate the revenue and the base
//                            (CODIGOESTABSCP 0: the establishments' own)
// Cancelled documents (CANCELADA = 1) are in none.
#include <cstddef>
#include <string>

#include "TnDMPowerParam.h"

class TnFisDPListarLctoFisProdutoTotal : public TnDMPowerParam {
public:
    explicit TnFisDPListarLctoFisProdutoTotal(rtl::TComponent* owner = nullptr);
    ~TnFisDPListarLctoFisProdutoTotal() override;

    void Executar() override;

    // The rows a walk of the lines holds at a time (0: the dataset's own);
    // tests walk small lots.
    static void DefinirLote(std::size_t linhas);

private:
    std::string FArquivo;  // the lines' file, made on the first run with lines
};
