/*
 * Inserts an entry document and its tax rows with separate calls, linked by the key the caller
 * repeats in both.
 */
#include "LancamentosEntrada.h"

namespace nrwteste {

void LancarNotaEntrada(TBancoTemporario& banco, const TNotaEntrada& n) {
    // :d appears twice but takes one value, so the list follows each name's first appearance.
    banco.Sql(
        "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, VALORCONTABIL) "
        "VALUES (1, 1, :c, :p, :d, :d, :n, 'NFE', :s, :u, '55', 'T', 1, 'SP', :v)",
        {n.chave, n.pessoa, n.data, n.numero, n.serie, n.subserie, n.contabil});
}

// Amounts go in as given: base 800 at 12 needs imposto 96 from the caller.
void LancarImpostoEntrada(TBancoTemporario& banco, const TImpostoEntrada& i) {
    banco.Sql(
        "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, "
        "CODIGOOPERACAOFIS) VALUES (1, 1, :c, :f, :t, :a, :d, :v, :b, :i, :e, :o, :op)",
        {i.chave, i.cfop, i.tipo, i.aliquota, i.data, i.contabil, i.base, i.imposto, i.isentas, i.outras, i.operacao});
}

}  // namespace nrwteste
