#pragma once
// The PIS/COFINS credit balances of each company of the run and their use,
// month by month: a line a credit (its period, type, origin and the
// successor's registration, the amounts and their use, the final balance)
// under its tax and month heads, and a total a tax of the month. The lines
// come from the EFD Contribuições credit balances or from the real-profit
// credit totals, as pOrigemDados chooses.
#include <string>

#include "TnClientDataSet.h"
#include "TnPeriodoApurado.h"
#include "TnRelatorio.h"

class TnTotalizador;

// A credit line of cdsDados.
class TMapCredSPED : public TnMapa {
public:
    TField* CODCRED = nullptr;
    TField* PERAPUCRED = nullptr;
    TField* ORIGCRED = nullptr;
    TField* CNPJSUC = nullptr;
    TField* VLCREDAPU = nullptr;
    TField* VLCREDEXTAPU = nullptr;
    TField* VLTOTCREDAPU = nullptr;
    TField* VLCREDDESCPAANT = nullptr;
    TField* VLCREDPERPAANT = nullptr;
    TField* VLCREDDCOMPPAANT = nullptr;
    TField* SDCREDDISPEFD = nullptr;
    TField* VLCREDDESCEFD = nullptr;
    TField* VLCREDPEREFD = nullptr;
    TField* VLCREDDCOMPEFD = nullptr;
    TField* VLCREDTRANS = nullptr;
    TField* VLCREDOUT = nullptr;
    TField* SLDCREDFIM = nullptr;
    TField* IMPOSTO = nullptr;
    std::vector<TCampo> Campos() override;
};

// A month of CdsPeriodo.
using Nfederal::TMapPeriodo;

enum class TnOrigemDados { tpLucroRealPISCOFINS = 0, tpEFDContribuicoes = 1 };

class TfrPisCofinsCreditBalance : public TnRelatorio {
public:
    explicit TfrPisCofinsCreditBalance(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void CarregarParametros();
    void CarregarPeriodos();
    void AbrirCreditos();
    void ImprimirCreditos();
    void ImprimirCabecalhoImposto();
    void ImprimirLinha();
    // The footer of a tax of the month.
    void FecharImposto(TnTotalizador& totais);
    void ImprimirTotal(const TnTotalizador& totais);

    int FImposto = 0;
    int FOrigem = 0;
    bool FQuebraPagina = false;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    TnOrigemDados FOrigemDados = TnOrigemDados::tpLucroRealPISCOFINS;

    // The credit lines of the company being printed, and the months.
    TnClientDataSetPtr cdsDados, CdsPeriodo;
    TMapCredSPED* FCredito = nullptr;  // cdsDados'
    TMapPeriodo* FPeriodo = nullptr;   // CdsPeriodo's
};
