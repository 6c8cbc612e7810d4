// The FETHAB of 2025 of the MT branch (Cuiabá): its option (FETHAB assessed,
// UPF value in a currency of four decimals), the FETHAB products, and the
// postings of each month, entries and exits in and out of the state, some of
// the exits paid on the spot. January has enough postings for two pages.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 6;
constexpr int kMoedaUPF = 7;

struct Produto {
    int codigo;
    const char* descr;
    double percentual;  // of the UPF value per tonne
};

const Produto kProdutos[] = {{801, "Soja em grão", 9.6}, {802, "Milho em grão", 4.8}, {803, "Algodão em pluma", 12.5},
                             {804, "Madeira serrada", 7.25}};

// Destination of a posting: entries 1 and 2 (one in eight), exits 5 and 6.
int Destinacao(int n) { return n % 8 == 3 ? 1 : n % 8 == 6 ? 2 : n % 2 ? 5 : 6; }

void InserirDemoIcmsMTFethab(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, SIGLAMOEDA, NUMERODECIMAL) VALUES (1, 'Real', 'R$', 2), "
               "(:m, 'Unidade Padrão Fiscal de MT', 'UPF/MT', 4)",
               {kMoedaUPF});
    c.Executar("UPDATE OPCAOICMSMT SET APURAFETHAB = '1', CODIGOMOEDAFETHAB = :m, PERIODOAPUICMSMT = 3 "
               "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s",
               {kMoedaUPF, kEstab});
    for (const auto& p : kProdutos)
        c.Executar("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, UNIDADEMEDIDA) "
                   "VALUES (1, :c, :r, :d, 'KG')",
                   {p.codigo, "FET-" + std::to_string(p.codigo), p.descr});
    int nota = 4100;
    for (int mes = 1; mes <= 12; ++mes) {
        const double upf = rtl::RoundTo(238.9012 + 0.3517 * (mes - 1), 4);
        const int lancamentos = mes == 1 ? 110 : 10 + mes % 5;
        for (int n = 0; n < lancamentos; ++n) {
            const Produto& p = kProdutos[(n + n / 4 + mes) % 4];
            const int destinacao = Destinacao(n);
            const double quantidade = 1000.0 * (12 + (n * 37 + mes * 11) % 60) + (n * 131 + mes * 7) % 1000;
            const double valor = rtl::RoundTo(quantidade / 1000 * upf * p.percentual / 100, 2);
            const bool pagoAto = destinacao >= 5 && n % 3 == 0;
            c.Executar("INSERT INTO TOTALICMSFETHAB (CODIGOEMPRESA, CODIGOESTAB, DATA, SEQ, NUMERONF, CODIGOPRODUTO, "
                       "DESTINACAO, QUANTIDADE, PERCENTUAL, VALORUPF, VALOR, PAGOATO) "
                       "VALUES (1, :s, :d, :q, :nf, :p, :dest, :qt, :pc, :upf, :v, :pago)",
                       {kEstab, Variant::FromDate(rtl::EncodeDate(2025, mes, 1 + n * 27 / lancamentos)), n + 1, ++nota,
                        p.codigo, destinacao, quantidade, p.percentual, upf, valor, pagoAto ? 1 : 0});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(540, InserirDemoIcmsMTFethab)
