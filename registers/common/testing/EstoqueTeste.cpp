/*
 * Fills the fixture database with stock data for one company through plain INSERTs bound to
 * FEmpresa. The constructor creates the company, Estab adds an establishment with the CFOP codes
 * and quantity decimals its movements rely on, and the other calls hang products, balances,
 * documents and book settings on it. Calls return the object itself, so a test chains them in one
 * expression. FChave is the one counter behind both document keys and observation sequences.
 */
#include "EstoqueTeste.h"

#include <cstdio>

namespace nrwteste {

TEstoqueTeste::TEstoqueTeste(TBancoTemporario& banco, int empresa) : FBanco(banco), FEmpresa(empresa) {
    FBanco.Empresa(empresa, empresa == 1 ? "Indústria Um" : "Indústria " + std::to_string(empresa));
}

TEstoqueTeste& TEstoqueTeste::Estab(int estab, const std::string& nome, int casas) {
    FBanco.Estab(FEmpresa, estab, nome);
    // These two CFOP rows match the codes Linha writes, 1102 for entries and 5102 for exits. They
    // exist per establishment, so call Estab before adding lines to it.
    FBanco.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
               "(:m, :e, 1102, 'Compra', '1.1.3.01'), (:m, :e, 5102, 'Venda', '3.1.1.01')",
               {FEmpresa, estab});
    FBanco.Sql("INSERT INTO CFGESTABVALOR (CODIGOEMPRESA, CODIGOESTAB, NOMECFG, VALORCFG) VALUES (:m, :e, "
               "'QtdeCasaDecimal', :c)",
               {FEmpresa, estab, std::to_string(casas)});
    return *this;
}

TEstoqueTeste& TEstoqueTeste::Produto(int codigo, const std::string& descricao, const std::string& referencia,
                                      const std::string& unidade, const std::string& ncm) {
    FBanco.Sql("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, "
               "UNIDADEMEDIDA) VALUES (:m, :c, :r, :d, :n, :u)",
               {FEmpresa, codigo, referencia, descricao, ncm, unidade});
    return *this;
}

// Sets the quantity only; the balance's VALOR is written as 0.
TEstoqueTeste& TEstoqueTeste::Saldo(int estab, int produto, const std::string& dia, double quantidade) {
    FBanco.Sql("INSERT INTO DP_FISDPLISTARMOVITEM_SALDO (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, DATASALDO, "
               "QUANTIDADE, VALOR) VALUES (:m, :e, :p, :d, :q, 0)",
               {FEmpresa, estab, produto, dia, quantidade});
    return *this;
}

// Writes a document header and its single product row under the same new key. Keys run across
// establishments and across both sides, so the first call gets key 1 and note number 1001, and a
// following exit gets key 2 and 1002. Any origem other than "A" goes to the SAI tables.
TEstoqueTeste& TEstoqueTeste::Linha(int estab, const std::string& origem, const std::string& dia, int produto,
                                    double quantidade, double valor, double ipi, const std::string& serie,
                                    const std::string& subSerie, int tipoEstoque) {
    const std::string es = origem == "A" ? "ENT" : "SAI";
    const int chave = ++FChave;
    FBanco.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                   ", DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, SUBSERIENF, CANCELADA) VALUES (:m, :e, :k, :d, :n, 'NFE', "
                   ":s, :u, 0)",
               {FEmpresa, estab, chave, dia, 1000 + chave, serie, subSerie});
    // The date is repeated on the product row and must equal the header's, hence the same dia in
    // both statements.
    FBanco.Sql("INSERT INTO LCTOFIS" + es + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                   ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL, VALORIPI, TIPOESTOQUE, INDMOV) "
                   "VALUES (:m, :e, :k, 1, :d, :p, :c, :q, :v, :i, :t, 0)",
               {FEmpresa, estab, chave, dia, produto, origem == "A" ? 1102 : 5102, quantidade, valor, ipi, tipoEstoque});
    return *this;
}

TEstoqueTeste& TEstoqueTeste::Linhas(int estab, int produto, int n, const std::string& mes) {
    for (int i = 0; i < n; ++i) {
        char dia[16];
        std::snprintf(dia, sizeof dia, "%s-%02d", mes.c_str(), i % 28 + 1);
        Linha(estab, i % 2 == 0 ? "A" : "B", dia, produto, 10 + i, 100.0 + i);
    }
    return *this;
}

// A limit of 0 is stored as a null LIMITEFOLHALIVRO, not as the number 0.
TEstoqueTeste& TEstoqueTeste::Numeracao(int estab, int limite, bool frenteVerso) {
    FBanco.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
               "TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (:m, :e, 4, 1, 1, :f, 1, :l)",
               {FEmpresa, estab, frenteVerso ? 1 : 0, limite ? rtl::Variant(limite) : rtl::Variant()});
    return *this;
}

// SEQ comes from the document counter, so it is unique but has gaps: after two documents the first
// observation gets 3.
TEstoqueTeste& TEstoqueTeste::Observacao(int estab, const std::string& dia, const std::string& texto) {
    FBanco.Sql("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
               "(:m, :e, 4, :d, :s, :t)",
               {FEmpresa, estab, dia, ++FChave, texto});
    return *this;
}

}  // namespace nrwteste
