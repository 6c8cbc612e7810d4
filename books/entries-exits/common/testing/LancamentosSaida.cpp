/*
 * Inserts exit documents and their tax rows, linked by the caller's key; neither call checks that
 * the other ran.
 */
#include "LancamentosSaida.h"

namespace nrwteste {

// The state comes from n.uf, not from the person, so a document for another state must set both.
void LancarNotaSaida(TBancoTemporario& banco, const TNotaSaida& n) {
    // An empty historico is stored as Null, not as empty text.
    banco.Sql(
        "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, "
        "VALORCONTABIL, COMPLHIST) VALUES (1, 1, :c, :p, :d, :d, :n, :f, 'NFE', :s, '55', :x, :e, 1, :u, :v, :h)",
        {n.chave, n.pessoa, n.data, n.numero, n.numeroFinal, n.serie, n.cancelada, n.emitente, n.uf, n.contabil,
         n.historico.empty() ? rtl::Variant() : rtl::Variant(n.historico)});
}

// TImpostoSaida is an alias, so only the function's name decides which table receives the row.
void LancarImpostoSaida(TBancoTemporario& banco, const TImpostoSaida& i) {
    banco.Sql(
        "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, "
        "CODIGOOPERACAOFIS) VALUES (1, 1, :c, :f, :t, :a, :d, :v, :b, :i, :e, :o, :op)",
        {i.chave, i.cfop, i.tipo, i.aliquota, i.data, i.contabil, i.base, i.imposto, i.isentas, i.outras, i.operacao});
}

}  // namespace nrwteste
