/*
 * Fills a test database with the rows the fiscal document listings read, for one company fixed at
 * construction. The builder methods run their SQL at once through the shared FBanco and return the
 * object, so the order of a chain is the order of the inserts. States, and the CFOP codes of
 * document lines, are made on demand; persons and cities exist only if the caller added them.
 * Empty or absent optional values mostly end up as Null, which lets a test show how a listing
 * treats missing data.
 */
#include "DocumentosFiscaisTeste.h"

#include "CadastroTeste.h"

namespace nrwteste {

using rtl::Variant;

namespace {

// An empty string turns into an empty Variant, so the column receives Null and not a zero-length
// text. Columns bound without this helper, such as NOMEESTAB or SERIENF, get the string as it is,
// even when empty.
Variant Texto(const std::string& s) { return s.empty() ? Variant() : Variant(s); }

}  // namespace

// Keeps a reference to the database, which must therefore outlive this object.
TDocumentosFiscaisTeste::TDocumentosFiscaisTeste(TBancoTemporario& banco, int empresa)
    : FBanco(banco), FEmpresa(empresa) {
    FBanco.Empresa(empresa, "Comércio " + std::to_string(empresa));
}

TDocumentosFiscaisTeste& TDocumentosFiscaisTeste::Municipio(const std::string& uf, int codigo,
                                                            const std::string& nome) {
    Estado(FBanco, uf);
    // The namespace is spelled out because the member of the same name hides the free function;
    // unqualified, the call would find only the three-parameter member and not compile.
    nrwteste::Municipio(FBanco, uf, codigo, nome);
    return *this;
}

// Only the state of the address is made here. A city code is stored but not registered, so call
// Municipio as well when its name is needed; code 0 is stored as Null.
TDocumentosFiscaisTeste& TDocumentosFiscaisTeste::Estab(int estab, const std::string& nome, const std::string& apelido,
                                                        const TEnderecoTeste& e, int tipoInscr,
                                                        const std::string& inscrFederal) {
    Estado(FBanco, e.Uf);
    FBanco.Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, TIPOINSCR, INSCRFEDERAL, "
               "SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, COMPLENDERESTAB, BAIRROESTAB, "
               "CEPESTAB, DDDFONE, NUMEROFONE) VALUES (:m, :e, :n, :a, :t, :i, :u, :c, :l, :en, :nu, :co, :b, :cep, :d, :f)",
               {FEmpresa, estab, nome, apelido, tipoInscr, inscrFederal, e.Uf, e.Municipio ? Variant(e.Municipio) : Variant(),
                Texto(e.Logradouro), Texto(e.Endereco), Texto(e.Numero), Texto(e.Complemento), Texto(e.Bairro),
                Texto(e.Cep), Texto(e.Ddd), Texto(e.Fone)});
    return *this;
}

// Makes neither the state nor the city of the address. TipoInscr is tested for presence, not for
// its value: an empty optional gives Null, while an optional holding 0 stores 0.
void InserirPessoa(TBancoTemporario& banco, const TPessoaTeste& p) {
    const TEnderecoTeste& e = p.Endereco;
    banco.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, INSCRPROD, PRODUTRURAL, "
              "SIGLAESTADO, CODIGOMUNIC, LOGRADPESSOA, ENDERECOPESSOA, NUMENDERPESSOA, COMPLENDERPESSOA, "
              "BAIRROENDERPESSOA, CEPENDERPESSOA, DDDFONE, NUMEROFONE) VALUES (:p, :n, :t, :i, :ie, :ip, :pr, :u, :c, "
              ":l, :en, :nu, :co, :b, :cep, :d, :f)",
              {p.Codigo, p.Nome, p.TipoInscr ? Variant(*p.TipoInscr) : Variant(), Texto(p.InscrFederal),
               Texto(p.InscrEstadual), Texto(p.InscrProd), p.ProdutRural, Texto(e.Uf),
               e.Municipio ? Variant(e.Municipio) : Variant(), Texto(e.Logradouro), Texto(e.Endereco), Texto(e.Numero),
               Texto(e.Complemento), Texto(e.Bairro), Texto(e.Cep), Texto(e.Ddd), Texto(e.Fone)});
}

TDocumentosFiscaisTeste& TDocumentosFiscaisTeste::Pessoa(const TPessoaTeste& p) {
    InserirPessoa(FBanco, p);
    return *this;
}

TDocumentosFiscaisTeste& TDocumentosFiscaisTeste::Documento(const TDocumentoTeste& d) {
    // The side's tables: entries or exits, nothing else.
    const std::string s = d.Lado == 'A' ? "ENT" : "SAI";
    // Table and key column names cannot be bound as parameters, so the suffix is pasted into the
    // text; it can only be ENT or SAI. Lado 'A' writes to LCTOFISENT with key CHAVELCTOFISENT, and
    // any other letter goes to the exits. An absent Valor is stored as Null, which differs from a
    // Valor of 0.
    FBanco.Sql("INSERT INTO LCTOFIS" + s + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + s +
                   ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, SUBSERIENF, CDSITUACAO, "
                   "CANCELADA, EMITENTENF, VALORCONTABIL) VALUES (:m, :e, :k, :p, :d, :n, :nf, :es, :se, :ss, :si, :ca, "
                   ":em, :v)",
               {FEmpresa, d.Estab, d.Chave, d.Pessoa ? Variant(*d.Pessoa) : Variant(), d.Data, d.Numero,
                d.NumeroFinal ? Variant(*d.NumeroFinal) : Variant(), d.Especie, d.Serie, Texto(d.Subserie), d.Situacao,
                d.Situacao == 2 ? 1 : 0, Texto(d.Emitente), d.Valor ? Variant(*d.Valor) : Variant()});
    // The CFOP is looked up per company and establishment before each line, so two lines with the
    // same code register it once: the second lookup finds the row of the first. The code also
    // serves as its own description, as :c is bound once and used twice.
    for (const TLinhaCfopTeste& l : d.Linhas) {
        if (!Existe(FBanco, "SELECT COUNT(*) FROM CFOP WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e AND CODIGOCFOP = :c",
                    {FEmpresa, d.Estab, l.Cfop}))
            FBanco.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES (:m, :e, :c, :c)",
                       {FEmpresa, d.Estab, l.Cfop});
        FBanco.Sql("INSERT INTO LCTOFIS" + s + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + s +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) VALUES (:m, :e, :k, "
                       ":c, :t, 0, :d, :v)",
                   {FEmpresa, d.Estab, d.Chave, l.Cfop, l.Tipo, d.Data, l.Valor});
    }
    return *this;
}

// Writes to the exit side only, so chaveSaida is the Chave of a document with Lado 'B'. The caller
// numbers the ranges through seq; nothing here counts them.
TDocumentosFiscaisTeste& TDocumentosFiscaisTeste::CfeCancelado(long long chaveSaida, int seq, int numero,
                                                               int numeroFinal) {
    FBanco.Sql("INSERT INTO LCTOFISSAICFECANC (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, NUMERONF, NUMERONFFINAL) VALUES "
               "(:m, :k, :s, :n, :nf)",
               {FEmpresa, chaveSaida, seq, numero, numeroFinal});
    return *this;
}

}  // namespace nrwteste
