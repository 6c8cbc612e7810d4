// The CIAP control of the SP establishment: a hundred and fifty fixed assets bought
// from 2020 to 2025 (two credited to the end before 2025), each credited in
// 48 monthly installments of its ICMS credit by the month's factor of taxed
// exits; one sold in June 2025 and one lost in September, whose credit stops
// there; one component of an asset, which the establishment's option leaves
// without credit.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 1;
constexpr int kBens = 150;
constexpr int kParcelas = 48;
constexpr int kRegra48 = 2;
constexpr int kMensal = 3;  // the apportionment period kind

const char* const kDescricoes[] = {
    "Empilhadeira elétrica 2,5 t",           "Balcão refrigerado expositor de 3 portas",
    "Servidor de rede com fonte redundante", "Compressor de ar parafuso 20 HP",
    "Porta-paletes, módulo de 12 posições",  "Caminhão baú 3/4 para entregas urbanas",
    "Câmara fria modular 20 m³",             "Terminal de autoatendimento",
    "Gerador a diesel 150 kVA",              "Esteira transportadora de 8 m",
    "Balança rodoviária eletrônica 60 t",    "Paleteira elétrica",
};

// The establishment's exits of the month (n counted from January 2020):
// total and exempt.
double Vendas(int n) { return 880000.0 + 23500.0 * ((n * 7) % 11) + 410.5 * (n % 5); }
double Isentas(int n) { return rtl::RoundTo(Vendas(n) * (0.06 + 0.015 * ((n * 3) % 7)), 2); }

void InserirDemoCiap(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO OPCAOCIAP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, CONTROLACIAP, GERACREDCIAPCOMP) "
               "VALUES (1, :s, '2020-01-01', 1, 0)",
               {kEstab});
    const rtl::TDateTime fimDemo = rtl::EncodeDate(2025, 12, 31);
    for (int i = 0; i < kBens; ++i) {
        // Two assets of 2020, then the others a month or so apart from
        // April 2021 to November 2025.
        const int mes = i < 2 ? 5 + i * 3 : 15 + (i - 2) * 56 / (kBens - 2);
        const rtl::TDateTime inicio = rtl::EncodeDate(2020 + mes / 12, 1 + mes % 12, 1);
        const rtl::TDateTime entrada = inicio + (3 + (i * 7) % 25);
        const rtl::TDateTime limite = rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(inicio, kParcelas - 1)));
        const double credito = rtl::RoundTo(1850.0 + (i * 7919) % 46000 + 0.37 * (i % 9), 2);
        const bool vendido = i == 5, perdido = i == 30, componente = i == 40;
        const rtl::TDateTime baixa = vendido ? rtl::EncodeDate(2025, 6, 16) : perdido ? rtl::EncodeDate(2025, 9, 8) : 0;
        std::string descr = kDescricoes[i % 12];
        if (componente) descr = "Motor de reposição de empilhadeira";
        descr += " - pat. " + std::to_string(3000 + i);
        c.Executar("INSERT INTO LCTOBEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, DESCRBEM, NUMERONF, DATALCTOFIS, "
                   "VALORCREDITOICMS, VALORCREDITOICMSIND, REGRACALCULO, DATALIMITECALCULO, TIPOVENDA, DATAVENDA, "
                   "NUMERONFVENDA, IDENTIFICACAOMERCADORIA) "
                   "VALUES (1, :s, :k, :d, :nf, :e, :c, 0, :r, :l, :tv, :dv, :nfv, :id)",
                   {kEstab, 1001 + i, descr, 20500 + i * 13, Variant::FromDate(entrada), credito, kRegra48,
                    Variant::FromDate(limite), vendido ? Variant(1) : perdido ? Variant(2) : Variant(),
                    baixa ? Variant::FromDate(baixa) : Variant(), vendido ? Variant(88123) : Variant(),
                    componente ? 2 : 1});
        if (componente) continue;  // no credit under the option
        for (int k = 1; k <= kParcelas; ++k) {
            const rtl::TDateTime dia = rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(inicio, k - 1)));
            // The credit stops in the month the asset leaves.
            if (dia > fimDemo || (baixa && dia >= rtl::StartOfTheMonth(baixa))) break;
            const int n = mes + k - 1;
            const double vendas = Vendas(n), isentas = Isentas(n);
            const double fator = rtl::RoundTo((vendas - isentas) / vendas, 8);
            c.Executar("INSERT INTO LCTOBEMCREDITO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, SEQ, PERIODOAPURACAO, "
                       "DATAAPURACAO, VALORTOTALVENDAS, VALORTOTALISENTAS, FATORCALCULO, VALORCREDITO) "
                       "VALUES (1, :s, :k, :q, :p, :d, :v, :i, :f, :c)",
                       {kEstab, 1001 + i, k, kMensal, Variant::FromDate(dia), vendas, isentas, fator,
                        rtl::RoundTo(credito / kParcelas * fator, 2)});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(690, InserirDemoCiap)
