/*
 * Fills two owned datasets from the ES DOT tables for one company, establishment and period. The
 * caller sets the public fields, calls Executar and then reads Operacoes and, if the detail was
 * asked for, Detalhe. The datasets exist from construction on, so their pointers stay the same
 * across runs.
 */
#include "TnFisDPListarDadosICMSESDOT.h"

#include "Variant.h"
#include "nDMConexao.h"

TnFisDPListarDadosICMSESDOT::TnFisDPListarDadosICMSESDOT()
    : FOperacoes(std::make_unique<TnClientDataSet>()), FDetalhe(std::make_unique<TnClientDataSet>()) {
    FOperacoes->SetName("cdsOperacoes");
    FDetalhe->SetName("cdsDetalhe");
}

TnFisDPListarDadosICMSESDOT::~TnFisDPListarDadosICMSESDOT() = default;

void TnFisDPListarDadosICMSESDOT::Executar() {
    // Both statements name their four markers in this order, so one array serves both.
    const rtl::TVariantArray filtro = {CodigoEmpresa, CodigoEstab, rtl::Variant::FromDate(DataInicial),
                                       rtl::Variant::FromDate(DataFinal)};
    ConexaoPadrao().Consultar(
        "SELECT O.CODIGOEMPRESA, O.CODIGOESTAB, O.DATATOTAL, O.SEQ, O.CODIGOOPERACAOFIS, O.CODIGOMUNIC, O.SIGLAESTADO, "
        "O.VALORTOTAL, F.DESCROPERACAOFIS FROM DP_ESDOT_OPERACOES O "
        "LEFT JOIN OPERACAOFIS F ON F.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS "
        "WHERE O.CODIGOEMPRESA = :pCodigoEmpresa AND O.CODIGOESTAB = :pCodigoEstab "
        "AND O.DATATOTAL BETWEEN :pDataInicial AND :pDataFinal ORDER BY O.DATATOTAL, O.SEQ",
        filtro, *FOperacoes);
    if (!ListarDetalhamento) return;
    // One row per operation code and municipality: the dates of the period are summed together.
    // The left join keeps values whose municipality is not registered.
    ConexaoPadrao().Consultar(
        "SELECT D.CODIGOOPERACAOFIS, D.CODIGOMUNIC, D.SIGLAESTADO, M.NOMEMUNIC, SUM(D.VALORTOTAL) AS VALORTOTAL "
        "FROM DP_ESDOT_DETALHE D "
        "LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = D.SIGLAESTADO AND M.CODIGOMUNIC = D.CODIGOMUNIC "
        "WHERE D.CODIGOEMPRESA = :pCodigoEmpresa AND D.CODIGOESTAB = :pCodigoEstab "
        "AND D.DATATOTAL BETWEEN :pDataInicial AND :pDataFinal "
        "GROUP BY D.CODIGOOPERACAOFIS, D.CODIGOMUNIC, D.SIGLAESTADO, M.NOMEMUNIC",
        filtro, *FDetalhe);
}
