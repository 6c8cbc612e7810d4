// The PIS/COFINS credit balances of company 1 from January to March 2025,
// the same lines in the EFD Contribuições balances and in the real-profit
// credit totals: own credits and one from a succeeded company (one row of
// it with a successor registration of zeros), PIS and COFINS. March opens
// with the tax February closed with (COFINS).
#include "Schema.h"
#include "nDMConexao.h"

namespace {

struct TCredito {
    const char* dia;
    int codigo;
    const char* periodo;  // the month the credit was assessed in
    int origem;
    const char* cnpj;
    int imposto;
    double apurado, descontadoAntes, descontado, ressarcido, compensado;
};

const TCredito kCreditos[] = {
    {"2025-01-31", 101, "2024-12-01", 1, "", 15, 1830.40, 0, 1200.00, 0, 0},
    {"2025-01-31", 101, "2024-12-01", 1, "", 16, 8431.25, 0, 5100.00, 0, 0},
    {"2025-02-28", 101, "2025-01-01", 1, "", 15, 2104.75, 630.40, 900.00, 0, 0},
    {"2025-02-28", 201, "2024-11-01", 2, "11222333000181", 15, 512.00, 0, 0, 0, 512.00},
    {"2025-02-28", 101, "2025-01-01", 1, "", 16, 9694.10, 3331.25, 4000.00, 1500.00, 0},
    {"2025-02-28", 201, "2024-11-01", 2, "00000000000000", 16, 2358.00, 0, 1000.00, 0, 0},
    {"2025-03-10", 101, "2025-02-01", 1, "", 16, 10212.60, 4194.10, 5000.00, 0, 0},
    {"2025-03-31", 101, "2025-02-01", 1, "", 15, 2217.05, 1204.75, 1012.30, 0, 0},
};

void InserirCreditos(TnConexaoSQLite& c, const std::string& tabela, const std::string& data) {
    for (const TCredito& k : kCreditos) {
        const double disponivel = k.apurado - k.descontadoAntes;
        const double saldo = disponivel - k.descontado - k.ressarcido - k.compensado;
        c.Executar("INSERT INTO " + tabela + " (CODIGOEMPRESA, " + data +
                       ", CODCRED, PERAPUCRED, ORIGCRED, CNPJSUC, VLCREDAPU, VLCREDEXTAPU, VLTOTCREDAPU, "
                       "VLCREDDESCPAANT, VLCREDPERPAANT, VLCREDDCOMPPAANT, SDCREDDISPEFD, VLCREDDESCEFD, VLCREDPEREFD, "
                       "VLCREDDCOMPEFD, VLCREDTRANS, VLCREDOUT, SLDCREDFIM, IMPOSTO) VALUES (1, :dia, :cod, :per, :ori, "
                       ":cnpj, :apu, 0, :apu, :ant, 0, 0, :disp, :desc, :ress, :comp, 0, 0, :saldo, :imp)",
                   {k.dia, k.codigo, k.periodo, k.origem, k.cnpj, k.apurado, k.descontadoAntes, disponivel,
                    k.descontado, k.ressarcido, k.compensado, saldo, k.imposto});
    }
}

void InserirDemoCreditosPisCofins(TnConexaoSQLite& c) {
    InserirCreditos(c, "EFDSALDOCOMPCRED", "DATATOTAL");
    InserirCreditos(c, "TOTALLUCROREALCREDSPED", "DATALCTOFIS");
}

}  // namespace

NRW_SECAO_DEMO(780, InserirDemoCreditosPisCofins)
