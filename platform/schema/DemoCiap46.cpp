// The CIAP control of the RS establishment: a dozen assets whose credit is
// held in a monthly index (UFIR-RS), credited in 48 installments from 2024,
// one sold in October 2025; and the index's quotations of 2024 and 2025.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 2;
// Ties the currency, its quotations and the assets together; section 950 uses the same number for
// its own assets.
constexpr int kIndice = 46;
constexpr int kBens = 12;
constexpr int kParcelas = 48;

// Reused in turn through i % 4, so a different number of entries needs a new modulus; the "pat."
// number keeps the texts distinct.
const char* const kDescricoes[] = {"Prensa hidráulica 60 t", "Torno CNC de barramento", "Ponte rolante 10 t",
                                   "Centro de usinagem vertical"};

void InserirDemoCiap46(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, SIGLAMOEDA, NUMERODECIMAL, TIPOCOTACAO) "
               "VALUES (:m, 'Unidade de Referência Fiscal do RS', 'UFIR-RS', 4, 1)",
               {kIndice});
    // n counts months from January 2024: n = 13 gives 1 February 2025. Growth is linear on the
    // first quotation, so that month is 24.1236 * 1.0481 = 25.2839.
    for (int n = 0; n < 24; ++n)
        c.Executar("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (:m, :d, :v)",
                   {kIndice, Variant::FromDate(rtl::EncodeDate(2024 + n / 12, 1 + n % 12, 1)),
                    rtl::RoundTo(24.1236 * (1 + 0.0037 * n), 4)});
    c.Executar("INSERT INTO OPCAOCIAP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, CONTROLACIAP, GERACREDCIAPCOMP) "
               "VALUES (1, :s, '2020-01-01', 1, 0)",
               {kEstab});
    const rtl::TDateTime fimDemo = rtl::EncodeDate(2025, 12, 31);
    for (int i = 0; i < kBens; ++i) {
        // The first eight assets start in 2024 and the other four in 2025, in January, April, July
        // or October. The entry falls on day 3 to 14, so it stays in the month of the first
        // installment.
        const rtl::TDateTime inicio = rtl::EncodeDate(2024 + i / 8, 1 + (i * 3) % 12, 1);
        const rtl::TDateTime entrada = inicio + (2 + i % 20);
        const double indice = rtl::RoundTo(480.0 + 137.5 * i, 2);
        // Converted at the January 2024 quotation whatever the entry month, so 24.1236 must match
        // the base of the COTACAO loop. The first asset has 480.00 in the index and 11579.33 in
        // money.
        const double credito = rtl::RoundTo(indice * 24.1236, 2);
        const bool vendido = i == 3;
        // Zero means not sold; it is tested before each use, so it is never stored or compared as
        // a date.
        const rtl::TDateTime baixa = vendido ? rtl::EncodeDate(2025, 10, 14) : 0;
        c.Executar("INSERT INTO LCTOBEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, DESCRBEM, NUMERONF, DATALCTOFIS, "
                   "VALORCREDITOICMS, VALORCREDITOICMSIND, REGRACALCULO, DATALIMITECALCULO, TIPOVENDA, DATAVENDA, "
                   "IDENTIFICACAOMERCADORIA, ESPECIENF, CODIGOMOEDA) "
                   "VALUES (1, :s, :k, :d, :nf, :e, :c, :ci, 2, :l, :tv, :dv, 1, 'NFe', :m)",
                   {kEstab, 4601 + i, std::string(kDescricoes[i % 4]) + " - pat. " + std::to_string(7000 + i),
                    31200 + i * 7, Variant::FromDate(entrada), credito, indice,
                    Variant::FromDate(rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(inicio, kParcelas - 1)))),
                    vendido ? Variant(1) : Variant(), baixa ? Variant::FromDate(baixa) : Variant(), kIndice});
        for (int k = 1; k <= kParcelas; ++k) {
            // DateOf drops the time of the month's last instant; with it, 31 December 2025 would
            // be later than fimDemo and that installment would be lost.
            const rtl::TDateTime dia = rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(inicio, k - 1)));
            // The asset sold on 14 October 2025 started in October 2024 and stops after September,
            // with 12 installments; the first asset gets 24 by the end of 2025.
            if (dia > fimDemo || (baixa && dia >= rtl::StartOfTheMonth(baixa))) break;
            const double vendas = 410000.0 + 9700.0 * (k % 7), isentas = rtl::RoundTo(vendas * 0.12, 2);
            // Exempt exits are 12% of the total, so the factor is 0.88, and the first asset's
            // installment is 11579.33 / 48 * 0.88 = 212.29.
            const double fator = rtl::RoundTo((vendas - isentas) / vendas, 8);
            c.Executar("INSERT INTO LCTOBEMCREDITO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, SEQ, PERIODOAPURACAO, "
                       "DATAAPURACAO, VALORTOTALVENDAS, VALORTOTALISENTAS, FATORCALCULO, VALORCREDITO) "
                       "VALUES (1, :s, :k, :q, 3, :d, :v, :i, :f, :c)",
                       {kEstab, 4601 + i, k, Variant::FromDate(dia), vendas, isentas, fator,
                        rtl::RoundTo(credito / kParcelas * fator, 2)});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(692, InserirDemoCiap46)
