/*
 * Fills the test database behind FBanco with companies, persons, registered irregularities and
 * entry or exit postings, each through SQL with bound values. The calls chain and write at once,
 * so a posting's company and person are given before it. Documento itself adds the irregularity
 * codes the register lacks, by way of Irregularidade.
 */
#include "IrregularidadesTeste.h"

#include <stdexcept>

#include "CadastroTeste.h"

namespace nrwteste {

TIrregularidadesTeste::TIrregularidadesTeste(TBancoTemporario& banco) : FBanco(banco) {}

TIrregularidadesTeste& TIrregularidadesTeste::Empresa(int empresa, const std::string& nome) {
    Estado(FBanco, "SP");
    FBanco.Empresa(empresa, nome.empty() ? "Comércio " + std::to_string(empresa) : nome);
    FBanco.Estab(empresa, 1, "Matriz");
    return *this;
}

TIrregularidadesTeste& TIrregularidadesTeste::Irregularidade(int codigo, const std::string& texto) {
    FBanco.Sql("INSERT INTO IRREGULARIDADE (CODIGOIRREGULARIDADE, DESCRIRREGULARIDADE) VALUES (:c, :t)", {codigo, texto});
    return *this;
}

TIrregularidadesTeste& TIrregularidadesTeste::Pessoa(int codigo, const std::string& nome, int tipoInscr,
                                                     const std::string& inscrFederal, const std::string& uf,
                                                     int municipio, const std::string& cidade) {
    // The state goes in first, then its city, then the person that refers to both; a city is made
    // only when the state is known too.
    if (!uf.empty()) Estado(FBanco, uf);
    if (!uf.empty() && municipio) Municipio(FBanco, uf, municipio, cidade);
    FBanco.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) "
               "VALUES (:c, :n, :t, :i, :u, :m)",
               {codigo, nome, tipoInscr, inscrFederal, uf.empty() ? rtl::Variant() : rtl::Variant(uf),
                municipio ? rtl::Variant(municipio) : rtl::Variant()});
    return *this;
}

TIrregularidadesTeste& TIrregularidadesTeste::Documento(const std::string& lado, int empresa, long long chave,
                                                        int pessoa, int numero, const std::string& dia,
                                                        const std::vector<int>& irregularidades,
                                                        const std::string& serie, const std::string& especie) {
    // The side becomes part of table and column names, which can't be bound, so any other text is
    // refused before the SQL is built.
    if (lado != "SAI" && lado != "ENT") throw std::invalid_argument("lado " + lado);
    // The side's names are fixed: ENT or SAI.
    FBanco.Sql("INSERT INTO LCTOFIS" + lado + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado +
                   ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, SERIENF, ESPECIENF) VALUES (:e, 1, :k, :p, :d, :n, :s, :x)",
               {empresa, chave, pessoa, dia, numero, serie, especie});
    // SEQ keeps the order of the list, from 1: codes {30, 10} give 30 the SEQ 1 and 10 the SEQ 2.
    int seq = 0;
    for (int codigo : irregularidades) {
        // Looked up for each code, so one already registered keeps its own text and a code
        // repeated in the list is registered once.
        if (!Existe(FBanco, "SELECT COUNT(*) FROM IRREGULARIDADE WHERE CODIGOIRREGULARIDADE = :c", {codigo}))
            Irregularidade(codigo, "Irregularidade " + std::to_string(codigo));
        FBanco.Sql("INSERT INTO LCTOFIS" + lado + "IRREGULARIDADE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado +
                       ", SEQ, CODIGOIRREGULARIDADE) VALUES (:e, 1, :k, :s, :c)",
                   {empresa, chave, ++seq, codigo});
    }
    return *this;
}

}  // namespace nrwteste
