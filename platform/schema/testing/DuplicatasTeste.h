#pragma once
// Trade bills of a small company for the tests of the books and listings
// of trade bills: establishments, persons with their cities, bills
// receivable ("SAI") or payable ("ENT") with their instalments and
// payments, and the numbering of a book type. It makes the states and
// cities it names where they are missing.
#include <string>
#include <utility>
#include <vector>

#include "testing/BancoTemporario.h"

namespace nrwteste {

class TDuplicatasTeste {
public:
    // The company (1 unless told); establishments added with Estab.
    explicit TDuplicatasTeste(TBancoTemporario& banco, int empresa = 1);

    // An establishment of the company in the state.
    TDuplicatasTeste& Estab(int estab, const std::string& nome = "Loja", const std::string& uf = "SP");
    // A person of the state, in a city of its own (municipio 0: none).
    TDuplicatasTeste& Pessoa(int codigo, const std::string& nome, const std::string& uf = "SP", int municipio = 1,
                             const std::string& cidade = "São Paulo", const std::string& inscrFederal = "");
    // The person's telephone (DDDFONE, NUMEROFONE).
    TDuplicatasTeste& Telefone(int pessoa, const std::string& ddd, const std::string& numero);
    // The person's state and municipality; with an empty cidade the
    // municipality is left out of the register (the person's city unknown).
    TDuplicatasTeste& Cidade(int pessoa, const std::string& uf, int municipio, const std::string& cidade = "");
    // The credit title (DUPLICATAINDTITULO), made where it is missing.
    TDuplicatasTeste& Titulo(const std::string& indicador, const std::string& descricao);
    // A posting recorded in the accounting (LCTOCTB) with the origin key,
    // on the day, of the establishment; its key, the next of the company.
    long long LancamentoCtb(const std::string& chaveOrigem, const std::string& dia, int estab = 1,
                            double valor = 100);
    // A bill of the side ("SAI" receivable, "ENT" payable) posted on the
    // day; its key (the next free one unless told). The number is stored
    // right-aligned in 25 characters.
    long long Duplicata(const std::string& lado, int estab, int pessoa, const std::string& numero,
                        const std::string& dia, const std::string& serie = "1", const std::string& titulo = "00",
                        const std::string& observacao = "", long long chave = 0);
    // The bill's posting (LCTOFIS<side> on the bill's day, its key the
    // bill's, with the bill's person), named on the bill.
    TDuplicatasTeste& Lancamento(long long chave, int numeroNF, double valorContabil, const std::string& especie = "NFE",
                                 const std::string& serie = "1");
    // An instalment of that bill (the bill's posting day and person).
    TDuplicatasTeste& Parcela(long long chave, int numero, const std::string& vencimento, double valor, int situacao = 1);
    // A payment of an instalment on the day.
    TDuplicatasTeste& Pagamento(long long chave, int parcela, const std::string& dia, double pago, double desconto = 0,
                                double juros = 0, double multa = 0);
    // n bills of one instalment of the side, one a day from the 1st of the
    // month (cycling after the 28th), of person 1 (made when missing).
    TDuplicatasTeste& Duplicatas(const std::string& lado, int estab, int n, const std::string& mes = "2025-01");
    // The numbering set-up of the book type (limite 0: no sheet limit;
    // meses: INCLIVROMES, empty none).
    TDuplicatasTeste& Numeracao(int estab, int tipoLivro, int limite = 0, bool frenteVerso = false,
                                const std::string& meses = "");

private:
    struct TDuplicata {
        std::string lado;
        int estab = 0, pessoa = 0;
        std::string numero, dia;
    };
    const TDuplicata& Achar(long long chave) const;

    TBancoTemporario& FBanco;
    int FEmpresa;
    long long FChave = 0;
    int FSeq = 0;
    std::vector<std::pair<long long, TDuplicata>> FDuplicatas;
};

}  // namespace nrwteste
