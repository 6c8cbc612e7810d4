#pragma once
// The documents of the listings of fiscal documents (protocol, gaps in the
// numbering, cancelled documents, customers and suppliers): a company's
// establishments with their address, the cities, the persons, documents of
// either side with their CFOP lines, and the cancelled ranges of a coupon
// exit.
#include <optional>
#include <string>
#include <vector>

#include "testing/BancoTemporario.h"

namespace nrwteste {

// An address; the parts left empty are stored Null.
struct TEnderecoTeste {
    std::string Logradouro{}, Endereco{}, Numero{}, Complemento{}, Bairro{}, Cep{}, Ddd{}, Fone{};
    std::string Uf = "SP";
    int Municipio = 0;
};

struct TPessoaTeste {
    int Codigo = 0;
    std::string Nome{};
    std::optional<int> TipoInscr = 2;
    std::string InscrFederal{}, InscrEstadual{};
    TEnderecoTeste Endereco{};
    std::string InscrProd{};  // a rural producer's (ProdutRural 1)
    int ProdutRural = 0;
};

// The person row (not keyed by company).
void InserirPessoa(TBancoTemporario& banco, const TPessoaTeste& pessoa);

// A tax line of a document (TIPOIMPOSTO 1 ICMS, 10 IPI ...).
struct TLinhaCfopTeste {
    int Cfop = 0;
    int Tipo = 1;
    double Valor = 0;
};

// A document: Lado 'A' an entry, 'B' an exit. Situacao 2 is also CANCELADA.
struct TDocumentoTeste {
    char Lado = 'B';
    int Estab = 1;
    long long Chave = 0;
    std::optional<int> Pessoa{};
    std::string Data{};  // yyyy-mm-dd
    std::string Especie = "NFE", Serie = "1", Subserie{};
    int Numero = 0;
    std::optional<int> NumeroFinal{};
    int Situacao = 0;
    std::string Emitente = "P";
    std::optional<double> Valor{};
    std::vector<TLinhaCfopTeste> Linhas{};
};

class TDocumentosFiscaisTeste {
public:
    // The company (made here).
    explicit TDocumentosFiscaisTeste(TBancoTemporario& banco, int empresa = 1);

    // The city of the state, both made where missing.
    TDocumentosFiscaisTeste& Municipio(const std::string& uf, int codigo, const std::string& nome);
    // An establishment at the address (its state and city).
    TDocumentosFiscaisTeste& Estab(int estab, const std::string& nome, const std::string& apelido,
                                   const TEnderecoTeste& endereco, int tipoInscr = 2,
                                   const std::string& inscrFederal = "12.345.678/0001-90");
    TDocumentosFiscaisTeste& Pessoa(const TPessoaTeste& pessoa);
    // The document and its lines (each CFOP made in the establishment where missing).
    TDocumentosFiscaisTeste& Documento(const TDocumentoTeste& documento);
    // A range of coupons cancelled within an exit.
    TDocumentosFiscaisTeste& CfeCancelado(long long chaveSaida, int seq, int numero, int numeroFinal);

private:
    TBancoTemporario& FBanco;
    int FEmpresa;
};

}  // namespace nrwteste
