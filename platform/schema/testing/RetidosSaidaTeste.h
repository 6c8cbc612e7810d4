#pragma once
// The taxes customers withheld on exits, for the tests of the listing of
// what was received of them: companies and establishments (with their
// option of controlling the receipt of withheld ISSQN), customers, exit
// postings, each one's withheld taxes by tax code (20 IRRF, 21 IRPJ, 22 INSS,
// 23 ISSQN, 24 PIS, 25 COFINS, 26 CSLL) with the expected date, and the
// receipts of a tax.
#include <string>

#include "testing/BancoTemporario.h"

namespace nrwteste {

class TRetidosSaidaTeste {
public:
    explicit TRetidosSaidaTeste(TBancoTemporario& banco);

    // A company of that name ("Empresa <code>" when none).
    TRetidosSaidaTeste& Empresa(int empresa, const std::string& nome = "");
    // An establishment of the company; controla gives it an ISSQN option
    // from 01/01/2024 that controls (or not) the receipt of withheld ISSQN.
    TRetidosSaidaTeste& Estab(int empresa, int estab, const std::string& nome, const std::string& apelido = "",
                              bool controla = true);
    // A later ISSQN option of the establishment from the day (yyyy-mm-dd).
    TRetidosSaidaTeste& OpcaoIssqn(int empresa, int estab, const std::string& dia, bool controla);
    TRetidosSaidaTeste& Pessoa(int codigo, const std::string& nome);
    // An exit posting of the establishment on the day with its number and
    // accounting value (series "1", species "NFS").
    TRetidosSaidaTeste& Saida(int empresa, int estab, long long chave, int pessoa, const std::string& dia, int numero,
                              double valorContabil, const std::string& subSerie = "");
    // The tax of that code withheld on the posting, expected on the day
    // (yyyy-mm-dd; "" none); the posting's withheld row is made on its first tax.
    TRetidosSaidaTeste& Retido(int empresa, long long chave, int imposto, double valor, const std::string& previsao);
    // A receipt of the tax withheld on the posting.
    TRetidosSaidaTeste& Recebimento(int empresa, long long chave, int imposto, int seq, const std::string& dia,
                                    double base, double valor);

private:
    TBancoTemporario& FBanco;
};

}  // namespace nrwteste
