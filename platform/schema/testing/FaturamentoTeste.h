#pragma once
// The month figures of a company for the tests of the revenue statements:
// its establishments, the operation codes of revenue and purchases, the
// month totals of TOTALCFOP, the EFD Contribuições documents by their
// revenue-form text, a currency's quotations and the total-CFOP provider's
// rows by payment form.
#include <string>

#include "testing/BancoTemporario.h"

namespace nrwteste {

// The signers of the company: its partner "Ana Sócia" (CPF 123.456.789-09)
// and the accountant "Carlos Contador" (CRC 1SP000001), both named in its
// configuration.
void AssinantesDaEmpresa(TBancoTemporario& banco, int empresa = 1);

class TFaturamentoTeste {
public:
    // The company (1 unless told) and the operation codes of the
    // statements: 501 federal, 502 state, 503 services, 504 goods and 505
    // products bought, 507 federal with services apart (those missing).
    explicit TFaturamentoTeste(TBancoTemporario& banco, int empresa = 1);

    // An establishment of the company in the state.
    TFaturamentoTeste& Estab(int estab, const std::string& nome = "Loja", const std::string& uf = "SP");
    // An operation code, made where it is missing.
    TFaturamentoTeste& Operacao(int codigo, const std::string& descricao);
    // The month's total of the operation (CFOP 0, tax type 1).
    TFaturamentoTeste& TotalCfop(int estab, int ano, int mes, int operacao, double valor);
    // The provider's total of the month of one payment form (0 cash, 1
    // term, 2 other).
    TFaturamentoTeste& TotalPorForma(int estab, int ano, int mes, int forma, int operacao, double valor);
    // EFD documents on the day (yyyy-mm-dd) under the revenue-form text:
    // another document (F100), in the next sequence of the establishment;
    // the revenue of a development under the RET, likewise; a sold unit's
    // receipt (COMPRECEB the day).
    TFaturamentoTeste& DemaisDocumentos(int estab, const std::string& dia, const std::string& forma, double valor);
    TFaturamentoTeste& IncorporacaoRet(int estab, const std::string& dia, const std::string& forma, double valor);
    TFaturamentoTeste& UnidadeVendida(int estab, int unidade, const std::string& dia, const std::string& forma,
                                      double valor);
    // A currency (its name is the statements' caption) and a quotation of it.
    TFaturamentoTeste& Moeda(int codigo, const std::string& nome, const std::string& descricao = "");
    TFaturamentoTeste& Cotacao(int moeda, const std::string& dia, double valor);
    TFaturamentoTeste& Assinantes() {
        AssinantesDaEmpresa(FBanco, FEmpresa);
        return *this;
    }

private:
    // A row of an EFD table in the establishment's next sequence.
    void Documento(const std::string& tabela, const std::string& coluna, int estab, const std::string& dia,
                   const std::string& forma, double valor);
    TBancoTemporario& FBanco;
    int FEmpresa;
};

}  // namespace nrwteste
