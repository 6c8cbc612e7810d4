#pragma once
// The stock of a small establishment for the production and stock
// register's tests: products, their opening stock and the product lines of
// entry and exit documents, on the test host's fixture database.
#include <string>

#include "testing/BancoTemporario.h"

namespace nrwteste {

class TEstoqueTeste {
public:
    // The company (1 unless told), establishments added with Estab; 3
    // decimal places of quantities unless told.
    explicit TEstoqueTeste(TBancoTemporario& banco, int empresa = 1);

    // An establishment of the company (its stock control from ever, its
    // activity open unless told).
    TEstoqueTeste& Estab(int estab, const std::string& nome = "Fábrica", int casas = 3);
    // A product of the company, with the reference given.
    TEstoqueTeste& Produto(int codigo, const std::string& descricao, const std::string& referencia = "",
                           const std::string& unidade = "UN", const std::string& ncm = "7318.15.00");
    // The quantity in stock at the start of the day.
    TEstoqueTeste& Saldo(int estab, int produto, const std::string& dia, double quantidade);
    // A document of one product line: "A" an entry (CFOP 1102), else an exit
    // (CFOP 5102); numbered by its key unless told.
    TEstoqueTeste& Linha(int estab, const std::string& origem, const std::string& dia, int produto, double quantidade,
                         double valor, double ipi = 0, const std::string& serie = "1", const std::string& subSerie = "",
                         int tipoEstoque = 0);
    // n lines of the product, entries and exits taking turns, one a day from
    // the 1st of the month of dia.
    TEstoqueTeste& Linhas(int estab, int produto, int n, const std::string& mes = "2025-01");
    // The book's numbering set-up of type 4 (limite 0: no sheet limit).
    TEstoqueTeste& Numeracao(int estab, int limite = 0, bool frenteVerso = false);
    // An observation of the book (type 4) on the day.
    TEstoqueTeste& Observacao(int estab, const std::string& dia, const std::string& texto);

private:
    TBancoTemporario& FBanco;
    int FEmpresa;
    int FChave = 0;
};

}  // namespace nrwteste
