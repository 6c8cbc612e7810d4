/*
 * Builds the exits of a company and the taxes withheld on them, straight into the test database.
 * Saida writes the posting, Retido derives one withheld row from it and fills a pair of columns
 * per tax, and Recebimento adds rows of what was paid. The order matters: Retido copies from the
 * posting, so Saida has to come first. The rows are tied by company and posting key, without the
 * establishment.
 */
#include "RetidosSaidaTeste.h"

#include <stdexcept>

#include "CadastroTeste.h"

namespace nrwteste {

namespace {

// The amount and expected-date columns of one tax. They point to string literals, so copies of the
// struct stay valid.
struct TColunasImposto {
    const char* Valor;
    const char* Previsao;
};

// The withheld row's columns of each tax code: names from this list only.
TColunasImposto ColunasDoImposto(int imposto) {
    // Several taxes share a date column: 24, 25 and 26 all use DATAPREVPISCOFINSCSLL, so on one
    // posting the date given last holds for the three, while their amounts stay apart.
    switch (imposto) {
        case 20: return {"VALORIRRF", "DATAPREVIRRFIRPJ"};
        case 21: return {"VALORIRPJ", "DATAPREVIRRFIRPJ"};
        case 22: return {"VALORINSS", "DATAPREVISSQN"};
        case 23: return {"VALORISSQN", "DATAPREVISSQN"};
        case 24: return {"VALORPIS", "DATAPREVPISCOFINSCSLL"};
        case 25: return {"VALORCOFINS", "DATAPREVPISCOFINSCSLL"};
        case 26: return {"VALORCSLL", "DATAPREVPISCOFINSCSLL"};
    }
    // An unknown code stops the test here, before a column name reaches the SQL.
    throw std::invalid_argument("imposto " + std::to_string(imposto));
}

}  // namespace

TRetidosSaidaTeste::TRetidosSaidaTeste(TBancoTemporario& banco) : FBanco(banco) {}

TRetidosSaidaTeste& TRetidosSaidaTeste::Empresa(int empresa, const std::string& nome) {
    Estado(FBanco, "SP");
    FBanco.Empresa(empresa, nome.empty() ? "Empresa " + std::to_string(empresa) : nome);
    return *this;
}

TRetidosSaidaTeste& TRetidosSaidaTeste::Estab(int empresa, int estab, const std::string& nome,
                                              const std::string& apelido, bool controla) {
    FBanco.Estab(empresa, estab, nome);
    // Without a nickname the column is left as FBanco.Estab wrote it.
    if (!apelido.empty())
        FBanco.Sql("UPDATE ESTAB SET APELIDOESTAB = :a WHERE CODIGOEMPRESA = :e AND CODIGOESTAB = :c",
                   {apelido, empresa, estab});
    // An option row is written even when controla is false: it then says 0, which is not the same
    // as an establishment with no option.
    return OpcaoIssqn(empresa, estab, "2024-01-01", controla);
}

TRetidosSaidaTeste& TRetidosSaidaTeste::OpcaoIssqn(int empresa, int estab, const std::string& dia, bool controla) {
    FBanco.Sql("INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, CONTROLARECEBIMENTO) "
               "VALUES (:e, :c, :d, :r)",
               {empresa, estab, dia, controla ? 1 : 0});
    return *this;
}

TRetidosSaidaTeste& TRetidosSaidaTeste::Pessoa(int codigo, const std::string& nome) {
    // Customers differ by code and name only; the registration and the state are the same for all
    // made here.
    FBanco.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO) "
               "VALUES (:c, :n, 2, '11.222.333/0001-81', 'SP')",
               {codigo, nome});
    return *this;
}

TRetidosSaidaTeste& TRetidosSaidaTeste::Saida(int empresa, int estab, long long chave, int pessoa,
                                              const std::string& dia, int numero, double valorContabil,
                                              const std::string& subSerie) {
    FBanco.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
               "NUMERONF, ESPECIENF, SERIENF, SUBSERIENF, VALORCONTABIL) VALUES (:e, :s, :k, :p, :d, :n, 'NFS', '1', "
               ":u, :v)",
               {empresa, estab, chave, pessoa, dia, numero, subSerie, valorContabil});
    return *this;
}

TRetidosSaidaTeste& TRetidosSaidaTeste::Retido(int empresa, long long chave, int imposto, double valor,
                                               const std::string& previsao) {
    const TColunasImposto c = ColunasDoImposto(imposto);
    // The row is made once per posting, with establishment and date taken from the exit. Retido
    // for 24 and then 25 thus gives one row with both amounts. With no such exit the SELECT yields
    // nothing, and the UPDATE below finds no row to change.
    if (!Existe(FBanco, "SELECT COUNT(*) FROM LCTOFISSAIRETIDO WHERE CODIGOEMPRESA = :e AND CHAVELCTOFISSAI = :k",
                {empresa, chave}))
        FBanco.Sql("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS) "
                   "SELECT CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS FROM LCTOFISSAI "
                   "WHERE CODIGOEMPRESA = :e AND CHAVELCTOFISSAI = :k",
                   {empresa, chave});
    // Only the column names are joined to the text, and they come from ColunasDoImposto; an empty
    // date is stored as null.
    FBanco.Sql(std::string("UPDATE LCTOFISSAIRETIDO SET ") + c.Valor + " = :v, " + c.Previsao +
                   " = :d WHERE CODIGOEMPRESA = :e AND CHAVELCTOFISSAI = :k",
               {valor, previsao.empty() ? rtl::Variant() : rtl::Variant(previsao), empresa, chave});
    return *this;
}

TRetidosSaidaTeste& TRetidosSaidaTeste::Recebimento(int empresa, long long chave, int imposto, int seq,
                                                    const std::string& dia, double base, double valor) {
    // Here the tax is a row's TIPOIMPOSTO rather than a column, so one tax can have several
    // receipts, told apart by seq.
    FBanco.Sql("INSERT INTO LCTOFISSAIRETIDOPAGAMENTO (CODIGOEMPRESA, CHAVELCTOFISSAI, TIPOIMPOSTO, SEQ, "
               "DATAPAGAMENTO, BASECALCULO, VALOR) VALUES (:e, :k, :t, :s, :d, :b, :v)",
               {empresa, chave, imposto, seq, dia, base, valor});
    return *this;
}

}  // namespace nrwteste
