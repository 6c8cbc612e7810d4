/*
 * Builds trade bills with their postings, instalments and payments in a test database, for one
 * company. Duplicata inserts a bill and also remembers its side, establishment, person, number and
 * day in FDuplicatas; Lancamento, Parcela and Pagamento take just the key and read the rest from
 * there, so the bill has to be made first through the same object. The side, SAI or ENT, decides
 * which family of tables receives the rows. FChave and FSeq number bills and payments for the life
 * of the object.
 */
#include "DuplicatasTeste.h"

#include <cstdio>
#include <stdexcept>

#include "CadastroTeste.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

namespace nrwteste {

namespace {
// Pads on the left with spaces to 25 characters: "1001" gets 21 spaces in front. A number of 25 or
// more is returned whole, not cut, and that test also keeps the unsigned subtraction from wrapping
// around.
std::string Alinhado(const std::string& numero) {
    return numero.size() >= 25 ? numero : std::string(25 - numero.size(), ' ') + numero;
}
}  // namespace

TDuplicatasTeste::TDuplicatasTeste(TBancoTemporario& banco, int empresa) : FBanco(banco), FEmpresa(empresa) {
    FBanco.Empresa(empresa, "Comércio " + std::to_string(empresa));
}

TDuplicatasTeste& TDuplicatasTeste::Estab(int estab, const std::string& nome, const std::string& uf) {
    Estado(FBanco, uf);
    FBanco.Estab(FEmpresa, estab, nome, uf);
    return *this;
}

// With municipio 0 no city is made and CODIGOMUNIC is Null, whatever cidade says. TIPOINSCR is
// always 2 here.
TDuplicatasTeste& TDuplicatasTeste::Pessoa(int codigo, const std::string& nome, const std::string& uf, int municipio,
                                          const std::string& cidade, const std::string& inscrFederal) {
    Estado(FBanco, uf);
    if (municipio) Municipio(FBanco, uf, municipio, cidade);
    FBanco.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) "
               "VALUES (:c, :n, 2, :i, :u, :m)",
               {codigo, nome, inscrFederal, uf, municipio ? rtl::Variant(municipio) : rtl::Variant()});
    return *this;
}

// Updates an existing row, so Pessoa comes first; for an unknown code the UPDATE matches no row.
TDuplicatasTeste& TDuplicatasTeste::Telefone(int pessoa, const std::string& ddd, const std::string& numero) {
    FBanco.Sql("UPDATE PESSOA SET DDDFONE = :d, NUMEROFONE = :n WHERE CODIGOPESSOA = :c", {ddd, numero, pessoa});
    return *this;
}

TDuplicatasTeste& TDuplicatasTeste::Cidade(int pessoa, const std::string& uf, int municipio, const std::string& cidade) {
    Estado(FBanco, uf);
    // The person gets the municipality code below whether or not the city is registered here. That
    // is how a test obtains a code that leads to no city. Unlike in Pessoa, a 0 is stored as 0 and
    // not as Null.
    if (!cidade.empty()) Municipio(FBanco, uf, municipio, cidade);
    FBanco.Sql("UPDATE PESSOA SET SIGLAESTADO = :u, CODIGOMUNIC = :m WHERE CODIGOPESSOA = :c", {uf, municipio, pessoa});
    return *this;
}

// The first description stays: a later call with the same indicador leaves the existing row as it
// is.
TDuplicatasTeste& TDuplicatasTeste::Titulo(const std::string& indicador, const std::string& descricao) {
    if (!Existe(FBanco, "SELECT COUNT(*) FROM DUPLICATAINDTITULO WHERE INDTITULO = :t", {indicador}))
        FBanco.Sql("INSERT INTO DUPLICATAINDTITULO (INDTITULO, DESCRICAO) VALUES (:t, :d)", {indicador, descricao});
    return *this;
}

long long TDuplicatasTeste::LancamentoCtb(const std::string& chaveOrigem, const std::string& dia, int estab,
                                         double valor) {
    TnClientDataSet ds;
    // The key comes from the table and not from FChave, so it continues after rows put there by
    // other means. With no posting for the company, max is Null, coalesce turns it into 0 and the
    // first key is 1.
    FBanco.Conexao().Consultar("SELECT coalesce(max(CHAVELCTOCTB), 0) + 1 FROM LCTOCTB WHERE CODIGOEMPRESA = :m",
                               {FEmpresa}, ds);
    const long long chave = ds.Fields(0)->AsLargeInt();
    FBanco.Sql("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, VALORLCTOCTB, "
               "ORIGEMLCTOCTB, CHAVEORIGEM) VALUES (:m, :k, :e, :d, :v, 'FI', :o)",
               {FEmpresa, chave, estab, dia, valor, chaveOrigem});
    return chave;
}

long long TDuplicatasTeste::Duplicata(const std::string& lado, int estab, int pessoa, const std::string& numero,
                                      const std::string& dia, const std::string& serie, const std::string& titulo,
                                      const std::string& observacao, long long chave) {
    // Checked before anything is written, because Lancamento later pastes the remembered side into
    // table and column names.
    if (lado != "SAI" && lado != "ENT") throw std::invalid_argument("lado " + lado);
    // Key 0 asks for the next value of the counter. A key given by the caller does not move the
    // counter: after a first bill with key 50, the next automatic key is 1.
    if (chave == 0) chave = ++FChave;
    if (lado == "SAI")
        FBanco.Sql("INSERT INTO DUPLICATASAI (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, CODIGOPESSOA, "
                   "NUMERODUPLICATASAI, SERIEDUPLICATASAI, DATALCTOFIS, INDTITULO, OBSERVDUPLICATA) VALUES (:m, :e, "
                   ":k, :p, :n, :s, :d, :t, :o)",
                   {FEmpresa, estab, chave, pessoa, Alinhado(numero), serie, dia, titulo, observacao});
    else
        FBanco.Sql("INSERT INTO DUPLICATAENT (CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                   "NUMERODUPLICATAENT, SERIEDUPLICATAENT, DATALCTOFIS, INDTITULO, OBSERVDUPLICATA) VALUES (:m, :e, "
                   ":p, :k, :n, :s, :d, :t, :o)",
                   {FEmpresa, estab, pessoa, chave, Alinhado(numero), serie, dia, titulo, observacao});
    // Remembered only once the insert has gone through. The number is kept in its padded form, so
    // instalments and payments carry exactly the text stored on the bill.
    FDuplicatas.push_back({chave, {lado, estab, pessoa, Alinhado(numero), dia}});
    return chave;
}

// Returns the first remembered bill with the key, whichever its side, so keys should be distinct
// across SAI and ENT within one object. An unknown key throws. The reference points into the
// vector, and another Duplicata call may move the elements, so it must not be held across one.
const TDuplicatasTeste::TDuplicata& TDuplicatasTeste::Achar(long long chave) const {
    for (const auto& [k, d] : FDuplicatas)
        if (k == chave) return d;
    throw std::invalid_argument("duplicata " + std::to_string(chave));
}

TDuplicatasTeste& TDuplicatasTeste::Lancamento(long long chave, int numeroNF, double valorContabil,
                                              const std::string& especie, const std::string& serie) {
    const TDuplicata& d = Achar(chave);
    const std::string& s = d.lado;  // "SAI" or "ENT": checked by Duplicata
    FBanco.Sql("INSERT INTO LCTOFIS" + s + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + s +
                   ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, VALORCONTABIL) VALUES (:m, :e, :k, :p, :d, "
                   ":n, :x, :s, :v)",
               {FEmpresa, d.estab, chave, d.pessoa, d.dia, numeroNF, especie, serie, valorContabil});
    // The posting is inserted first and then named on the bill. Both share one key: bill 3 of side
    // SAI gets a row in LCTOFISSAI with key 3 and CHAVELCTOFISSAI = 3, which is why chave is bound
    // twice.
    FBanco.Sql("UPDATE DUPLICATA" + s + " SET CHAVELCTOFIS" + s + " = :l WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e "
               "AND CHAVEDUPLICATA" + s + " = :k",
               {chave, FEmpresa, d.estab, chave});
    return *this;
}

// Side, number, day and, for ENT, the person come from the remembered bill; the payable tables
// carry CODIGOPESSOA and the receivable ones do not.
TDuplicatasTeste& TDuplicatasTeste::Parcela(long long chave, int numero, const std::string& vencimento, double valor,
                                           int situacao) {
    const TDuplicata& d = Achar(chave);
    if (d.lado == "SAI")
        FBanco.Sql("INSERT INTO DUPLICATASAIPARCELA (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, NUMERODUPLICATASAI, "
                   "NUMEROPARCELA, DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA, SITUACAO) VALUES (:m, :e, :k, :n, :p, "
                   ":d, :v, :x, :s)",
                   {FEmpresa, d.estab, chave, d.numero, numero, d.dia, vencimento, valor, situacao});
    else
        FBanco.Sql("INSERT INTO DUPLICATAENTPARCELA (CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                   "NUMERODUPLICATAENT, NUMEROPARCELA, DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA, SITUACAO) VALUES "
                   "(:m, :e, :q, :k, :n, :p, :d, :v, :x, :s)",
                   {FEmpresa, d.estab, d.pessoa, chave, d.numero, numero, d.dia, vencimento, valor, situacao});
    return *this;
}

TDuplicatasTeste& TDuplicatasTeste::Pagamento(long long chave, int parcela, const std::string& dia, double pago,
                                             double desconto, double juros, double multa) {
    const TDuplicata& d = Achar(chave);
    // One counter serves all bills of the object, so SEQ does not restart per instalment: the
    // first payment of a second bill can have SEQ 2. Note that desconto precedes juros and multa
    // in the signature but is bound last.
    const int seq = ++FSeq;
    if (d.lado == "SAI")
        FBanco.Sql("INSERT INTO DUPLICATASAIPGTO (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, NUMERODUPLICATASAI, "
                   "NUMEROPARCELA, SEQ, DATAPGTO, VALORPAGO, VALORJUROS, VALORMULTA, VALORDESCONTO) VALUES (:m, :e, "
                   ":k, :n, :p, :q, :d, :v, :j, :u, :c)",
                   {FEmpresa, d.estab, chave, d.numero, parcela, seq, dia, pago, juros, multa, desconto});
    else
        FBanco.Sql("INSERT INTO DUPLICATAENTPGTO (CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                   "NUMERODUPLICATAENT, NUMEROPARCELA, SEQ, DATAPGTO, VALORPAGO, VALORJUROS, VALORMULTA, VALORDESCONTO) "
                   "VALUES (:m, :e, :o, :k, :n, :p, :q, :d, :v, :j, :u, :c)",
                   {FEmpresa, d.estab, d.pessoa, chave, d.numero, parcela, seq, dia, pago, juros, multa, desconto});
    return *this;
}

TDuplicatasTeste& TDuplicatasTeste::Duplicatas(const std::string& lado, int estab, int n, const std::string& mes) {
    // The person is made only when at least one bill will use it; with n of 0 or less nothing is
    // written.
    if (n > 0 && !Existe(FBanco, "SELECT COUNT(*) FROM PESSOA WHERE CODIGOPESSOA = 1", {})) Pessoa(1, "Cliente Um");
    for (int i = 0; i < n; ++i) {
        char dia[16];
        // Days run from 01 to 28 and start over, so the date exists in every month, February
        // included: i = 27 gives day 28 and i = 28 gives day 01.
        std::snprintf(dia, sizeof dia, "%s-%02d", mes.c_str(), i % 28 + 1);
        // The argument is computed before Duplicata raises the counter, so the number is 1000 plus
        // the key the bill is about to get: 1001 for key 1. The single instalment falls due on the
        // bill's own day, with values 100, 101, 102 and so on.
        const long long k = Duplicata(lado, estab, 1, std::to_string(1000 + FChave + 1), dia);
        Parcela(k, 1, dia, 100.0 + i);
    }
    return *this;
}

// Numbering starts at book 1, page 1. A limite of 0 and an empty meses are stored as Null. Each
// call inserts a new row and does not change an earlier one.
TDuplicatasTeste& TDuplicatasTeste::Numeracao(int estab, int tipoLivro, int limite, bool frenteVerso,
                                             const std::string& meses) {
    FBanco.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
               "TIPOIMPNUMERACAO, LIMITEFOLHALIVRO, INCLIVROMES) VALUES (:m, :e, :t, 1, 1, :f, 1, :l, :i)",
               {FEmpresa, estab, tipoLivro, frenteVerso ? 1 : 0, limite ? rtl::Variant(limite) : rtl::Variant(),
                meses.empty() ? rtl::Variant() : rtl::Variant(meses)});
    return *this;
}

}  // namespace nrwteste
