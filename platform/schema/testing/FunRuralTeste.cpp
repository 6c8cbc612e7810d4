/*
 * Builds the purchases from rural producers that a FunRural test needs, across any number of
 * companies, since the company is a parameter and not a field. The rows depend on each other in
 * the order Estab, Produtor, Documento, Aquisicao: an acquisition takes its establishment from the
 * entry document already stored.
 */
#include "FunRuralTeste.h"

#include "CadastroTeste.h"

namespace nrwteste {

TFunRuralTeste& TFunRuralTeste::Estab(int empresa, int estab, const std::string& nome, const std::string& apelido) {
    // The company is made on its first establishment, so further ones can be added under the same
    // code.
    if (!Existe(FBanco, "SELECT COUNT(*) FROM EMPRESA WHERE CODIGOEMPRESA = :e", {empresa}))
        FBanco.Empresa(empresa, "Empresa " + std::to_string(empresa));
    FBanco.Estab(empresa, estab, nome);
    // The nickname is not among the arguments of the insert above, so it is set afterwards on the
    // row just made.
    FBanco.Sql("UPDATE ESTAB SET APELIDOESTAB = :a WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e",
               {apelido, empresa, estab});
    return *this;
}

// Each producer gets the same INSCRFEDERAL, so tests should tell them apart by code or name. The
// state RS is written on the person but not registered here.
TFunRuralTeste& TFunRuralTeste::Produtor(int codigo, const std::string& nome) {
    FBanco.Sql(
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, PRODUTRURAL, SIGLAESTADO) "
        "VALUES (:c, :n, 1, '123.456.789-09', 1, 'RS')",
        {codigo, nome});
    return *this;
}

TFunRuralTeste& TFunRuralTeste::Documento(int empresa, int estab, long long chave, int pessoa, const std::string& dia,
                                          int numero, double valorContabil, const std::string& especie,
                                          const std::string& serie) {
    FBanco.Sql(
        "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
        "NUMERONF, ESPECIENF, SERIENF, VALORCONTABIL) VALUES (:m, :e, :k, :p, :d, :n, :s, :r, :v)",
        {empresa, estab, chave, pessoa, dia, numero, especie, serie, valorContabil});
    return *this;
}

TFunRuralTeste& TFunRuralTeste::Aquisicao(int empresa, long long chave, int seq, int indicador, int opcao, double bruto,
                                          double contrib, double rat, double senar) {
    // INSERT from SELECT copies CODIGOESTAB from the entry document, which is why no establishment
    // is passed. If no document has this company and key, the SELECT yields nothing and this row
    // is not written, so Documento must run first.
    FBanco.Sql(
        "INSERT INTO LCTOFISENTFUNRURAL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, INDAQUISICAO, "
        "OPCAOTRIBPRODUTORRURAL) SELECT CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, :q, :i, :o FROM LCTOFISENT "
        "WHERE CODIGOEMPRESA = :m AND CHAVELCTOFISENT = :k",
        {seq, indicador, opcao, empresa, chave});
    // The amounts sit in a second table, tied to the row above by company, document key and seq;
    // use a new seq for each further acquisition of the same document.
    FBanco.Sql(
        "INSERT INTO LCTOFISENTFUNRURALAQUISICAO (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, VALORBRUTO, "
        "CONTRIBPREVID, RAT, SENAR) VALUES (:m, :k, :q, :b, :c, :r, :s)",
        {empresa, chave, seq, bruto, contrib, rat, senar});
    return *this;
}

}  // namespace nrwteste
