/*
 * Fills a temporary database with the persons and entries that the issuer list tests expect.
 * MontarEmitentes builds one company with three establishments and a fixed cast of persons, each
 * standing for a registration rule, and its options add persons or change the book control.
 * EmitentesDoEstab adds bulk issuers for a given company and establishment.
 */
#include "EmitentesTeste.h"

#include <string>

namespace nrwteste {

namespace {

void Pessoa(TBancoTemporario& b, int codigo, const std::string& nome, const std::string& uf, int tipo,
            const std::string& federal, const std::string& estadual, const std::string& produtor, int rural) {
    b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, INSCRPROD, "
          "PRODUTRURAL) VALUES (:c, :n, :u, :t, :f, :e, :p, :r)",
          {codigo, nome, uf, tipo, federal, estadual, produtor, rural});
}

// Named parameters are used twice: the key is also the note number, and the one date is both entry
// and issue date.
void Entrada(TBancoTemporario& b, int estab, int chave, int pessoa, const std::string& data, int empresa = 1) {
    b.Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
          "NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, VALORCONTABIL) VALUES (:m, :s, :c, :p, :d, :d, :c, 'NFE', "
          "'1', '55', 'T', 100)",
          {empresa, estab, chave, pessoa, data});
}

}  // namespace

void MontarEmitentes(TBancoTemporario& b, const TEmitentesTeste& o) {
    b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RS', 'Rio Grande do Sul', '1');"
          "INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SC', 'Santa Catarina', '1')");
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz", "SP");
    b.Estab(1, 2, "Filial Porto Alegre", "RS");
    b.Estab(1, 3, "Filial Joinville", "SC");
    b.Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO) VALUES (1, 'Folha')");
    // Without controle no establishment gets a book control row, and frenteVerso and todasPaginas
    // then have no effect.
    if (o.controle)
        for (int estab : {1, 2, 3})
            b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
                  "TIPOIMPNUMERACAO) VALUES (1, :s, 1, 1, 1, :f, :t)",
                  {estab, o.frenteVerso ? 1 : 0, o.todasPaginas ? 1 : 0});
    Pessoa(b, 1, "Fornecedor Paulista Ltda", "SP", 2, "11222333000181", "110042490114", "", 0);
    Pessoa(b, 2, "Produtor Gaúcho", "RS", 1, "12345678909", "0960001234", "0291234567", 1);
    Pessoa(b, 3, "Comércio Gaúcho Ltda", "RS", 2, "22333444000172", "0961112223", "0299999999", 0);
    Pessoa(b, 4, "Produtor Catarinense", "SC", 1, "98765432100", "251234567", "SC-777", 1);
    Pessoa(b, 5, "Importadora Externa Inc", "SP", 4, "987654", "ISENTO", "", 0);
    Pessoa(b, 6, "Fora do Período Ltda", "SP", 2, "33444555000163", "220000000115", "", 0);
    int chave = 1;
    // Person 1 comes twice to prove that it is listed once. Keys 1 to 6 give the dates 2025-01-11
    // to 2025-01-16.
    for (int p : {1, 2, 3, 4, 5, 1}) {
        Entrada(b, 1, chave, p, "2025-01-" + std::to_string(10 + chave));
        ++chave;
    }
    // The only entry of person 6, whom the tests expect to be absent from the list.
    Entrada(b, 1, chave++, 6, "2024-12-31");
    // Codes start at 101, so these sort after the fixed persons; 80 extras give 101 to 180.
    for (int i = 0; i < o.extras; ++i) {
        Pessoa(b, 101 + i, "Fornecedor " + std::to_string(101 + i), "SP", 2, "44555666000154", "330000000116", "", 0);
        Entrada(b, 1, chave++, 101 + i, "2025-01-20");
    }
    // Inserted as 3, then 2, against the list's order by code. Establishment 3 gets no entries,
    // which the headers-only test relies on.
    for (int p : {3, 2}) Entrada(b, 2, chave++, p, "2025-01-15");
}

void EmitentesDoEstab(TBancoTemporario& b, int empresa, int estab, int n) {
    for (int i = 1; i <= n; ++i) {
        // Company 1, establishment 2, i 5 gives 102005. Codes stay distinct within a company while
        // n is below 1000. The company and establishment rows are not created here.
        const int codigo = empresa * 100000 + estab * 1000 + i;
        Pessoa(b, codigo, "Fornecedor " + std::to_string(codigo), "SP", 2, "44555666000154", "330000000116", "", 0);
        // The day runs from 10 to 29, so it has two digits and is valid in January: i 19 gives 29,
        // i 20 gives 10.
        Entrada(b, estab, estab * 1000 + i, codigo, "2025-01-" + std::to_string(10 + i % 20), empresa);
    }
}

}  // namespace nrwteste
