// Three assets of the RS establishment under the 24-instalment rule, their
// credit held in UFIR-RS like the establishment's others: a stacker whose
// last instalments fall from July to September 2025, a precision scale
// entered in November 2024, and a utility vehicle sold in September 2025.
// Their keys fall among those of the 48-instalment assets.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 2;
constexpr int kIndice = 46;  // UFIR-RS
constexpr double kCotacaoEntrada = 24.1236;
constexpr int kParcelas = 24;
constexpr int kRegra24 = 6;

struct TBem24 {
    int Chave;
    const char* Descr;
    int NumeroNF;
    rtl::TDateTime Entrada;
    double Indice;  // the credit in the index
    rtl::TDateTime Venda;
};

void InserirDemoCiapCurtoLongoPrazo(TnConexaoSQLite& c) {
    const TBem24 bens[] = {
        {4598, "Empilhadeira a gás 2,5 t - pat. 6980", 29870, rtl::EncodeDate(2023, 10, 12), 1310.0, 0},
        {4615, "Balança de precisão 300 kg - pat. 7015", 33410, rtl::EncodeDate(2024, 11, 5), 655.5, 0},
        {4620, "Veículo utilitário de entregas - pat. 7020", 32188, rtl::EncodeDate(2024, 3, 8), 2118.0,
         rtl::EncodeDate(2025, 9, 10)},
    };
    const rtl::TDateTime fimDemo = rtl::EncodeDate(2025, 12, 31);
    for (const TBem24& b : bens) {
        const rtl::TDateTime inicio = rtl::StartOfTheMonth(b.Entrada);
        const double credito = rtl::RoundTo(b.Indice * kCotacaoEntrada, 2);
        c.Executar("INSERT INTO LCTOBEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, DESCRBEM, NUMERONF, DATALCTOFIS, "
                   "VALORCREDITOICMS, VALORCREDITOICMSIND, REGRACALCULO, DATALIMITECALCULO, TIPOVENDA, DATAVENDA, "
                   "IDENTIFICACAOMERCADORIA, ESPECIENF, CODIGOMOEDA) "
                   "VALUES (1, :s, :k, :d, :nf, :e, :c, :ci, :r, :l, :tv, :dv, 1, 'NFe', :m)",
                   {kEstab, b.Chave, std::string(b.Descr), b.NumeroNF, Variant::FromDate(b.Entrada), credito, b.Indice,
                    kRegra24, Variant::FromDate(rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(inicio, kParcelas - 1)))),
                    b.Venda ? Variant(1) : Variant(), b.Venda ? Variant::FromDate(b.Venda) : Variant(), kIndice});
        for (int k = 1; k <= kParcelas; ++k) {
            const rtl::TDateTime dia = rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(inicio, k - 1)));
            // The credit stops in the month the asset leaves.
            if (dia > fimDemo || (b.Venda && dia >= rtl::StartOfTheMonth(b.Venda))) break;
            const int mes = rtl::MonthOf(dia);
            const double vendas = 436000.0 + 8200.0 * (mes % 5), isentas = rtl::RoundTo(vendas * 0.1, 2);
            const double fator = rtl::RoundTo((vendas - isentas) / vendas, 8);
            c.Executar("INSERT INTO LCTOBEMCREDITO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, SEQ, PERIODOAPURACAO, "
                       "DATAAPURACAO, VALORTOTALVENDAS, VALORTOTALISENTAS, FATORCALCULO, VALORCREDITO) "
                       "VALUES (1, :s, :k, :q, 3, :d, :v, :i, :f, :c)",
                       {kEstab, b.Chave, k, Variant::FromDate(dia), vendas, isentas, fator,
                        rtl::RoundTo(credito / kParcelas * fator, 2)});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(950, InserirDemoCiapCurtoLongoPrazo)
